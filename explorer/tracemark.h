// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

// The trace on the graph: a ring round the curve's point at the traced x and its coordinates
// beside it, in a box of their own so that they read over the drawing. It lies over the whole
// plot box, above its captions, and lets every mouse event through to the box.
//
// It belongs to the screen alone: it paints on the screen and into grabs of it, never into a
// recording for the printed page, and pictures for files replay the graph's drawing without
// it.
class TraceMark : public QWidget {
    Q_OBJECT

public:
    explicit TraceMark(QWidget *graph);

    // Shows the ring centred at the pixel given and the text's lines at their place (pixels of
    // the box).
    void showAt(const QPointF &centre, const QStringList &lines, const QRectF &textPlace);
    // The text shown, its lines joined by a blank.
    QString text() const { return m_lines.join(u' '); }
    QPointF centre() const { return m_centre; }
    QRectF textPlace() const { return m_textPlace; }

    // The room the lines take, in pixels, in the graph's font.
    QSizeF textSize(const QStringList &lines) const;
    // The pixels the ring covers around its centre.
    static QRectF ringArea(const QPointF &centre);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF m_centre;
    QStringList m_lines;
    QRectF m_textPlace;
};
