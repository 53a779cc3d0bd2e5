#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

#include <span>

// The pages out of sight are built after the window's first frame. So that
// the window takes its final size at once, each of them says beforehand what
// it will need, from the style and the font metrics of its texts alone: no
// control is built or polished for it.

// A caption of a stored design: its translation key, its design text, and
// whether the design sets it in bold.
struct TDesignCaption {
    const char* key;
    const char* text;
    bool bold = false;
};

// The caption as it will show: translated, without its mnemonic mark.
QString ShownCaption(const TDesignCaption& caption);

// How much wider than `designWidth` the widest of these labels must be, or 0.
int ExtraLabelWidth(int designWidth, std::span<const TDesignCaption> labels);

// What a group box with its radio items in one row needs, the row inside
// `rowMargins`.
QSize RadioRowRoom(const TDesignCaption& title, std::span<const TDesignCaption> items, QMargins rowMargins);

// How much a field of the design's `fieldHeight` grows down at the
// application's font, with `gapBelow` pixels before the next control (0 for
// none): a design leaves more room between its rows than a line needs.
int FieldGrowth(int fieldHeight, int gapBelow);
