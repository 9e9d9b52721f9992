// SPDX-License-Identifier: MIT
#pragma once

#include "ui/clickrecognizer.h"
#include "ui/displaylist.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>

// A picture box whose drawing persists: every drawing operation is recorded in a display list,
// and each paint replays the list, so covering, minimizing and restoring the window never ask
// the owner to draw again. The same replay draws the box on the screen at its pixel density
// and on a printed page, so both stay sharp.
//
// The box draws in user coordinates: a coordinate window (left, top, width, height) is mapped
// onto the box's interior, x to the right and y downward. The drawing itself is a DisplayList,
// which the box paints into its interior and which anyone may paint elsewhere (a picture of the
// box for a file): its mapping is the only conversion from user coordinates to pixels.
//
// A click is a press and release of the left mouse button, or Space or Enter while the box
// has the focus. A box that takes the focus shows it by a dotted frame inside its edge, in its
// palette's text colour (WindowText), which its owner sets to stand out from the background.
// Towards a screen reader the box is one picture: its owner gives it a name and a description, the
// labels inside it are not read one by one, and it offers a press action while anything listens to
// its clicks.
//
// The box knows nothing of what it shows; its owner decides what to draw and when.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The coordinate window; by default the box works in pixels (0, 0, width, height).
    void setScale(double left, double top, double width, double height);
    void setScaleToPixels();
    QRectF scaleRect() const;

    void setBackColor(const QColor &colour);
    void setForeColor(const QColor &colour) { m_drawing.setForeColor(colour); }
    QColor foreColor() const { return m_drawing.foreColor(); }
    void setBorder(bool single);

    // Drawing operations. Coordinates are in user units.
    void clear();
    void drawLine(float x1, float y1, float x2, float y2);
    void fillRect(double left, double top, double right, double bottom);
    void setCurrentPosition(double x, double y) { m_drawing.setCurrentPosition(x, y); }
    void printText(const QString &text);

    // The lines drawn since the last clear.
    int lineCount() const { return m_drawing.lineCount(); }

    // What the box shows, to be painted elsewhere: the box paints it into its interior() in its
    // font().
    const DisplayList &displayList() const { return m_drawing; }
    QRect interior() const;

    // Whether anything listens to clicked(): only then is the box a thing to press.
    bool takesClicks() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    DisplayList m_drawing;
    bool m_border = false;
    ClickRecognizer m_click;
};
