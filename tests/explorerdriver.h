// SPDX-License-Identifier: MIT
#pragma once

#include "explorer/explorerwindow.h"
#include "explorer/numbertext.h"
#include "explorer/plotsampling.h"
#include "explorer/rootsfactors.h"
#include "tests/scrollbarparts.h"
#include "ui/picturebox.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <cmath>

// Drives the explorer window as a user does, with real mouse clicks and key presses sent to
// what the user would hit, and checks what must hold after any action: the coefficients are
// finite, the roots, the factors and the graph belong to the same coefficients, and the
// pop-up group is in one of its three states. The checks return what is wrong as a sentence
// instead of failing, so that a long run can say which action broke the window; they are
// cheap enough to run after every one of 100,000 actions.
//
// The driver does not know what an action should change; the tests that use it do.
class ExplorerDriver {
public:
    explicit ExplorerDriver(ExplorerWindow &window)
        : m_window(window)
        , m_interior(window.centralWidget())
        , m_plot(find<PictureBox>("picPlot"))
        , m_roots { find<QLabel>("lblXP"), find<QLabel>("lblXN"), find<QLabel>("lblFctr") }
        , m_popup { find<QWidget>("txtHelp"), find<QWidget>("picshdw"), find<QWidget>("picRoots"),
            find<QWidget>("picshdw2") }
    {
        const char *const boxes[] = { "txtA", "txtB", "txtC" };
        const char *const bars[] = { "sclA", "sclB", "sclC" };
        for (int i = 0; i < 3; ++i) {
            m_boxes[i] = find<QLineEdit>(boxes[i]);
            m_bars[i] = find<QScrollBar>(bars[i]);
        }
    }

    template<typename T> T *find(const char *name) const
    {
        T *found = m_window.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("the explorer window has no control %s", name);
        return found;
    }

    ExplorerWindow &window() const { return m_window; }
    QLineEdit *box(int index) const { return m_boxes[index]; }
    QScrollBar *bar(int index) const { return m_bars[index]; }
    PictureBox *plot() const { return m_plot; }
    QPlainTextEdit *popupText() const { return static_cast<QPlainTextEdit *>(m_popup[0]); }
    QWidget *formula() const { return m_popup[2]; }

    double coefficient(int index) const
    {
        return index == 0 ? m_window.a() : index == 1 ? m_window.b() : m_window.c();
    }

    // The box of a leads the equation and shows no plus sign.
    QString expectedBoxText(int index) const
    {
        return NumberText::boxText(coefficient(index), index == 0);
    }

    // The rectangle of a part of a scroll bar (an arrow, the trough on either side of the
    // thumb), as the bar's own style lays it out; empty when the part has no room.
    static QRect partRect(const QScrollBar *bar, QStyle::SubControl part)
    {
        return scrollBarPart(bar, part);
    }

    // One left click in the middle of a part of a scroll bar; false when it has no room.
    static bool clickPart(QScrollBar *bar, QStyle::SubControl part)
    {
        const QRect area = partRect(bar, part);
        if (area.isEmpty())
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, area.center());
        return true;
    }

    // Clicks a point of a control (its middle unless told) where the user sees it: whatever
    // lies on top there (a pop-up over an item, say) gets the click. Returns what was hit.
    QWidget *clickWhereSeen(QWidget *control) const
    {
        return clickWhereSeen(control, control->rect().center());
    }
    QWidget *clickWhereSeen(QWidget *control, const QPoint &point) const
    {
        const QPoint at = control->mapTo(m_interior, point);
        QWidget *hit = m_interior->childAt(at);
        if (!hit)
            hit = m_interior;
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(m_interior, at));
        return hit;
    }

    // The explorer window must be the active window for its boxes to get the keys; a click
    // into it makes it so on a desktop, but not on the offscreen platform.
    bool activate() const
    {
        if (QApplication::activeWindow() == &m_window)
            return true;
        m_window.activateWindow();
        return QTest::qWaitForWindowActive(&m_window);
    }

    // Clicks into a box and selects its whole text, so that what comes next replaces it.
    static void clickAndSelectAll(QLineEdit *target)
    {
        QTest::mouseClick(target, Qt::LeftButton);
        keyClick(Qt::Key_A, Qt::ControlModifier);
        keyClick(Qt::Key_Delete);
    }

    // A key press and release, sent where the keyboard focus is, as the keyboard does.
    static void keyClick(
        Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            qFatal("no widget has the keyboard focus");
        QTest::sendKeyEvent(QTest::Click, focus, key, text, modifiers);
    }

    // Types a text one character at a time, each as the key event a keyboard or an input
    // method sends: printable ASCII with its key, Tab and Return as those keys (so Tab moves
    // the focus on), anything else as text without a key. A pair of surrogates is one event.
    static void typeText(const QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            const qsizetype length
                = ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
            const QString piece = text.mid(i, length);
            i += length - 1;
            const char16_t code = ch.unicode();
            if (code == u'\t')
                keyClick(Qt::Key_Tab);
            else if (code == u'\n' || code == u'\r')
                keyClick(Qt::Key_Return, {}, QStringLiteral("\r"));
            else if (code >= 0x20 && code < 0x7f)
                keyClick(QTest::asciiToKey(char(code)), {}, piece);
            else
                keyClick(Qt::Key_unknown, {}, piece);
        }
    }

    static void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        keyClick(Qt::Key_V, Qt::ControlModifier);
    }

    // Empty when the roots, the factors and the graph belong to the coefficients in force and
    // all three are finite; otherwise what is wrong.
    QString brokenChain() const
    {
        const double a = m_window.a();
        const double b = m_window.b();
        const double c = m_window.c();
        if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
            return QStringLiteral("a coefficient is not finite: %1").arg(coefficients());

        const RootsAndFactors expected = RootsAndFactors::compute(a, b, c);
        const QString *const texts[]
            = { &expected.firstRoot, &expected.secondRoot, &expected.factors };
        for (int i = 0; i < 3; ++i) {
            const QString shown = m_roots[i]->text();
            if (shown != *texts[i]) {
                return QStringLiteral("%1 shows \"%2\", not \"%3\", for %4")
                    .arg(m_roots[i]->objectName(), shown, *texts[i], coefficients());
            }
            if (shown.contains(QLatin1String("inf"), Qt::CaseInsensitive)
                || shown.contains(QLatin1String("nan"), Qt::CaseInsensitive))
                return QStringLiteral("%1 shows \"%2\"").arg(m_roots[i]->objectName(), shown);
        }

        const double zoom = m_window.rangeScale();
        const auto lines
            = PlotSampling::curve(a, b, c, zoom).size() + PlotSampling::axes(zoom).lines.size();
        if (m_plot->lineCount() != int(lines)) {
            return QStringLiteral("the graph has %1 lines, not %2, for %3 at zoom %4")
                .arg(m_plot->lineCount())
                .arg(lines)
                .arg(coefficients())
                .arg(zoom);
        }
        return {};
    }

    // Empty when the pop-up group is hidden, shows the text with its shadow, or shows all four;
    // a shown text box has its shadow 8 pixels to the right and below.
    QString brokenPopup() const
    {
        const QString state = popupState();
        if (state != QLatin1String("0000") && state != QLatin1String("1100")
            && state != QLatin1String("1111"))
            return QStringLiteral("the pop-up group is in the state %1 "
                                  "(txtHelp, picshdw, picRoots, picshdw2)")
                .arg(state);
        // Nothing places the group before its first show.
        const QPoint offset = m_popup[1]->pos() - m_popup[0]->pos();
        if (state != QLatin1String("0000") && offset != QPoint(8, 8))
            return QStringLiteral("the shadow lies %1, %2 from the text box")
                .arg(offset.x())
                .arg(offset.y());
        return {};
    }

    // Empty unless the keyboard focus of the window is on a control the user cannot see.
    QString brokenFocus() const
    {
        QWidget *focus = m_window.focusWidget();
        if (focus && !focus->isVisible())
            return QStringLiteral("the focus is on %1, which is hidden").arg(focus->objectName());
        return {};
    }

    QString popupState() const
    {
        QString state;
        for (const QWidget *control : m_popup)
            state += control->isHidden() ? u'0' : u'1';
        return state;
    }

    QString coefficients() const
    {
        return QStringLiteral("a = %1, b = %2, c = %3")
            .arg(m_window.a(), 0, 'g', 17)
            .arg(m_window.b(), 0, 'g', 17)
            .arg(m_window.c(), 0, 'g', 17);
    }

private:
    ExplorerWindow &m_window;
    QWidget *m_interior;
    PictureBox *m_plot;
    QLabel *m_roots[3];
    QWidget *m_popup[4];
    QLineEdit *m_boxes[3] = {};
    QScrollBar *m_bars[3] = {};
};
