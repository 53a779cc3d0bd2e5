#pragma once

#include <QChar>
#include <QString>

// A caption as shown: "&&" stands for "&", any other "&" marks the mnemonic
// letter after it and is not drawn.
inline QString ShownCaption(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The mnemonic letter of a caption in lower case, or a null QChar.
inline QChar MnemonicOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}
