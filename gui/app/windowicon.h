#pragma once

#include <QIcon>

// The program's icon for its windows. Its pictures are decoded only when a
// size is asked for, and only that size: decoding all of them would come
// before the first frame.
QIcon WindowIcon();
