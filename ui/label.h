#pragma once

#include <QLabel>

// A label that reports a click of the left mouse button, as the highlighted items of the
// explorer window need.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString &text = {}, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
