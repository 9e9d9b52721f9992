// SPDX-License-Identifier: MIT
#pragma once

#include "ui/displaylist.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QIODevice;
class QMimeData;
class QPainter;

// A picture of the graph for a worksheet: the graph's box as it is shown (whatever its drawing
// holds, with the axis letters and edge lines over it) and the equation written beneath it, on
// white. The box's drawing is painted by its own routine (DisplayList::paint), so the picture
// shows what the screen shows: as SVG or PDF in vectors, as a PNG image at any resolution, and
// on the clipboard. A picture needs no window: it is made from the window's box or from a
// drawing made without one.
//
// Its size is given in pixels of the screen, 96 to the inch: the box's 201 × 200 and the
// equation's line (or lines, for a long one). Every format keeps that physical size; a PNG image of
// more dots per inch is sharper, not larger on paper.
class GraphPicture {
public:
    enum class Format { Svg, Pdf, Png };

    // PNG resolutions: pixel for pixel as on the screen, what a worksheet is printed at (offered
    // first), and the range a teacher may choose from.
    static constexpr int screenDotsPerInch = 96;
    static constexpr int defaultDotsPerInch = 300;
    static constexpr int minDotsPerInch = 72;
    static constexpr int maxDotsPerInch = 1200;

    GraphPicture(DisplayList drawing, QString equation);

    QSize size() const { return m_size; }
    QRect graphRect() const { return m_graphRect; }
    QString equation() const { return m_equation; }

    // Paints the whole picture with its top-left corner at the painter's origin, in pixels.
    void paint(QPainter &painter) const;

    QImage image(int dotsPerInch) const;
    QByteArray svg() const;
    QByteArray png(int dotsPerInch) const;
    // The picture for the clipboard: as an image, PNG (at the default resolution) and SVG.
    QMimeData *mimeData() const;

    // The format a file name asks for by its ending (.svg, .pdf or .png, in any case), and the
    // ending and the file dialog's filter of each.
    static std::optional<Format> formatOf(const QString &fileName);
    static QString suffix(Format format);
    static QString nameFilter(Format format);
    static std::optional<Format> formatOfNameFilter(const QString &filter);

    // Writes the picture to the file whole or not at all: the file is replaced only once all of
    // it is written, so a failure leaves any earlier file of that name as it was. dotsPerInch is
    // a PNG image's resolution. Returns an empty text, or one sentence saying why it failed.
    QString write(const QString &fileName, int dotsPerInch) const;

private:
    QByteArray encoded(Format format, int dotsPerInch) const;
    bool writeTo(QIODevice &device, Format format, int dotsPerInch) const;

    DisplayList m_drawing;
    QString m_equation;
    QString m_equationLines; // as written: wrapped between terms where it is long
    QSize m_size;
    QRect m_graphRect;
    QRect m_equationRect;
};
