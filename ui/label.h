// SPDX-License-Identifier: MIT
#pragma once

#include "ui/clickrecognizer.h"

#include <QLabel>

// A label that reports a click of the left mouse button, as the highlighted items of the
// explorer window need. A screen reader reads it by its text, as any label, and may press it
// while anything listens to its clicks. A label takes the keyboard focus only when its owner
// gives it a focus policy; it then shows a dotted frame inside its edge while it has the
// focus, in its text colour so that the frame stands out as its text does (on the screen, not
// on a printed page), and Space or Enter is its click.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString &text = {}, QWidget *parent = nullptr);

    // Whether anything listens to clicked(): only then is the label a thing to press.
    bool takesClicks() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ClickRecognizer m_click;
};
