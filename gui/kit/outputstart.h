#pragma once

class QWidget;

// A text too long for its field shows its start, not its end, when the
// program wrote it: into an output, or into a field the user is not in.
void ShowStartOfOutputs(QWidget* page);
