// SPDX-License-Identifier: MIT
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

// Where the labels of the graph's marks go, in the box's pixels: each one beside the point it
// names, wholly inside the box, clear of that point, of the labels placed before it and of the
// obstacles (the box's own captions, the marks), and across as few drawn paths as the places
// near its point allow. It knows nothing of what the labels say; the caller measures them.
namespace LabelPlacement {

struct Label {
    QPointF anchor; // the point it names
    QSizeF size;
};

// A drawn path (the curve, the axes with their ticks): crossing any of its segments counts once.
using Path = std::vector<QLineF>;

// The labels' rectangles, in the order given; earlier labels have the first choice. Each takes
// the free place that crosses the fewest paths among the places around its anchor (beside it
// on either side, above or below it, a step further out where those are taken), a place
// nearer the anchor before one farther out that crosses one path less; when every one of them
// is taken, the free place nearest the anchor anywhere in the area. A label with no free place
// at all (larger than the room left) takes the place that covers the least of the others,
// still inside the area as far as its size allows.
std::vector<QRectF> place(const std::vector<Label> &labels, const QRectF &area,
    const std::vector<QRectF> &obstacles, const std::vector<Path> &paths);

// The gap between a label and its point, in pixels.
inline constexpr double gapPixels = 6;

} // namespace LabelPlacement
