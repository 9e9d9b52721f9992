#include "ui/label.h"

#include "ui/clickkey.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

namespace {

// A label as a screen reader meets it: static text named by its caption, as the toolkit's own
// labels are, and a press action for a label whose click does something.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->takesClicks())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && label()->takesClicks())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    Label *label() const { return static_cast<Label *>(widget()); }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Label") && object && object->isWidgetType())
        return new LabelAccessible(static_cast<Label *>(object));
    return nullptr;
}

} // namespace

Label::Label(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
}

bool Label::takesClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked));
}

void Label::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed
        && rect().contains(event->position().toPoint()))
        emit clicked();
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
}

// The keyboard's click, for a label that has the focus; a held key clicks once.
void Label::keyPressEvent(QKeyEvent *event)
{
    if (!isClickKey(event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        emit clicked();
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // One pixel inside the edge, clear of the caption, which starts further in. The mark is the
    // keyboard's state, not the window's content: a recording for the printer leaves it out.
    QPainter painter(this);
    const QPaintEngine::Type engine = painter.paintEngine()->type();
    if (engine == QPaintEngine::Picture || engine == QPaintEngine::Pdf)
        return;
    QPen pen(palette().color(foregroundRole()), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
