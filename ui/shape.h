// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

// A decoration: a filled rectangle with a one-pixel border in the window-text colour, or a
// plain filled rectangle without one (a shadow). It never takes the focus or the mouse.
class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(const QColor &fill, bool border, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    bool m_border;
};
