// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The windows are laid out in twips (1/1440 inch), for a 96 dpi display where 15 twips make
// one pixel. This is the only place where twips become pixels; the pixels are
// Qt's device-independent pixels, so high-DPI scaling keeps every proportion.
namespace Twips {

inline constexpr int perPixel = 15;

// Rounds to the nearest pixel, halves away from zero, so that a place left of or above its
// parent mirrors the same place on the other side.
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + perPixel / 2) / perPixel : -((-twips + perPixel / 2) / perPixel);
}

constexpr int fromPixels(int pixels)
{
    return pixels * perPixel;
}

inline QPoint point(int leftTwips, int topTwips)
{
    return { toPixels(leftTwips), toPixels(topTwips) };
}

inline QSize size(int widthTwips, int heightTwips)
{
    return { toPixels(widthTwips), toPixels(heightTwips) };
}

inline QRect rect(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    return { point(leftTwips, topTwips), size(widthTwips, heightTwips) };
}

} // namespace Twips
