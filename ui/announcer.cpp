// SPDX-License-Identifier: MIT
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    // Null makes Qt go on to its other factories, so other classes keep their usual accessible
    // interfaces.
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    // The static's initializer runs once per process, so further announcers don't install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);

    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();

    m_timer.setSingleShot(true);
    m_timer.setInterval(settleMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &Announcer::sayPending);
}

void Announcer::announce(const QString &text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    m_pending = text;
    // Starting a running timer begins its interval anew: texts at 0, 100 and 200 ms give one
    // announcement, the third text, at about 450 ms.
    m_timer.start();
}

// A notification is read when it is shown; showing it again with a new name reads the name.
void Announcer::sayPending()
{
    // Accessibility may have been switched off during the wait, so it is checked again here.
    if (!QAccessible::isActive())
        return;
    hide();
    setAccessibleName(m_pending);
    show();
    emit announced(m_pending);
}
