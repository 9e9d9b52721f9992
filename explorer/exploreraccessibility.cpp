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

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>

void ExplorerWindow::createAccessibility()
{
    // A screen reader hears a scroll bar's coefficient as its value, not the bar's position,
    // which runs the other way (the top of the bar is the largest coefficient).
    ScaledScrollBarAccessible::install();
    for (QScrollBar *bar : { sclA, sclB, sclC })
        bar->setProperty(ScaledScrollBarAccessible::scaleProperty, -0.1);

    const struct {
        QWidget *control;
        const char *name;
    } named[] = {
        { txtA, "txtA" },
        { txtB, "txtB" },
        { txtC, "txtC" },
        { sclA, "sclA" },
        { sclB, "sclB" },
        { sclC, "sclC" },
        { btnZoomIn, "btnZoomIn" },
        { btnZoomOut, "btnZoomOut" },
        { picPlot, "picPlot" },
        { txtHelp, "txtHelp" },
        { picshdw, "picshdw" },
        { picRoots, "picRoots" },
    };
    for (const auto &control : named)
        control.control->setAccessibleName(accessibleText(control.name));

    // The results are read by their texts; the description says which result a text is.
    lblXP->setAccessibleDescription(accessibleText("lblXP"));
    lblXN->setAccessibleDescription(accessibleText("lblXN"));
    lblFctr->setAccessibleDescription(accessibleText("lblFctr"));

    // The highlighted captions say that they open an explanation; so does the graph, after its
    // summary (updateAccessibleTexts).
    for (Label *item : { lblQuads, lblQ1, lblQ2, lblQ3, lblQ4, lblQ5, Label4, Label2, lblFctrs })
        describeItem(item, {});
    picRoots->setAccessibleDescription(accessibleText("picRootsHint"));

    picTitle->setAccessibleName(titleFirstWord() + u' ' + titleSecondWord());
    picTitle->setAccessibleDescription(captionOf("Label18"));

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
// the summary of the graph as PlotGraph has just drawn it.
void ExplorerWindow::updateAccessibleTexts()
{
    const struct {
        QScrollBar *bar;
        const char *letter;
    } bars[] = { { sclA, "Label5" }, { sclB, "Label6" }, { sclC, "Label7" } };
    for (const auto &entry : bars) {
        // What the bar itself sets: a typed value in force does not move the bar.
        const double value = NumberText::coefficientFromPosition(entry.bar->value());
        const double step = entry.bar->singleStep() / 10.0;
        entry.bar->setAccessibleDescription(
            accessibleText("scrollBarState")
                .arg(captionOf(entry.letter), DecimalText::number(value),
                    DecimalText::number(step)));
    }
    if (m_explained != picPlot)
        describeItem(picPlot, {});
}

// A highlighted item's description: the text of its explanation while that is open, else
// what the item is and that it opens an explanation.
void ExplorerWindow::describeItem(QWidget *item, const QString &explanationText)
{
    if (!explanationText.isEmpty())
        item->setAccessibleDescription(explanationText);
    else if (item != picPlot)
        item->setAccessibleDescription(accessibleText("highlighted"));
    else if (QAccessible::isActive())
        item->setAccessibleDescription(
            GraphSummary::describe(m_a, m_b, m_c, plotScale, m_curveDrawn) + QStringLiteral(". ")
            + accessibleText("picPlotHint"));
}
