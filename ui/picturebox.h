#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <vector>

// A picture box whose drawing persists: every drawing operation is painted at once into a
// backing image and recorded in a display list. A repaint only copies the image; covering,
// minimizing and restoring the window never ask the owner to draw again. When the box is
// painted at another resolution than its image (a printer page, a screen of another pixel
// density) the display list is replayed there instead, so the result stays sharp. Drawing
// operations only record; the image is brought up to date when it is painted or asked for.
//
// The box draws in user coordinates: a coordinate window (left, top, width, height) is mapped
// onto the box's interior, x to the right and y downward. All conversion from user
// coordinates to pixels happens in this class.
//
// A click is a press and release of the left mouse button, or Space or Enter while the box
// has the focus. Towards a screen reader the box is one picture: its owner gives it a name
// and a description, the labels inside it are not read one by one, and it offers a press
// action while anything listens to its clicks.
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
    void setForeColor(const QColor &colour) { m_foreColor = colour; }
    QColor foreColor() const { return m_foreColor; }
    void setBorder(bool single);

    // Drawing operations. Coordinates are in user units.
    void clear();
    void drawLine(float x1, float y1, float x2, float y2);
    void fillRect(double left, double top, double right, double bottom);
    void setCurrentPosition(double x, double y) { m_current = { x, y }; }
    QPointF currentPosition() const { return m_current; }
    void printText(const QString &text);

    // What has been drawn since the last clear, in logical pixels of the interior.
    int lineCount() const;
    // The drawing at the screen's pixel density.
    const QImage &image() const;

    QPointF toPixels(QPointF user) const;

    // Whether anything listens to clicked(): only then is the box a thing to press.
    bool takesClicks() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Command {
        enum Kind { Line, Rect, Text } kind;
        QColor colour;
        QLineF line; // Line: pixel coordinates; Rect: top-left and bottom-right
        QString text; // Text: drawn with its top-left corner at line.p1()
    };

    QRect interior() const;
    // imageRatio: the device pixels per logical pixel of the image painted into, or 0 when
    // painting anywhere else.
    void render(QPainter &painter, std::size_t from, std::size_t to, qreal imageRatio) const;
    const QStaticText &staticText(const QString &text) const;
    void replay(QPainter &painter) const;
    void paintCommand(const Command &command);
    void rebuildImage();

    QRectF m_scale; // the coordinate window, when not in pixels
    bool m_pixelScale = true;
    bool m_border = false;
    QColor m_backColor = Qt::white;
    QColor m_foreColor = Qt::black;
    QPointF m_current;
    std::vector<Command> m_commands;
    mutable QImage m_image;
    mutable QHash<QString, QStaticText> m_staticTexts;
    mutable QFont m_staticFont;
    mutable std::size_t m_painted = 0; // commands already painted into the image
    mutable bool m_imageValid = false;
    bool m_pressed = false;
    bool m_repaintRequested = false;
};
