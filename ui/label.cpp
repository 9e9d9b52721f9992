// SPDX-License-Identifier: MIT
#include "ui/label.h"

#include "ui/focusframe.h"
#include "ui/pressableaccessible.h"

#include <QMetaMethod>
#include <QPainter>

namespace {

// A label as a screen reader meets it: static text named by its caption, as the toolkit's own
// labels are, and a press action for a label whose click does something.
class LabelAccessible : public PressableAccessible<Label> {
public:
    explicit LabelAccessible(Label *label)
        : PressableAccessible(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return control()->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

Label::Label(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , m_click([this] { emit clicked(); })
{
    PressableAccessible<Label>::install<LabelAccessible>();
}

bool Label::takesClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked));
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_click.mousePressed(event);
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    m_click.mouseReleased(event, rect());
    QLabel::mouseReleaseEvent(event);
}

void Label::keyPressEvent(QKeyEvent *event)
{
    if (!m_click.keyPressed(event))
        QLabel::keyPressEvent(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Along the edge, clear of the caption, which starts further in.
    QPainter painter(this);
    FocusFrame::paint(painter, this, rect().adjusted(0, 0, -1, -1));
}
