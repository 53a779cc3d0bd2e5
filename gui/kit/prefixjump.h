#pragma once

#include <functional>

class QLineEdit;
class QString;

// Typing "/" or a blank at the end of a complete address moves on to its
// prefix length, the separator itself typed nowhere: "192.168.1.10/24"
// typed key by key lands in the two fields, as pasting it does. Elsewhere,
// or after an address not yet complete, the key is typed as ever.
void JumpToPrefixAfterAddress(
    QLineEdit* address, QLineEdit* prefixLength, std::function<bool(const QString&)> isCompleteAddress);
