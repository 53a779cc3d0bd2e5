#pragma once

#include <QString>

#include <string>
#include <string_view>

// The core reads and writes UTF-8 bytes; the pages hold QStrings.

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text)
{
    return text.toStdString();
}
