// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

class QFont;
class QPainter;
class QPen;

// A drawing kept as the list of its drawing operations, in user coordinates, and the one routine
// that draws it. paint() replays the list onto any painter, into any rectangle: the picture box
// on the screen, the printed page and a picture written to a file all show the same drawing,
// each at its own resolution. A drawing needs no widget, so it can be made and painted without
// any window.
//
// User coordinates: a coordinate window (left, top, width, height) is mapped onto the rectangle
// the list is painted into, x to the right and y downward. Without one the drawing is in pixels
// of that rectangle, from its top-left corner.
//
// Lines are one pixel wide, without antialiasing: on a raster device (a screen, an image) they
// cover whole device pixels at any density, their ends on the nearest device pixel; anywhere else
// (a recording, a PDF page, an SVG picture) they are one pixel of the rectangle and scale with it.
class DisplayList {
public:
    // The coordinate window; by default the drawing is in pixels.
    void setScale(double left, double top, double width, double height);
    void setScaleToPixels();
    bool isInPixels() const { return m_pixelScale; }
    // The coordinate window for a rectangle of that many pixels.
    QRectF scaleRect(const QSizeF &pixels) const;

    void setBackColor(const QColor &colour) { m_backColor = colour; }
    QColor backColor() const { return m_backColor; }
    void setForeColor(const QColor &colour) { m_foreColor = colour; }
    QColor foreColor() const { return m_foreColor; }

    // Drawing operations, in user coordinates and in the drawing colour of the moment. clear()
    // forgets them all and puts the text position at the coordinate window's top-left corner.
    void clear();
    void drawLine(float x1, float y1, float x2, float y2);
    void fillRect(double left, double top, double right, double bottom);
    void setCurrentPosition(double x, double y) { m_current = { x, y }; }
    QPointF currentPosition() const { return m_current; }
    // One line of text, its top-left corner at the text position, with a transparent background.
    void printText(const QString &text);

    // The lines drawn since the last clear.
    int lineCount() const;
    bool isEmpty() const { return m_commands.empty(); }

    // From user coordinates to the painter's coordinates of the target rectangle.
    QTransform userToTarget(const QRectF &target) const;
    // Fills the target with the background colour and draws the list into it, clipped to it,
    // its texts in the font given. The painter's state is kept.
    void paint(QPainter &painter, const QRectF &target, const QFont &font) const;

    // A pen for a line one pixel wide in the list's manner, for this painter's device.
    static QPen linePen(const QPainter &painter, const QColor &colour);

private:
    // One drawing operation, in user coordinates as it was given.
    struct Command {
        enum Kind { Line, Rect, Text } kind;
        QColor colour;
        QLineF line; // Line: its ends; Rect: two opposite corners; Text: p1 is the top-left
        QString text;
    };

    QRectF m_scale; // the coordinate window, when not in pixels
    bool m_pixelScale = true;
    QColor m_backColor = Qt::white;
    QColor m_foreColor = Qt::black;
    QPointF m_current;
    std::vector<Command> m_commands;
};
