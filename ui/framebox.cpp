// SPDX-License-Identifier: MIT
#include "ui/framebox.h"

#include "ui/colours.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QPainter>

#include <algorithm>

// Paints its own frame and caption, and keeps the Tab stops of its option buttons in step with
// their selection. Buttons enrol through childEvent; afterwards a toggle, or a loss of focus seen
// by eventFilter, leads to updateTabStops, which works the stops out afresh from the buttons'
// current state.
FrameBox::FrameBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The outline drawn by drawRect reaches one pixel past the rectangle's width and height. In a
    // box 100 pixels wide the grey line therefore runs from x = 0 to 98 and the white one from 1
    // to 99, just inside the widget.
    const QRect border = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(Colours::midGrey);
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(Colours::white);
    painter.drawRect(border.adjusted(1, 1, 0, 0));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect captionRect(6, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    // Wipes out the border behind the caption, so it has to come after both outlines and before
    // the text.
    painter.fillRect(captionRect, palette().window());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

// A button is complete once it is polished, before it is first shown.
void FrameBox::childEvent(QChildEvent *event)
{
    QGroupBox::childEvent(event);
    if (event->type() != QEvent::ChildPolished)
        return;
    auto *option = qobject_cast<QAbstractButton *>(event->child());
    if (!option || !option->isCheckable() || !option->autoExclusive())
        return;
    connect(
        option, &QAbstractButton::toggled, this, &FrameBox::updateTabStops, Qt::UniqueConnection);
    option->removeEventFilter(this);
    option->installEventFilter(this);
    updateTabStops();
}

// The toolkit makes a button a Tab stop when it gets the focus, also a button pressed and
// left unselected; once the focus leaves it, the selected one is the stop again.
bool FrameBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        updateTabStops();
    return QGroupBox::eventFilter(watched, event);
}

QList<QAbstractButton *> FrameBox::options() const
{
    QList<QAbstractButton *> found;
    for (QAbstractButton *button : findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        // A button with NoFocus stays out, since adding the Tab bit below would make it focusable.
        if (button->isCheckable() && button->autoExclusive()
            && button->focusPolicy() != Qt::NoFocus)
            found << button;
    }
    return found;
}

void FrameBox::updateTabStops()
{
    const QList<QAbstractButton *> group = options();
    const bool anySelected = std::any_of(
        group.begin(), group.end(), [](QAbstractButton *b) { return b->isChecked(); });
    for (QAbstractButton *option : group) {
        const int policy = option->focusPolicy();
        const bool stop = option->isChecked() || !anySelected;
        // Only the Tab bit changes: a StrongFocus button that stops being a Tab stop still takes
        // the focus by a click.
        option->setFocusPolicy(
            Qt::FocusPolicy(stop ? policy | Qt::TabFocus : policy & ~int(Qt::TabFocus)));
    }
}
