// SPDX-License-Identifier: MIT
#include "explorer/graphbox.h"

#include "explorer/explorerwindow.h"
#include "ui/twips.h"

#include <QPainter>

namespace GraphBox {

QRect geometry()
{
    return Twips::rect(120, 120, 3015, 3000);
}

QFont font()
{
    return ExplorerWindow::interiorFont();
}

const std::array<Caption, 4> &captions()
{
    static const std::array<Caption, 4> list { {
        { "Label13", Twips::rect(1387, 0, 255, 345) },
        { "Label8", Twips::rect(1387, 2640, 255, 345) },
        { "Label1", Twips::rect(0, 1380, 302, 255) },
        { "Label14", Twips::rect(2653, 1380, 347, 255) },
    } };
    return list;
}

const std::array<EdgeLine, 2> &edgeLines()
{
    static const std::array<EdgeLine, 2> list { {
        { "Line2", Twips::point(3000, 0), Twips::point(3000, 3000) },
        { "Line1", Twips::point(0, 2985), Twips::point(3000, 2985) },
    } };
    return list;
}

// A transparent label paints its text from the top-left corner of its rectangle, over the
// drawing; a line shape along an axis fills the pixels from one end to the other, both included,
// as far as they lie in the box (a device that ignores clipping, such as an SVG picture, might
// show more).
void paintOverlay(QPainter &painter)
{
    const QRect box(QPoint(0, 0), geometry().size());
    painter.save();
    painter.setFont(font());
    painter.setPen(foreColour);
    for (const Caption &caption : captions()) {
        painter.drawText(
            caption.pixels, Qt::AlignLeft | Qt::AlignTop, ExplorerWindow::captionOf(caption.name));
    }
    for (const EdgeLine &line : edgeLines())
        painter.fillRect(QRect(line.from, line.to).normalized() & box, foreColour);
    painter.restore();
}

GraphScene scene(double a, double b, double c, double scale, const GraphOverlays &overlays)
{
    GraphScene scene;
    scene.equation = Quadratic::of(a, b, c);
    scene.scale = scale;
    scene.overlays = overlays;
    scene.unitCaption = ExplorerWindow::unitCaption();
    scene.font = font();
    scene.pixels = geometry().size();
    // The marks' labels stay clear of the axis letters.
    for (const Caption &caption : captions())
        scene.coveredPixels.emplace_back(caption.pixels);
    return scene;
}

DisplayList drawing(const GraphScene &scene)
{
    DisplayList list;
    const QRectF plot = GraphDrawing::window(scene.scale);
    list.setScale(plot.left(), plot.top(), plot.width(), plot.height());
    list.setBackColor(backColour);
    list.setForeColor(foreColour);
    GraphDrawing::draw(list, scene);
    return list;
}

} // namespace GraphBox
