// Counting the pixels of one colour: how the tests see what a picture shows
// without comparing it whole.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Pixels of exactly this colour inside area (the whole image when empty).
inline int count_colour(const QImage& image, QColor colour, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    area = area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}
