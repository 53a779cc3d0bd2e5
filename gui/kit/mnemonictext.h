#pragma once

#include <QString>

// A caption's text as drawn: "&" marks the mnemonic and "&&" is one "&".
inline QString WithoutMnemonicMarks(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}
