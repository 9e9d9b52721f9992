#pragma once

#include <QGroupBox>

// A titled frame that groups option buttons, drawn as the classic desktop draws it: an etched
// border whose top line runs through the middle of the caption, the caption breaking it near
// the left. The buttons inside keep the places they are given; the frame lays out nothing.
class FrameBox : public QGroupBox {
    Q_OBJECT

public:
    explicit FrameBox(const QString &title, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
