// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class TopicListModel;
class TopicListView;
class WindowPlacement;

// The help-topics window "Help": a list of the subjects of the file "pxhelp" and, below it, the
// text of the selected subject. The file is read once, while the window is being built; the
// window never writes to it and keeps nothing when it closes, since it deletes itself then.
// Each opening therefore builds a new window that reads the file again.
//
// The window is modeless and has a fixed dialog frame. It does not decide when it opens or
// whether one is already open: its opener keeps it (a QPointer serves) and shows, raises and
// activates it; showing it again changes nothing in it.
class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createMenus();
    void createControls();
    void setTexts();
    void loadTopics();

    // Places the list and the text box and sets the window's height; runs at every
    // activation and changes no content.
    void applyReadingLayout();
    void setOuterSize(const QSize &outer);

    void windowActivated();
    void topicChosen();
    void tellProblem();

    QMenu *m_modeMenu = nullptr; // "mnMode", never available
    QAction *m_readAction = nullptr; // "mnRead"
    QAction *m_writeAction = nullptr; // "mnWrite"
    QAction *m_closeAction = nullptr; // "mnClose"
    TopicListView *m_topicList = nullptr; // "lstHelp"
    QLabel *m_instruction = nullptr; // "Label1"
    QPlainTextEdit *m_topicText = nullptr; // "txtHelpText"

    TopicListModel *m_topics = nullptr;
    WindowPlacement *m_placement = nullptr;
    QString m_problem; // what went wrong reading the file, told once
    int m_shownRow = -1; // the entry whose text m_topicText was last given
    bool m_shownBefore = false;
};
