// SPDX-License-Identifier: MIT
#pragma once

#include <QMenu>

class QAction;

// The graph's own menu, opened on the graph by a right click, the Menu key or Shift+F10. It
// switches the points that matter on and off, with check marks; keeps the current curve, or
// clears the kept one, which it names; and copies or saves the graph as a picture. Its entries
// are plain actions: the explorer window acts on them, and a screen reader hears each entry
// and its check state as for any menu.
class GraphMenu : public QMenu {
    Q_OBJECT

public:
    explicit GraphMenu(QWidget *parent);

    QAction *vertexAndAxis() const { return m_vertexAndAxis; }
    QAction *roots() const { return m_roots; }
    QAction *yIntercept() const { return m_yIntercept; }
    QAction *keepCurve() const { return m_keepCurve; }
    QAction *clearKeptCurve() const { return m_clearKeptCurve; }
    QAction *copyGraph() const { return m_copyGraph; }
    QAction *saveGraphAs() const { return m_saveGraphAs; }

    // Names the kept curve's equation in the entry that clears it; with none (an empty text)
    // the entry is unavailable.
    void setKeptCurve(const QString &equation);

private:
    QAction *addCheckable(const QString &text, const char *name);

    QAction *m_vertexAndAxis = nullptr;
    QAction *m_roots = nullptr;
    QAction *m_yIntercept = nullptr;
    QAction *m_keepCurve = nullptr;
    QAction *m_clearKeptCurve = nullptr;
    QAction *m_copyGraph = nullptr;
    QAction *m_saveGraphAs = nullptr;
};
