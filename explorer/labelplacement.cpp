// SPDX-License-Identifier: MIT
#include "explorer/labelplacement.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The rings of places around the anchor tried before the whole area is searched: how many,
// how far apart in pixels, and what one ring farther out costs against one path crossed (a
// label moves one ring out to cross a path less, not two).
constexpr int rings = 4;
constexpr double ringStepPixels = 8;
constexpr double ringCost = 0.5;
// The step of the search through the whole area, in pixels.
constexpr double searchStep = 2;

// The rectangle moved into the area, as far as its size allows (the left and top edges first).
QRectF movedInside(QRectF rect, const QRectF &area)
{
    if (rect.right() > area.right())
        rect.moveRight(area.right());
    if (rect.left() < area.left())
        rect.moveLeft(area.left());
    if (rect.bottom() > area.bottom())
        rect.moveBottom(area.bottom());
    if (rect.top() < area.top())
        rect.moveTop(area.top());
    return rect;
}

double overlapArea(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

bool crosses(const QLineF &line, const QRectF &rect)
{
    const QRectF bounds = QRectF(line.p1(), line.p2()).normalized();
    if (bounds.right() < rect.left() || bounds.left() > rect.right() || bounds.bottom() < rect.top()
        || bounds.top() > rect.bottom())
        return false;
    if (rect.contains(line.p1()) || rect.contains(line.p2()))
        return true;
    const QLineF edges[]
        = { { rect.topLeft(), rect.topRight() }, { rect.topRight(), rect.bottomRight() },
              { rect.bottomRight(), rect.bottomLeft() }, { rect.bottomLeft(), rect.topLeft() } };
    for (const QLineF &edge : edges) {
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

int crossings(const QRectF &rect, const std::vector<LabelPlacement::Path> &paths)
{
    int count = 0;
    for (const LabelPlacement::Path &path : paths) {
        for (const QLineF &line : path) {
            if (crosses(line, rect)) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// The places of one ring around the anchor, at the distance given: beside it above and below
// on the right, then on the left, beside it level with it, then above and below it.
std::vector<QRectF> ring(const QPointF &anchor, const QSizeF &size, double distance)
{
    const double w = size.width();
    const double h = size.height();
    const double x = anchor.x();
    const double y = anchor.y();
    const QPointF corners[] = {
        { x + distance, y - distance - h },
        { x + distance, y + distance },
        { x - distance - w, y - distance - h },
        { x - distance - w, y + distance },
        { x + distance, y - h / 2 },
        { x - distance - w, y - h / 2 },
        { x - w / 2, y - distance - h },
        { x - w / 2, y + distance },
    };
    std::vector<QRectF> out;
    for (const QPointF &corner : corners)
        out.emplace_back(corner, size);
    return out;
}

} // namespace

namespace LabelPlacement {

std::vector<QRectF> place(const std::vector<Label> &labels, const QRectF &area,
    const std::vector<QRectF> &obstacles, const std::vector<Path> &paths)
{
    std::vector<QRectF> taken = obstacles;
    std::vector<QRectF> out;
    out.reserve(labels.size());
    auto isFree = [&](const QRectF &rect) {
        for (const QRectF &other : taken) {
            if (rect.intersects(other))
                return false;
        }
        return true;
    };
    auto covered = [&](const QRectF &rect) {
        double sum = 0;
        for (const QRectF &other : taken)
            sum += overlapArea(rect, other);
        return sum;
    };

    for (const Label &label : labels) {
        std::vector<QRectF> near;
        std::vector<int> ringOf;
        for (int r = 0; r < rings; ++r) {
            for (const QRectF &rect :
                ring(label.anchor, label.size, gapPixels + r * ringStepPixels)) {
                near.push_back(movedInside(rect, area));
                ringOf.push_back(r);
            }
        }

        std::optional<QRectF> chosen;
        double best = std::numeric_limits<double>::infinity();
        // A label moved into the area must not cover the point it names.
        const auto isClear
            = [&](const QRectF &rect) { return isFree(rect) && !rect.contains(label.anchor); };
        for (std::size_t i = 0; i < near.size(); ++i) {
            if (!isClear(near[i]))
                continue;
            const double cost = crossings(near[i], paths) + ringCost * ringOf[i];
            if (cost < best) {
                best = cost;
                chosen = near[i];
            }
        }
        if (!chosen) {
            // Every place nearby is taken: the free place nearest the anchor, anywhere.
            double nearest = std::numeric_limits<double>::infinity();
            for (double top = area.top(); top + label.size.height() <= area.bottom();
                 top += searchStep) {
                for (double left = area.left(); left + label.size.width() <= area.right();
                     left += searchStep) {
                    const QRectF rect(QPointF(left, top), label.size);
                    const QPointF offset = rect.center() - label.anchor;
                    const double distance = std::hypot(offset.x(), offset.y());
                    if (distance < nearest && isClear(rect)) {
                        nearest = distance;
                        chosen = rect;
                    }
                }
            }
        }
        if (!chosen) {
            // No room anywhere: the place nearby that covers the least.
            double least = std::numeric_limits<double>::infinity();
            for (const QRectF &rect : near) {
                const double cover = covered(rect);
                if (cover < least) {
                    least = cover;
                    chosen = rect;
                }
            }
        }
        out.push_back(*chosen);
        taken.push_back(*chosen);
    }
    return out;
}

} // namespace LabelPlacement
