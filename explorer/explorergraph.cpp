// SPDX-License-Identifier: MIT
// The graph's own menu and what it switches on: the marks of the points that matter, a kept
// curve behind the live one, and the trace that reads off the curve's points under the pointer
// or where the keys move it. The marks and the kept curve are part of the graph's drawing
// (plotGraph), so the screen, the printed page and pictures for files show them alike; the
// trace lies over the drawing on the screen alone.

#include "explorer/explorerwindow.h"
#include "explorer/graphbox.h"
#include "explorer/graphmenu.h"
#include "explorer/graphsummary.h"
#include "explorer/labelplacement.h"
#include "explorer/quadratic.h"
#include "explorer/spokenmath.h"
#include "explorer/tracemark.h"
#include "ui/announcer.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// How near the pointer a point that matters draws the trace to it, in pixels.
constexpr double snapPixels = 4;

} // namespace

void ExplorerWindow::createGraphMenu()
{
    m_graphMenu = new GraphMenu(this);
    for (QAction *mark :
        { m_graphMenu->vertexAndAxis(), m_graphMenu->roots(), m_graphMenu->yIntercept() })
        connect(mark, &QAction::toggled, this, &ExplorerWindow::onGraphMarksToggled);
    connect(
        m_graphMenu->keepCurve(), &QAction::triggered, this, &ExplorerWindow::onKeepCurveChosen);
    connect(m_graphMenu->clearKeptCurve(), &QAction::triggered, this,
        &ExplorerWindow::onClearKeptCurveChosen);
    connect(m_graphMenu->copyGraph(), &QAction::triggered, this, &ExplorerWindow::copyGraph);
    connect(m_graphMenu->saveGraphAs(), &QAction::triggered, this, &ExplorerWindow::saveGraphAs);

    // The trace follows the pointer over the graph, its captions included (they take no
    // pointer moves of their own, so the box sees them).
    m_traceMark = new TraceMark(m_graph);
    m_graph->setMouseTracking(true);
    m_graph->installEventFilter(this);
}

// The window's box is the one GraphBox describes.
GraphScene ExplorerWindow::graphScene() const
{
    return GraphBox::scene(a(), b(), c(), m_rangeScale, m_overlays);
}

// The graph's events before the box itself sees them: the pointer's moves, the menu's
// requests and the trace's keys. A left click, Space and Enter go on to the box, which opens
// the graph's explanation.
bool ExplorerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_graph)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        traceAtPointer(static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        if (m_traceFollowsPointer)
            hideTrace();
        break;
    case QEvent::ContextMenu: {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        openGraphMenu(request->reason() == QContextMenuEvent::Mouse
                ? std::optional<QPoint>(request->pos())
                : std::nullopt);
        return true;
    }
    case QEvent::KeyPress:
        return onGraphKeyPressed(static_cast<QKeyEvent *>(event));
    default:
        break;
    }
    return false;
}

// The menu opens at the pointer; from the keyboard at the trace, or in the middle of the graph,
// with its first entry active, as a menu opened by keys has it, so that a screen reader says
// where the keyboard now is.
void ExplorerWindow::openGraphMenu(std::optional<QPoint> pointer)
{
    if (m_graphMenu->isVisible())
        return;
    const QPoint at = pointer.value_or(
        m_traceMark->isVisible() ? m_traceMark->centre().toPoint() : m_graph->rect().center());
    m_graphMenu->popup(m_graph->mapToGlobal(at));
    if (!pointer)
        m_graphMenu->setActiveAction(m_graphMenu->actions().value(0));
}

bool ExplorerWindow::onGraphKeyPressed(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        openGraphMenu(std::nullopt);
        return true;
    }
    // Escape closes an open explanation first (the window's own key), then the trace.
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        if (m_popup->isShown() || !m_overlays.traceX)
            return false;
        hideTrace();
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    using enum GraphTrace::Step;
    switch (event->key()) {
    case Qt::Key_Left:
        moveTrace(TenthLeft);
        return true;
    case Qt::Key_Right:
        moveTrace(TenthRight);
        return true;
    case Qt::Key_PageDown:
        moveTrace(DivisionLeft);
        return true;
    case Qt::Key_PageUp:
        moveTrace(DivisionRight);
        return true;
    case Qt::Key_Home:
        moveTrace(LeftEdge);
        return true;
    case Qt::Key_End:
        moveTrace(RightEdge);
        return true;
    default:
        return false;
    }
}

// As if chosen in the menu, with one redraw for all three.
void ExplorerWindow::setGraphMarks(bool vertexAndAxis, bool roots, bool yIntercept)
{
    const struct {
        QAction *action;
        bool on;
    } marks[] = { { m_graphMenu->vertexAndAxis(), vertexAndAxis }, { m_graphMenu->roots(), roots },
        { m_graphMenu->yIntercept(), yIntercept } };
    for (const auto &mark : marks) {
        const QSignalBlocker quiet(mark.action);
        mark.action->setChecked(mark.on);
    }
    onGraphMarksToggled();
}

void ExplorerWindow::onGraphMarksToggled()
{
    m_overlays.vertexAndAxis = m_graphMenu->vertexAndAxis()->isChecked();
    m_overlays.roots = m_graphMenu->roots()->isChecked();
    m_overlays.yIntercept = m_graphMenu->yIntercept()->isChecked();
    plotGraph();
}

// A new kept curve replaces the one before.
void ExplorerWindow::onKeepCurveChosen()
{
    m_overlays.keptCurve = GraphOverlays::Curve { a(), b(), c() };
    m_graphMenu->setKeptCurve(GraphSummary::equation(a(), b(), c()));
    plotGraph();
}

void ExplorerWindow::onClearKeptCurveChosen()
{
    m_overlays.keptCurve.reset();
    m_graphMenu->setKeptCurve({});
    plotGraph();
}

// The pointer's x, as the plot box maps its pixels. The pointer's trace is not told to a
// screen reader: it would speak at every move.
void ExplorerWindow::traceAtPointer(const QPoint &pixel)
{
    const bool wasTold = m_overlays.traceX && !m_traceFollowsPointer;
    const QTransform toPlot = GraphDrawing::pixelsToPlot(m_rangeScale, m_graph->size());
    m_overlays.traceX = toPlot.map(QPointF(pixel)).x() / 10;
    m_traceFollowsPointer = true;
    updateTrace();
    if (wasTold)
        describeGraph();
}

// The keys move the trace from where it stands, or from the y axis when it is hidden. A
// screen reader hears each position: the graph's description follows it, and the position is
// announced, since Orca does not speak a changed description of the focused item.
void ExplorerWindow::moveTrace(GraphTrace::Step step)
{
    const Quadratic &equation = m_quadratic;
    m_overlays.traceX = GraphTrace::stepped(m_overlays.traceX.value_or(0), step, m_rangeScale,
        GraphMarks::allPoints(equation, m_rangeScale));
    m_traceFollowsPointer = false;
    updateTrace();
    describeGraph();
    m_announcer->announce(SpokenMath::words(accessibleText("traceState").arg(traceText())));
}

void ExplorerWindow::hideTrace()
{
    m_overlays.traceX.reset();
    m_traceFollowsPointer = false;
    updateTrace();
    describeGraph();
}

// The point the trace shows for the coefficients and the zoom in force. The pointer is drawn
// to a point that matters a few pixels away; the keys stop on such points by themselves.
GraphTrace::Point ExplorerWindow::tracePoint() const
{
    const Quadratic &equation = m_quadratic;
    const double s = m_rangeScale;
    const double unitsPerPixel = GraphDrawing::window(s).width() / 10 / m_graph->width();
    return GraphTrace::at(m_overlays.traceX.value_or(0), equation,
        GraphMarks::allPoints(equation, s), m_traceFollowsPointer ? snapPixels * unitsPerPixel : 0);
}

// The trace mark follows every change of the coefficients and of the zoom; a point beyond
// the box is shown on its edge.
void ExplorerWindow::updateTrace()
{
    if (!m_overlays.traceX) {
        m_traceMark->hide();
        return;
    }
    const GraphTrace::Point point = tracePoint();
    const QRectF box(0, 0, m_graph->width() - 1, m_graph->height() - 1);
    // A point's name goes above its coordinates where the line would not fit in the box.
    QStringList lines { GraphTrace::text(point) };
    if (point.kind && m_traceMark->textSize(lines).width() > box.width())
        lines = QStringList { GraphMarks::name(*point.kind),
            GraphMarks::coordinates(point.x, point.y) };
    const QPointF centre = GraphDrawing::pixelOf(
        QPointF(10 * point.x.value, -10 * point.y.value), m_rangeScale, m_graph->size());
    const std::vector<QRectF> places = LabelPlacement::place(
        { { centre, m_traceMark->textSize(lines) } }, box, { TraceMark::ringArea(centre) }, {});
    m_traceMark->showAt(centre, lines, places.front());
}

QString ExplorerWindow::traceText() const
{
    return m_overlays.traceX ? GraphTrace::text(tracePoint()) : QString();
}
