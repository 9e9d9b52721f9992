// SPDX-License-Identifier: MIT
// The explorer window as a screen reader presents it. Every control keeps its look and its
// behaviour; it gets a name where its caption does not say what it is, and a description
// where it shows a result. Whatever holds mathematics is told in words (SpokenMath): the
// forms, the equation line, the roots and factors, the graph's summary, the scroll bars.
//
// A screen reader speaks what gets the focus, but no change of a name, a description or a
// label's text elsewhere (Orca 43 with Qt 6.4 not even of the focused object's). What changes
// while the focus stays is therefore announced (Announcer): the equation, roots and factors
// after every change of a coefficient or of the zoom, an explanation as it opens, and where the
// focus is when it ends. The names and descriptions still hold the same texts, for a reader that
// asks again ("where am I").

#include "explorer/decimaltext.h"
#include "explorer/explanationpopup.h"
#include "explorer/explorerwindow.h"
#include "explorer/graphmarks.h"
#include "explorer/graphsummary.h"
#include "explorer/numbertext.h"
#include "explorer/spokenmath.h"
#include "ui/announcer.h"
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

    // The forms and the captions of the equation line, in words.
    for (std::size_t i = 0; i < m_formLabels.size(); ++i)
        m_formLabels[i]->setAccessibleName(
            SpokenMath::words(equationForm(static_cast<int>(i) + 1)));
    if (auto *y = centralWidget()->findChild<QWidget *>(QStringLiteral("lblY")))
        y->setAccessibleName(SpokenMath::words(captionOf("lblY")));
    m_squaredXLabel->setAccessibleName(SpokenMath::words(squaredX()));

    // The results are named by their texts in words (updateAccessibleTexts); the description
    // says which result a text is.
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

    // In the interior's corner, among the controls, below the explanation that lies above them.
    m_announcer = new Announcer(centralWidget());
    m_announcer->stackUnder(m_graph);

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
            SpokenMath::words(accessibleText("scrollBarState")
                                  .arg(captionOf(coefficient.letterLabel),
                                      DecimalText::number(value), DecimalText::number(step))));
    }
    for (Label *result : { m_firstRootLabel, m_secondRootLabel, m_factoredFormLabel })
        result->setAccessibleName(SpokenMath::words(result->text()));
    describeGraph();
}

// The graph's description follows its state, while its explanation is not the description.
void ExplorerWindow::describeGraph()
{
    if (m_popup->explainedItem() != m_graph) {
        if (const HighlightedItem *graph = highlightedItem(m_graph))
            describeItem(*graph, {});
    }
}

// A highlighted item's description: the text of its explanation while that is open, else
// what the item is and that it opens an explanation. The graph's is its summary with the
// marks switched on (while a screen reader listens), or, while the keys move the trace, the
// trace's point (which the announcer also speaks: Orca does not read a changed description).
void ExplorerWindow::describeItem(const HighlightedItem &item, const QString &explanationText)
{
    if (!explanationText.isEmpty()) {
        item.widget->setAccessibleDescription(SpokenMath::words(explanationText));
    } else if (item.widget != m_graph) {
        item.widget->setAccessibleDescription(accessibleText(item.accessibleHint));
    } else if (m_overlays.traceX && !m_traceFollowsPointer) {
        item.widget->setAccessibleDescription(accessibleText("traceState").arg(traceText()));
    } else if (QAccessible::isActive()) {
        const QString marks = GraphMarks::describe(m_quadratic, m_overlays);
        item.widget->setAccessibleDescription(
            SpokenMath::words(GraphSummary::describe(m_quadratic, m_rangeScale, m_curveDrawn))
            + QStringLiteral(". ") + (marks.isEmpty() ? QString() : SpokenMath::words(marks) + u' ')
            + accessibleText(item.accessibleHint));
    } else {
        item.widget->setAccessibleDescription({});
    }
}

// The equation, roots and factors in force, as the window shows them, in words.
QString ExplorerWindow::spokenResults() const
{
    return SpokenMath::results(GraphSummary::equation(a(), b(), c()), m_firstRootLabel->text(),
        m_secondRootLabel->text(), m_factoredFormLabel->text());
}

// Told after the student's changes only: the start-up sets the bars before the window is shown.
void ExplorerWindow::announceResults()
{
    if (isVisible())
        m_announcer->announce(spokenResults());
}

void ExplorerWindow::announceZoom()
{
    m_announcer->announce(SpokenMath::words(GraphSummary::visibleRange(m_rangeScale))
        + QStringLiteral(". ") + spokenResults());
}

void ExplorerWindow::announceExplanation(const QString &text)
{
    m_announcer->announce(SpokenMath::words(text));
}

// The focus is back where it was when the explanation opened, often on the item itself, where
// a screen reader hears no change of focus: it is told where it is.
void ExplorerWindow::announceExplanationEnded()
{
    QAccessibleInterface *focus
        = focusWidget() ? QAccessible::queryAccessibleInterface(focusWidget()) : nullptr;
    const QString where = focus ? focus->text(QAccessible::Name) : QString();
    m_announcer->announce(where.isEmpty() ? accessibleText("explanationClosed")
                                          : accessibleText("explanationClosedFocus").arg(where));
}
