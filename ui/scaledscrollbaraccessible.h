// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QScrollBar;

// What a screen reader is told of a scroll bar whose position stands for another number: its
// value is that number (position × scale), so that "increase" makes the number larger when the
// scale is negative and a bar's top means the largest value. Its smallest step is one
// position, so that no value is rounded for reading; the arrows step by the bar's small step.
//
// A bar takes part by carrying the property "accessibleValueScale" (a double) before its
// accessible interface is first asked for; install() registers the factory once.
class ScaledScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScaledScrollBarAccessible(QScrollBar *bar);

    static void install();
    static constexpr const char *scaleProperty = "accessibleValueScale";

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QScrollBar *bar() const;
    double scale() const;
};
