// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

// What a screen reader is offered for a control that is not a button but takes clicks (a Label,
// a PictureBox): the press action, while anything listens to the control's clicks, and a press
// that clicks it. Control is a widget class with takesClicks() and the signal clicked();
// Interface, the control's own accessible class, derives from this one and is made from a
// Control *.
template<typename Control> class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(Control *control, QAccessible::Role role)
        : QAccessibleWidget(control, role)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->takesClicks())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && control()->takesClicks())
            emit control()->clicked();
        else
            QAccessibleWidget::doAction(name);
    }

    // Registers, once per program, the factory that serves every Control through Interface.
    // Each control calls it when it is made, so that only a program that has one pays for it.
    template<typename Interface> static void install()
    {
        static const bool installed = [] {
            QAccessible::installFactory(
                [](const QString &className, QObject *object) -> QAccessibleInterface * {
                    if (className == QLatin1String(Control::staticMetaObject.className()) && object
                        && object->isWidgetType())
                        return new Interface(static_cast<Control *>(object));
                    return nullptr;
                });
            return true;
        }();
        Q_UNUSED(installed);
    }

protected:
    Control *control() const { return static_cast<Control *>(widget()); }
};
