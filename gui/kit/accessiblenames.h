#pragma once

class QWidget;

// A screen reader announces a field by its accessible name, which Qt takes
// from a label whose buddy the field is. Fields without one (outputs, the
// second of two columns, a row that continues the caption above) are named
// here after what a sighted user reads beside them: the caption of their
// row or of the rows above, the header of their column and their unit
// ("Frequency (Point 2)", "Noise floor (dBmV)"). A caption of two parts
// such as "Hosts / Subnets" over two fields names each by its part. Names
// set in the design stay.
//
// Call once the page's captions are translated.
void NameFieldsAfterCaptions(QWidget* page);

// Whether the field's name was made here rather than in the design.
bool IsNamedAfterCaptions(const QWidget* field);
