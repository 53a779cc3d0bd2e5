#pragma once

#include <QString>

class QLineEdit;

// Paste handlers for the address inputs: a text in one of the forms
// engineers copy is written part by part into its fields, each write
// running the page as typing there would. They answer false, writing
// nothing, for any other text.

// "a.b.c.d/nn" into the address and the prefix length, "a.b.c.d/m.m.m.m"
// or "a.b.c.d m.m.m.m" into the address and the mask.
bool PasteIPv4WithMask(const QString& text, QLineEdit* address, QLineEdit* mask, QLineEdit* prefixLength);

// "addr/nn" into the address and the prefix length.
bool PasteIPv6WithPrefix(const QString& text, QLineEdit* address, QLineEdit* prefixLength);

// "a.b.c.d - e.f.g.h" or a block "a.b.c.d/nn" into the two ends of a range.
bool PasteIPv4Range(const QString& text, QLineEdit* first, QLineEdit* last);
