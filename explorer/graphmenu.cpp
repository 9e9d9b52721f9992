// SPDX-License-Identifier: MIT
#include "explorer/graphmenu.h"

#include <QAction>

// Builds the graph's menu once, in the constructor, and afterwards rewords and enables or disables
// only the entry that clears the kept curve. Callers reach the actions through the accessors and
// connect to them there; no signal is handled here.
GraphMenu::GraphMenu(QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("graphMenu"));
    m_vertexAndAxis = addCheckable(tr("Vertex and axis of symmetry"), "showVertex");
    m_roots = addCheckable(tr("Roots"), "showRoots");
    m_yIntercept = addCheckable(tr("y-intercept"), "showIntercept");
    addSeparator();
    m_keepCurve = addAction(tr("Keep this curve"));
    m_keepCurve->setObjectName(QStringLiteral("keepCurve"));
    m_clearKeptCurve = addAction(QString());
    m_clearKeptCurve->setObjectName(QStringLiteral("clearKeptCurve"));
    // This must follow the creation of m_clearKeptCurve, which it dereferences. It gives the
    // entry, added without text, its first wording and leaves it disabled.
    setKeptCurve({});
    addSeparator();
    m_copyGraph = addAction(tr("Copy graph"));
    m_copyGraph->setObjectName(QStringLiteral("copyGraph"));
    m_saveGraphAs = addAction(tr("Save graph as…"));
    m_saveGraphAs->setObjectName(QStringLiteral("saveGraphAs"));
}

QAction *GraphMenu::addCheckable(const QString &text, const char *name)
{
    QAction *action = addAction(text);
    // The object name stays the same in every language, unlike the text.
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    return action;
}

void GraphMenu::setKeptCurve(const QString &equation)
{
    m_clearKeptCurve->setEnabled(!equation.isEmpty());
    //: %1 is the kept curve's equation, "y = x² + x + 1"
    const QString named = tr("Clear the kept curve (%1)");
    m_clearKeptCurve->setText(
        equation.isEmpty() ? tr("Clear the kept curve") : named.arg(equation));
}
