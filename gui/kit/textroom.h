#pragma once

class QWidget;

// A design is drawn in pixels for one font. At a larger desktop font or in
// longer translations its texts need more room: MakeRoomForText widens and
// heightens what does not fit and moves everything beyond it by as much, so
// columns and rows stay lined up, and the page grows rather than cutting a
// text. Nothing shrinks below its design.
//
// Call once the page's captions are translated and before its anchors are
// taken: the page is then resized to what it needs, and that is also its
// minimum size.
void MakeRoomForText(QWidget* page);

// A text too long for its field shows its start, not its end, when the
// program wrote it: into an output, or into a field the user is not in.
void ShowStartOfOutputs(QWidget* page);
