// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;

// The about window "about": names the product and its version. It keeps no state; it deletes
// itself when it closes, and each opening builds it again at its fixed place and size.
//
// It does not decide when it opens or whether one is already open: its opener keeps it (a
// QPointer serves) and shows, raises and activates it.
class AboutWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);

private:
    void createMenus();
    void createControls();
    void setTexts();

    QAction *m_closeAction = nullptr; // "mnCloseAbout"
    QLabel *m_productLine = nullptr; // "Label1"
};
