#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <cstdlib>

// How far apart two colours are, summed over red, green and blue.
inline int ColourDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Whether a pixel near `at` is closer to `colour` than to the background.
inline bool DrawnNear(const QImage& shot, QPointF at, const QColor& colour, const QColor& background)
{
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor pixel = shot.pixelColor(int(at.x()) + dx, int(at.y()) + dy);
            if (ColourDistance(pixel, colour) < ColourDistance(pixel, background) / 2)
                return true;
        }
    return false;
}
