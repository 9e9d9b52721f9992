// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

class QStyleOptionFrame;

// A one-line text box that shows the start of its text whenever it is not being edited. A
// text wider than the box then shows its start, up to an ellipsis where it is cut (so that a
// coefficient keeps its sign and never reads as another number); the whole text is the box's
// tooltip and, as for any line edit, its accessible value. A text that fits looks as in any
// line edit. When the box loses the keyboard focus, and when its text is written while
// another control has the focus, the view goes back to the first character. While the box
// has the focus it behaves as any line edit: the focus brings the cursor back to the end of
// the text, where writing the text puts it (a click then places it, the Tab key selects the
// whole text). Leaving for another window or a context menu keeps the cursor where it was, so
// that the student can go on typing there.
//
// Leaving the box after editing its text is reported (editLeft), so that its owner can apply
// the edit as it does for Enter.
//
// The number pad's decimal key types a point on every keyboard layout, so that a box read with
// a point for its decimals takes the key as the decimal separator it means, also where the
// layout would give a comma.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // The window's keyboard focus is on the box, also while the window is not the active one
    // (another window or a menu has the keyboard for now).
    bool isBeingEdited() const;
    // The whole text fits into the box's line, as a line edit lays it out.
    bool textFits() const;

signals:
    // The keyboard left the box while its text held an edit (isModified()): for another
    // control of the window (isBeingEdited() is then false), or, with the box still the
    // window's focus, for a menu or another window.
    void editLeft();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cursorMoved();
    void showStart();
    QRect lineRect(const QStyleOptionFrame &panel) const;
    void paintElided(const QStyleOptionFrame &panel);

    bool m_showsStart = false; // the cursor was put at the start for showing, not by the user
};
