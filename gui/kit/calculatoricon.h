#pragma once

#include <QIcon>

// The side buttons' picture, a small pocket calculator. Drawn rather than
// decoded: it shows in the first frame, and reading any image file first
// loads the list of image format plugins.
QIcon CalculatorIcon();
