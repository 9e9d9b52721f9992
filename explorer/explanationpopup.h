#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

// The explanation pop-up of the explorer window: the scrolling text box `txtHelp` with its
// black shadow `picshdw`, and the quadratic formula picture `picRoots` with its shadow
// `picshdw2`. The four controls are children of the window's interior and lie above every
// other control; they are hidden until an item is explained.
//
// The pop-up knows nothing of the items or their texts: the window says where an item is and
// what to show. A click in the text or on the formula picture hides the whole group.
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

    QPlainTextEdit *textBox() const { return m_txtHelp; }
    QWidget *shadow() const { return m_picshdw; }
    QWidget *formula() const { return m_picRoots; }
    QWidget *formulaShadow() const { return m_picshdw2; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createTextBox(QWidget *interior);
    void createFormula(QWidget *interior);
    static void fitNumeratorToRadical(QLabel *numerator, int radicalRight);

    QPlainTextEdit *m_txtHelp = nullptr;
    QWidget *m_picshdw = nullptr;
    QWidget *m_picRoots = nullptr;
    QWidget *m_picshdw2 = nullptr;
    bool m_pressedInText = false;
};
