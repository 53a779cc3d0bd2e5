#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class TPlotView;

// A sheet's plot in a window of its own, which a button after the label
// `beside` (a unit in the sheet's grid) opens: beside the fields the plot
// would widen the window past a small screen at large fonts, and a row of
// its own would make it taller. The sheet keeps the plot up to date whether
// it shows or not; the window is named `title`.
TPlotView* AddPlotWindow(QGridLayout* layout, QLabel* beside, const QString& title);

// A caption as a plot names it: without its mnemonic.
QString PlainCaption(const QString& caption);
