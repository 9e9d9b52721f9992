// The explorer window as a screen reader presents it. Every control keeps its look and its
// behaviour; it gets a name where its caption does not say what it is, and a description
// where it shows a result. The toolkit tells a screen reader of every change of a name, a
// description, a label's text or a scroll bar's position, so setting them is all it takes.
//
// An open explanation is told as the new description of the item that opened it: the item
// keeps the keyboard focus, and a screen reader such as Orca speaks a change of the focused
// object's description at once. When the explanation is hidden the item's hint comes back.

#include "explorer/decimaltext.h"
#include "explorer/explanationpopup.h"
#include "explorer/explorerwindow.h"
#include "explorer/graphsummary.h"
#include "explorer/numbertext.h"
#include "ui/label.h"
#include "ui/picturebox.h"
#include "ui/scaledscrollbaraccessible.h"
#include "ui/textbox.h"
#include "ui/textboxaccessible.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>

void ExplorerWindow::createAccessibility()
{
    // A screen reader hears a scroll bar's coefficient as its value, not the bar's position,
    // which runs the other way (the top of the bar is the largest coefficient).
    ScaledScrollBarAccessible::install();
    for (const Coefficient &coefficient : m_coefficients)
        coefficient.bar->setProperty(ScaledScrollBarAccessible::scaleProperty, -0.1);

    // A box's text is read whole, its last character included.
    TextBoxAccessible::install();

    // The controls whose caption does not say what they are, named under their object names.
    std::vector<QWidget *> named;
    for (const Coefficient &coefficient : m_coefficients)
        named.push_back(coefficient.box);
    for (const Coefficient &coefficient : m_coefficients)
        named.push_back(coefficient.bar);
    named.insert(named.end(),
        { m_zoomInButton, m_zoomOutButton, m_popup->textBox(), m_popup->textShadow(),
            m_popup->formula() });
    for (QWidget *control : named)
        control->setAccessibleName(accessibleText(control->objectName().toLatin1().constData()));

    // The results are read by their texts; the description says which result a text is.
    m_firstRootLabel->setAccessibleDescription(accessibleText("lblXP"));
    m_secondRootLabel->setAccessibleDescription(accessibleText("lblXN"));
    m_factoredFormLabel->setAccessibleDescription(accessibleText("lblFctr"));

    // The highlighted items say that they open an explanation; the graph says it after its
    // summary, which follows the state (updateAccessibleTexts).
    for (const HighlightedItem &item : m_highlightedItems) {
        if (item.accessibleName)
            item.widget->setAccessibleName(accessibleText(item.accessibleName));
        if (item.widget != m_graph)
            describeItem(item, {});
    }
    m_popup->formula()->setAccessibleDescription(accessibleText("picRootsHint"));

    m_titlePanel->setAccessibleName(titleFirstWord() + u' ' + titleSecondWord());
    m_titlePanel->setAccessibleDescription(captionOf("Label18"));

    // The texts that follow the state are kept up to date only while a screen reader listens;
    // when one starts, they are brought up to date at once.
    QAccessible::installActivationObserver(this);
}

void ExplorerWindow::accessibilityActiveChanged(bool active)
{
    if (active)
        updateAccessibleTexts();
}

// The descriptions that follow the state: each scroll bar's coefficient and arrow step, and
// the summary of the graph as plotGraph has just drawn it.
void ExplorerWindow::updateAccessibleTexts()
{
    for (const Coefficient &coefficient : m_coefficients) {
        // What the bar itself sets: a typed value in force does not move the bar.
        const double value = NumberText::coefficientFromPosition(coefficient.bar->value());
        const double step = coefficient.bar->singleStep() / 10.0;
        coefficient.bar->setAccessibleDescription(
            accessibleText("scrollBarState")
                .arg(captionOf(coefficient.letterLabel), DecimalText::number(value),
                    DecimalText::number(step)));
    }
    if (m_popup->explainedItem() != m_graph) {
        if (const HighlightedItem *graph = highlightedItem(m_graph))
            describeItem(*graph, {});
    }
}

// A highlighted item's description: the text of its explanation while that is open, else
// what the item is (the graph's summary, while a screen reader listens) and that it opens an
// explanation.
void ExplorerWindow::describeItem(const HighlightedItem &item, const QString &explanationText)
{
    if (!explanationText.isEmpty())
        item.widget->setAccessibleDescription(explanationText);
    else if (item.widget != m_graph)
        item.widget->setAccessibleDescription(accessibleText(item.accessibleHint));
    else if (QAccessible::isActive())
        item.widget->setAccessibleDescription(
            GraphSummary::describe(a(), b(), c(), m_rangeScale, m_curveDrawn) + QStringLiteral(". ")
            + accessibleText(item.accessibleHint));
}
