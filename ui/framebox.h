// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

class QAbstractButton;

// A titled frame that groups option buttons, drawn as Windows draws a group box: an etched
// border (a mid-grey line with a white one beside it) whose top line runs through the middle of
// the caption, the caption breaking it near the left. The buttons inside keep the places they are
// given; the frame lays out nothing.
//
// Its option buttons are one stop of the Tab key, as a group of option buttons is in Windows
// dialogs: the selected one, whichever way it was selected (a click, the arrow keys, code),
// and every one while none is selected. The arrow keys move between them.
class FrameBox : public QGroupBox {
    Q_OBJECT

public:
    explicit FrameBox(const QString &title, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAbstractButton *> options() const;
    void updateTabStops();
};
