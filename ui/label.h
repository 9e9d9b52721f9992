#pragma once

#include <QLabel>

// A label that reports a click of the left mouse button, as the highlighted items of the
// explorer window need. A screen reader reads it by its text, as any label, and may press it
// while anything listens to its clicks. Labels never take the keyboard focus.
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

private:
    bool m_pressed = false;
};
