// SPDX-License-Identifier: MIT
#include "explorer/graphdrawing.h"

#include "explorer/labelplacement.h"
#include "explorer/quadratic.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The marks, in pixels: a point is a square this far from its centre to each side; a point
// beyond the edge is an arrowhead on the edge, pointing out, this long and this wide each side.
constexpr double markHalfPixels = 3;
constexpr double arrowLengthPixels = 6;
constexpr double arrowHalfWidthPixels = 3;
// The dashes of the axis of symmetry and the gaps between them, in pixels.
constexpr double dashPixels = 4;
constexpr double dashGapPixels = 3;

// Lines given in pixels, kept as plot lines. Pixel i of the box is the line position i, as the
// picture box puts a line's ends on the nearest pixel.
class MarkPen {
public:
    MarkPen(const QTransform &toPlot, std::vector<PlotSampling::Line> &lines)
        : m_toPlot(toPlot)
        , m_lines(lines)
    {
    }

    void line(const QPointF &from, const QPointF &to)
    {
        const QPointF p = m_toPlot.map(from);
        const QPointF q = m_toPlot.map(to);
        m_lines.push_back({ static_cast<float>(p.x()), static_cast<float>(p.y()),
            static_cast<float>(q.x()), static_cast<float>(q.y()) });
    }

    // A closed outline through the corners.
    void polygon(const std::vector<QPointF> &corners)
    {
        for (std::size_t i = 0; i < corners.size(); ++i)
            line(corners[i], corners[(i + 1) % corners.size()]);
    }

private:
    const QTransform &m_toPlot;
    std::vector<PlotSampling::Line> &m_lines;
};

// The outline of a point's mark in pixels: a square round a point in view, an arrowhead with
// its tip at the centre for a point beyond the edge, pointing towards the point.
std::vector<QPointF> markOutline(const GraphMarks::Point &point, const QPointF &centre)
{
    if (point.isInside()) {
        const double h = markHalfPixels;
        return { centre + QPointF(-h, -h), centre + QPointF(h, -h), centre + QPointF(h, h),
            centre + QPointF(-h, h) };
    }
    QPointF direction(point.beyondX, point.beyondY);
    direction /= std::hypot(direction.x(), direction.y());
    const QPointF across(-direction.y(), direction.x());
    const QPointF base = centre - arrowLengthPixels * direction;
    return { centre, base + arrowHalfWidthPixels * across, base - arrowHalfWidthPixels * across };
}

// The pixels an outline covers.
QRectF covering(const std::vector<QPointF> &outline)
{
    QRectF bounds(outline.front(), QSizeF(1, 1));
    for (const QPointF &corner : outline)
        bounds = bounds.united(QRectF(corner, QSizeF(1, 1)));
    return bounds;
}

std::vector<QLineF> inPixels(
    const std::vector<PlotSampling::Line> &lines, const QTransform &toPixels)
{
    std::vector<QLineF> out;
    out.reserve(lines.size());
    for (const PlotSampling::Line &line : lines)
        out.push_back(toPixels.map(QLineF(line.x1, line.y1, line.x2, line.y2)));
    return out;
}

QSizeF textSize(const QFontMetricsF &metrics, const QStringList &lines)
{
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // A pixel to spare: the text is drawn at the device's own metrics.
    return { std::ceil(width) + 1,
        std::ceil(metrics.height() + (lines.size() - 1) * metrics.lineSpacing()) };
}

} // namespace

namespace GraphDrawing {

QRectF window(double scale)
{
    return { -100 * scale, -100 * scale, 200 * scale, 200 * scale };
}

QTransform plotToPixels(double scale, const QSizeF &pixels)
{
    const QRectF plot = window(scale);
    QTransform transform;
    transform.scale(pixels.width() / plot.width(), pixels.height() / plot.height());
    transform.translate(-plot.left(), -plot.top());
    return transform;
}

QTransform pixelsToPlot(double scale, const QSizeF &pixels)
{
    const QRectF plot = window(scale);
    QTransform transform;
    transform.translate(plot.left(), plot.top());
    transform.scale(plot.width() / pixels.width(), plot.height() / pixels.height());
    return transform;
}

QPointF pixelOf(const QPointF &plotPoint, double scale, const QSizeF &pixels)
{
    // The transform's rounding (100.49999... for 100.5) must not move a point half-way.
    constexpr double slack = 1.0 / 1024;
    const QPointF at = plotToPixels(scale, pixels).map(plotPoint);
    const auto onPixel = [](double value, double last) {
        return std::isnan(value) ? last : std::clamp(std::floor(value + 0.5 + slack), 0.0, last);
    };
    return { onPixel(at.x(), pixels.width() - 1), onPixel(at.y(), pixels.height() - 1) };
}

Layout layout(const GraphScene &scene)
{
    const double s = scene.scale;
    Layout out;
    out.axes = PlotSampling::axes(s);
    out.captionAt = window(s).topLeft();
    out.caption = scene.unitCaption;
    if (const auto &kept = scene.overlays.keptCurve)
        out.keptCurve = PlotSampling::curve(kept->a, kept->b, kept->c, s);
    out.curve = PlotSampling::curve(scene.equation.a, scene.equation.b, scene.equation.c, s);

    const Quadratic &equation = scene.equation;
    out.points = GraphMarks::points(equation, scene.overlays, s);
    if (out.points.empty())
        return out;

    const QTransform toPixels = plotToPixels(s, scene.pixels);
    const QTransform toPlot = pixelsToPlot(s, scene.pixels);
    const QFontMetricsF metrics(scene.font);
    out.lineSpacing = metrics.lineSpacing() * window(s).height() / scene.pixels.height();
    // The box's right and bottom edges carry lines of their own.
    const QRectF area(0, 0, scene.pixels.width() - 1, scene.pixels.height() - 1);
    // Marks and labels stay clear of the caption and of the axis letters over the drawing.
    std::vector<QRectF> covered = scene.coveredPixels;
    covered.emplace_back(QPointF(0, 0), textSize(metrics, { scene.unitCaption }));
    const auto isCovered = [&covered](const QRectF &pixels) {
        return std::any_of(covered.begin(), covered.end(),
            [&pixels](const QRectF &area) { return area.intersects(pixels); });
    };
    // A point beyond the edge is marked on it, or, where a letter or the box's edge line lies
    // over the edge, just inside them.
    const std::vector<QRectF> edgeLines { QRectF(area.right(), 0, 1, area.height() + 1),
        QRectF(0, area.bottom(), area.width() + 1, 1) };
    const auto outlineOf = [&](const GraphMarks::Point &point) {
        QPointF centre = pixelOf(QPointF(point.plotX, point.plotY), s, scene.pixels);
        const QPointF inward(-point.beyondX, -point.beyondY);
        const auto isHidden = [&](const QRectF &pixels) {
            return isCovered(pixels)
                || std::any_of(edgeLines.begin(), edgeLines.end(),
                    [&pixels](const QRectF &line) { return line.intersects(pixels); });
        };
        for (int step = 0; !point.isInside() && step < area.width() / 2
             && isHidden(covering(markOutline(point, centre)));
             ++step)
            centre += inward;
        return markOutline(point, centre);
    };

    MarkPen pen(toPlot, out.marks);
    std::vector<QRectF> obstacles = covered;
    std::vector<LabelPlacement::Path> paths { inPixels(out.curve, toPixels),
        inPixels(out.keptCurve, toPixels), inPixels(out.axes.lines, toPixels) };

    std::optional<Label> axisLabel;
    QStringList labelled;
    for (const GraphMarks::Point &point : out.points) {
        const std::vector<QPointF> outline = outlineOf(point);
        pen.polygon(outline);
        obstacles.push_back(covering(outline).adjusted(-1, -1, 1, 1));
        const QPointF centre = point.isInside() ? (outline[0] + outline[2]) / 2 : outline.front();
        Label label { { GraphMarks::coordinates(point) }, centre, {} };
        if (point.kind == GraphMarks::Kind::Vertex) {
            if (const QString form = GraphMarks::vertexForm(equation); !form.isEmpty())
                label.lines << form;
            // The axis of symmetry, dashed from the top to the bottom, while it is in view; its
            // equation stands at the end away from the vertex.
            if (point.beyondX == 0) {
                LabelPlacement::Path axis;
                for (double y = 0; y <= area.bottom(); y += dashPixels + dashGapPixels) {
                    const QLineF dash(
                        centre.x(), y, centre.x(), std::min(y + dashPixels - 1, area.bottom()));
                    axis.push_back(dash);
                    if (!isCovered(QRectF(dash.p1(), dash.p2() + QPointF(1, 1))))
                        pen.line(dash.p1(), dash.p2());
                }
                paths.push_back(axis);
                const double end = centre.y() > area.center().y() ? 0 : area.bottom();
                axisLabel = Label { { GraphMarks::axisOfSymmetry(equation) },
                    QPointF(centre.x(), end), {} };
            }
        }
        // Points that coincide (the vertex on a double root, the intercept on a root at 0)
        // share the first one's label.
        if (labelled.contains(label.lines.front()))
            continue;
        labelled << label.lines.front();
        out.labels.push_back(label);
    }
    // The axis's equation is placed last: the points' own labels choose first.
    if (axisLabel)
        out.labels.push_back(*axisLabel);

    std::vector<LabelPlacement::Label> requests;
    for (const Label &label : out.labels)
        requests.push_back({ label.anchor, textSize(metrics, label.lines) });
    const std::vector<QRectF> places = LabelPlacement::place(requests, area, obstacles, paths);
    for (std::size_t i = 0; i < out.labels.size(); ++i)
        out.labels[i].place = places[i];
    return out;
}

} // namespace GraphDrawing
