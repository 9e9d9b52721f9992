// SPDX-License-Identifier: MIT
#include "explorer/explanationpopup.h"

#include "ui/colours.h"
#include "ui/label.h"
#include "ui/lineshape.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/twips.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>

ExplanationText::ExplanationText(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_click([this] { emit clicked(); })
{
}

// Mouse events of the text area arrive here, in its coordinates; the scroll bar handles its
// own. The click is told after the text has taken its release.
void ExplanationText::mousePressEvent(QMouseEvent *event)
{
    m_click.mousePressed(event);
    QPlainTextEdit::mousePressEvent(event);
}

void ExplanationText::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    m_click.mouseReleased(event, viewport()->rect());
}

ExplanationPopup::ExplanationPopup(QWidget *interior)
    : QObject(interior)
{
    // Creation order is stacking order: the formula's shadow lies over the introduction
    // labels, the formula over its shadow, and the text box above everything.
    m_formulaShadow = new Shape(Colours::black, false, interior);
    m_formulaShadow->setObjectName(QStringLiteral("picshdw2"));
    m_formulaShadow->setGeometry(Twips::rect(6000, 2160, 3015, 1095));

    auto *shadow = new PictureBox(interior);
    shadow->setObjectName(QStringLiteral("picshdw"));
    shadow->resize(Twips::size(3735, 1815));
    shadow->setBackColor(Colours::black);
    shadow->setFocusPolicy(Qt::TabFocus);
    // Its focus frame in white: the window's black text would not show on it.
    QPalette shadowColours = shadow->palette();
    shadowColours.setColor(QPalette::WindowText, Colours::white);
    shadow->setPalette(shadowColours);
    m_textShadow = shadow;

    createFormula(interior);
    createTextBox(interior);

    for (QWidget *control : { static_cast<QWidget *>(m_text), m_textShadow,
             static_cast<QWidget *>(m_formula), m_formulaShadow })
        control->hide();

    connect(m_text, &ExplanationText::clicked, this, [this] { dismiss(FocusReturn::IfInside); });
    connect(m_formula, &PictureBox::clicked, this, [this] { dismiss(FocusReturn::IfInside); });
}

void ExplanationPopup::createTextBox(QWidget *interior)
{
    m_text = new ExplanationText(interior);
    m_text->setObjectName(QStringLiteral("txtHelp"));
    m_text->resize(Twips::size(3735, 1815));
    // Nothing ever reads the text back and the next item replaces it, so the box does not
    // take typing; it still takes the focus, for scrolling with the keyboard.
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_text->setLineWidth(1);
    m_text->viewport()->setCursor(Qt::PointingHandCursor);
    QPalette colours = m_text->palette();
    colours.setColor(QPalette::Base, Colours::lightGrey);
    colours.setColor(QPalette::Text, Colours::purple);
    colours.setColor(QPalette::WindowText, Colours::black);
    m_text->setPalette(colours);
}

void ExplanationPopup::createFormula(QWidget *interior)
{
    auto *box = new PictureBox(interior);
    box->setObjectName(QStringLiteral("picRoots"));
    box->setGeometry(Twips::rect(5880, 2040, 3015, 1095));
    box->setBackColor(Colours::lightGrey);
    box->setBorder(true);
    box->setFocusPolicy(Qt::TabFocus);
    m_formula = box;

    // The formula x = (-b ± √(b² - 4ac)) / 2a, laid out in twips from the box's interior; the
    // gaps in the numerator leave room for the radical sign and the exponent.
    const QPoint inside(1, 1);
    struct Part {
        const char *name;
        const char *text;
        int left, top, width, height;
    };
    const Part parts[] = {
        { "Label11", "x =", 120, 480, 375, 255 },
        { "Label12", "   - b +/ -       b   - 4ac", 480, 240, 2415, 375 },
        { "Label10", "2", 1860, 150, 255, 255 },
        { "Label9", "2a", 1320, 720, 255, 255 },
    };
    for (const Part &part : parts) {
        auto *label = new Label(QString::fromLatin1(part.text), box);
        label->setObjectName(QString::fromLatin1(part.name));
        label->setGeometry(
            Twips::rect(part.left, part.top, part.width, part.height).translated(inside));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, Colours::purple);
        label->setPalette(colours);
        // A click on any part of the formula is a click on the picture.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (qstrcmp(part.name, "Label12") == 0)
            fitNumeratorToRadical(label, Twips::point(1680, 120).x() + inside.x());
    }
    struct Stroke {
        const char *name;
        int x1, y1, x2, y2;
    };
    const Stroke strokes[] = {
        { "Line19", 600, 600, 2760, 600 }, // fraction bar
        { "Line17", 1440, 360, 1560, 480 }, // radical sign, short down-stroke
        { "Line16", 1560, 480, 1680, 120 }, // radical sign, long up-stroke
        { "Line15", 1680, 120, 2640, 120 }, // radical sign, bar over b² - 4ac
    };
    for (const Stroke &stroke : strokes) {
        auto *line = new LineShape(Twips::point(stroke.x1, stroke.y1) + inside,
            Twips::point(stroke.x2, stroke.y2) + inside, Colours::purple, box);
        line->setObjectName(QString::fromLatin1(stroke.name));
    }
}

// The blanks of the numerator leave room for the radical sign, counted in MS Sans Serif. A
// substitute face (Liberation Sans, as a rule) may set them narrower; the blanks are then
// widened just enough for the b under the radical to stand clear of its up-stroke, so the
// picture still reads as the formula.
void ExplanationPopup::fitNumeratorToRadical(QLabel *numerator, int radicalRight)
{
    const QString text = numerator->text();
    const qsizetype secondB = text.lastIndexOf(u'b');
    const QString before = text.left(secondB);
    const int wanted = radicalRight + 2 - numerator->x();
    QFont font = numerator->font();
    const int has = QFontMetrics(font).horizontalAdvance(before);
    // Word spacing widens each run of blanks once; measure how much one pixel of it gives.
    font.setWordSpacing(1);
    const int perPixel = QFontMetrics(font).horizontalAdvance(before) - has;
    if (perPixel <= 0 || has >= wanted)
        return;
    font.setWordSpacing(qreal(wanted - has) / perPixel);
    numerator->setFont(font);
}

void ExplanationPopup::explain(
    QWidget *item, const QString &text, bool withFormula, Placement placement)
{
    if (!hasFocus())
        m_focusBeforeExplanation = m_text->window()->focusWidget();
    if (m_explained && m_explained != item)
        emit explanationEnded(m_explained);
    m_explained = item;
    showParts(item->geometry(), text, withFormula, placement);
}

// The focus goes back to where it was when the explanation opened, so that it never stays on
// a control that is now hidden: always for Escape, and for a click when the click has put the
// focus into the text.
void ExplanationPopup::dismiss(FocusReturn focusReturn)
{
    if (focusReturn == FocusReturn::Always || hasFocus()) {
        QWidget *back = m_focusBeforeExplanation;
        if (back && back->isVisible() && back->isEnabled())
            back->setFocus(Qt::OtherFocusReason);
        else if (hasFocus() && m_focusFallback)
            m_focusFallback->setFocus(Qt::OtherFocusReason);
    }
    hideParts();
    if (m_explained)
        emit explanationEnded(m_explained);
    m_explained = nullptr;
    m_focusBeforeExplanation = nullptr;
}

void ExplanationPopup::showParts(
    const QRect &item, const QString &text, bool withFormula, Placement placement)
{
    m_text->setVisible(true);
    m_textShadow->setVisible(true);
    // The formula is a Tab stop while it is shown. When the next item explained comes without
    // it, the focus stays in the pop-up, on the text: otherwise, while another window is the
    // active one, this window's focus would be left on the hidden picture.
    if (!withFormula && holdsWindowFocus(m_formula))
        m_text->setFocus(Qt::OtherFocusReason);
    m_formulaShadow->setVisible(withFormula);
    m_formula->setVisible(withFormula);

    // The corner is the item's right edge; it is not kept inside the window.
    const int x = item.left() + item.width();
    const int y = placement == Placement::Beside ? item.top() : item.top() - m_text->height();
    m_text->move(x, y);
    m_textShadow->move(x + shadowOffset, y + shadowOffset);

    m_text->setPlainText(text);
    m_text->moveCursor(QTextCursor::Start);
    m_text->verticalScrollBar()->setValue(0);
}

void ExplanationPopup::hideParts()
{
    m_text->setVisible(false);
    m_textShadow->setVisible(false);
    m_formulaShadow->setVisible(false);
    m_formula->setVisible(false);
}

bool ExplanationPopup::isShown() const
{
    return !m_text->isHidden();
}

bool ExplanationPopup::hasFocus() const
{
    for (const QWidget *control :
        { static_cast<QWidget *>(m_text), m_textShadow, static_cast<QWidget *>(m_formula) }) {
        if (holdsWindowFocus(control))
            return true;
    }
    return false;
}

// The window's focus, also while another window is the active one.
bool ExplanationPopup::holdsWindowFocus(const QWidget *control) const
{
    const QWidget *const focus = m_text->window()->focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}
