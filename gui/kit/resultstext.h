#pragma once

#include <QString>

class QWidget;

// A page's inputs and outputs as "Caption: value" lines, top to bottom, as
// the page shows them now (its language, its notation), then its lists as
// tables. A field's caption is the label whose buddy it is, else the label
// named like it ("lbX" for "edX"), else the label just before it on its row;
// a label just after it is its unit. A field without a caption of its own
// joins the one before it on its row ("Mask: 255.255.255.0 / 24"), or, first
// on its row, continues the caption of the field above it. A row of labels
// alone, each over a field below, heads columns ("Frequency (Point 1): 55
// MHz"); any other row of labels alone reads as caption and value. A radio
// group gives its title and the chosen item. A value without a digit (empty,
// "< invalid input >") takes no unit.
QString ResultsText(const QWidget* page);
