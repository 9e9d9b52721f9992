// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// Places a top-level window by its outer rectangle (frame and title bar included, where a
// window manager draws them), as the layout gives window sizes. The frame is known only once
// the window is shown and framed, so the interior is corrected when the frame's size first
// becomes known or changes; moving or resizing by the user is left alone. A place that would
// put the window partly off the available area of its screen (the screen without panels and
// docks; a 640 × 480 screen, say) is moved just enough to stand on it.
class WindowPlacement : public QObject {
    Q_OBJECT

public:
    enum Sizing { Resizable, Fixed };

    // Installs itself on the window (as its child) and applies the rectangle at once.
    static WindowPlacement *place(QWidget *window, const QRect &outerPixels, Sizing sizing);

    // The rectangle moved, across and down each on its own, by as little as keeps it within
    // the available area; a rectangle larger than the area that way starts at the area's
    // left or top edge, so that its title bar and menu stay in reach.
    static QRect keptWithin(const QRect &outer, const QRect &available);

    void apply();
    // The rectangle the window was placed at, before any move onto the screen.
    QRect outer() const { return m_outer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowPlacement(QWidget *window, const QRect &outerPixels, Sizing sizing);

    QWidget *m_window;
    QRect m_outer;
    Sizing m_sizing;
    QMargins m_frame;
};
