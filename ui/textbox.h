#pragma once

#include <QLineEdit>

// A one-line text box that shows the start of its text whenever it is not being edited. A
// text wider than the box then shows its sign and first digits, not its last ones: when the
// box loses the keyboard focus, and when its text is written while another control has the
// focus, the view goes back to the first character. While the box has the focus it behaves as
// any line edit: the focus brings the cursor back to the end of the text, where writing the
// text puts it (a click then places it, the Tab key selects the whole text). Leaving for
// another window or a context menu keeps the cursor where it was, so that the student can go
// on typing there.
//
// The number pad's decimal key types a point on every keyboard layout, so that a box read with
// a point for its decimals takes the key as the decimal separator it means, also where the
// layout would give a comma.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cursorMoved();
    bool isBeingEdited() const;
    void showStart();

    bool m_showsStart = false; // the cursor was put at the start for showing, not by the user
};
