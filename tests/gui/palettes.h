#pragma once

#include <QColor>
#include <QPalette>

#include <vector>

// The Fusion style's palettes, as a light and a dark desktop give them.
inline QPalette LightPalette()
{
    return QPalette(QColor(0xef, 0xef, 0xef));
}

inline QPalette DarkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// A palette and a font size that the picture tests draw in.
struct TLook {
    const char* name;
    QPalette palette;
    int points;
};

// Light and dark, at the smallest and the largest desktop font tested.
inline std::vector<TLook> LightAndDarkLooks()
{
    return {
        {"light-9pt", LightPalette(), 9},
        {"light-12pt", LightPalette(), 12},
        {"dark-9pt", DarkPalette(), 9},
        {"dark-12pt", DarkPalette(), 12},
    };
}
