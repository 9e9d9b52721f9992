// SPDX-License-Identifier: MIT
#pragma once

#include "ui/clickrecognizer.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QString>

class PictureBox;
class QLabel;
class QWidget;

// The scrolling text of an explanation. A click of the left mouse button in its text (not on
// its scroll bar) is reported, since it hides the explanation; the text itself is not edited.
class ExplanationText : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ExplanationText(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickRecognizer m_click;
};

// The explanation pop-up of the explorer window: the scrolling text box `txtHelp` with its
// black shadow `picshdw`, and the quadratic formula picture `picRoots` with its shadow
// `picshdw2`. The four controls are children of the window's interior and lie above every
// other control; they are hidden until an item is explained.
//
// The pop-up keeps the explanation's own bookkeeping: which item is explained, where the
// keyboard focus was when the explanation opened, and giving the focus back when it hides. It
// hides itself on a click in its text or on the formula picture. It knows nothing of the items'
// texts: the window says what to show for which item, and hears when an item's explanation
// ends (explanationEnded), so that the item gets back its own description.
class ExplanationPopup : public QObject {
    Q_OBJECT

public:
    enum class Placement { Beside, Above };
    // Where the keyboard focus goes as the explanation hides: back to where it was when the
    // explanation opened, either only if it is now in the pop-up (a click hides it) or always
    // (Escape).
    enum class FocusReturn { IfInside, Always };

    // Distance of a shadow from the box it belongs to, in pixels, right and down.
    static constexpr int shadowOffset = 8;

    explicit ExplanationPopup(QWidget *interior);

    // Where the focus goes when it must leave the pop-up and the control it came from is no
    // longer visible or enabled.
    void setFocusFallback(QWidget *widget) { m_focusFallback = widget; }

    // Explains the item: its text beside the item's right edge (or above it, bottom edge on
    // the item's top edge), from its beginning, with the formula picture when asked for. The
    // keyboard focus stays where it is. Another item's explanation ends first.
    void explain(QWidget *item, const QString &text, bool withFormula, Placement placement);
    void dismiss(FocusReturn focusReturn);

    // Whether an explanation is shown, which item it explains, and whether the window's
    // keyboard focus is on one of the group.
    bool isShown() const;
    QWidget *explainedItem() const { return m_explained; }
    bool hasFocus() const;

    ExplanationText *textBox() const { return m_text; }
    QWidget *textShadow() const { return m_textShadow; }
    PictureBox *formula() const { return m_formula; }

signals:
    // The item's explanation is no longer shown: the pop-up hid, or explains another item.
    void explanationEnded(QWidget *item);

private:
    void createTextBox(QWidget *interior);
    void createFormula(QWidget *interior);
    static void fitNumeratorToRadical(QLabel *numerator, int radicalRight);
    void showParts(const QRect &item, const QString &text, bool withFormula, Placement placement);
    void hideParts();
    // Whether the window's keyboard focus is on the control or inside it.
    bool holdsWindowFocus(const QWidget *control) const;

    ExplanationText *m_text = nullptr; // txtHelp
    QWidget *m_textShadow = nullptr; // picshdw
    PictureBox *m_formula = nullptr; // picRoots
    QWidget *m_formulaShadow = nullptr; // picshdw2
    QPointer<QWidget> m_focusFallback;

    // The item explained, and where the window's focus was when its explanation opened: the
    // item itself when it was opened from the keyboard.
    QPointer<QWidget> m_explained;
    QPointer<QWidget> m_focusBeforeExplanation;
};
