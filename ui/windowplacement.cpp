// SPDX-License-Identifier: MIT
#include "ui/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// Makes a window's frame, rather than its interior, fill a given rectangle. place() stores the
// rectangle and calls apply(), which subtracts the last measured frame margins, zero until the
// window has been visible. After that the event filter measures them again on show, move and
// resize events, and calls apply() only when they have changed.
WindowPlacement::WindowPlacement(QWidget *window, const QRect &outerPixels, Sizing sizing)
    : QObject(window)
    , m_window(window)
    , m_outer(outerPixels)
    , m_sizing(sizing)
{
    window->installEventFilter(this);
}

WindowPlacement *WindowPlacement::place(QWidget *window, const QRect &outerPixels, Sizing sizing)
{
    // The placement is looked up among the window's direct children, so a repeated call updates it
    // instead of adding a second event filter.
    auto *placement = window->findChild<WindowPlacement *>(QString(), Qt::FindDirectChildrenOnly);
    if (!placement)
        placement = new WindowPlacement(window, outerPixels, sizing);
    placement->m_outer = outerPixels;
    placement->m_sizing = sizing;
    placement->apply();
    return placement;
}

QRect WindowPlacement::keptWithin(const QRect &outer, const QRect &available)
{
    // The area's start is applied last, so it wins when the length does not fit. In an area from 0
    // to 800, start 600 with length 300 gives 500; with length 900 the inner result is -100,
    // raised to 0.
    const auto within = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return { within(outer.left(), outer.width(), available.left(), available.width()),
        within(outer.top(), outer.height(), available.top(), available.height()), outer.width(),
        outer.height() };
}

void WindowPlacement::apply()
{
    const QRect frame = m_window->frameGeometry();
    const QRect inner = m_window->geometry();
    // Stored before the resize and move below, whose events can re-enter eventFilter(); it then
    // finds equal margins and stops.
    if (m_window->isVisible())
        m_frame = QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
            frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize interior(m_outer.width() - m_frame.left() - m_frame.right(),
        m_outer.height() - m_frame.top() - m_frame.bottom());
    if (m_sizing == Fixed)
        m_window->setFixedSize(interior);
    else
        m_window->resize(interior);
    // The screen the place lies on, or the window's own when it lies on none.
    const QScreen *screen = QGuiApplication::screenAt(m_outer.center());
    if (!screen)
        screen = m_window->screen();
    const QRect place = screen ? keptWithin(m_outer, screen->availableGeometry()) : m_outer;
    // move() places the frame's top-left corner.
    m_window->move(place.topLeft());
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && m_window->isVisible()
        && (event->type() == QEvent::Show || event->type() == QEvent::Move
            || event->type() == QEvent::Resize)) {
        const QRect frame = m_window->frameGeometry();
        const QRect inner = m_window->geometry();
        const QMargins now(inner.left() - frame.left(), inner.top() - frame.top(),
            frame.right() - inner.right(), frame.bottom() - inner.bottom());
        if (now != m_frame)
            apply();
    }
    return QObject::eventFilter(watched, event);
}
