#pragma once

#include "ui/clickrecognizer.h"

#include <QObject>
#include <QPlainTextEdit>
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
// The pop-up knows nothing of the items or their texts: the window says where an item is and
// what to show, and when to hide it (a click in the text or on the formula picture).
class ExplanationPopup : public QObject {
    Q_OBJECT

public:
    enum class Placement { Beside, Above };

    // Distance of a shadow from the box it belongs to, in pixels, right and down.
    static constexpr int shadowOffset = 8;

    explicit ExplanationPopup(QWidget *interior);

    // Shows the text beside the item's right edge (or above it, bottom edge on the item's
    // top edge), with the formula picture when asked for, the text from its beginning.
    void show(const QRect &item, const QString &text, bool formula, Placement placement);
    void hide();

    // Whether an explanation is shown, and whether the window's keyboard focus is on one of the
    // group.
    bool isShown() const;
    bool hasFocus() const;

    ExplanationText *textBox() const { return m_txtHelp; }
    QWidget *shadow() const { return m_picshdw; }
    PictureBox *formula() const { return m_picRoots; }

private:
    void createTextBox(QWidget *interior);
    void createFormula(QWidget *interior);
    static void fitNumeratorToRadical(QLabel *numerator, int radicalRight);

    ExplanationText *m_txtHelp = nullptr;
    QWidget *m_picshdw = nullptr;
    PictureBox *m_picRoots = nullptr;
    QWidget *m_picshdw2 = nullptr;
};
