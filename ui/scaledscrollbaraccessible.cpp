// SPDX-License-Identifier: MIT
#include "ui/scaledscrollbaraccessible.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *bar = qobject_cast<QScrollBar *>(object);
    if (bar && bar->property(ScaledScrollBarAccessible::scaleProperty).isValid())
        return new ScaledScrollBarAccessible(bar);
    return nullptr;
}

} // namespace

ScaledScrollBarAccessible::ScaledScrollBarAccessible(QScrollBar *bar)
    : QAccessibleWidget(bar, QAccessible::ScrollBar)
{
}

void ScaledScrollBarAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

QScrollBar *ScaledScrollBarAccessible::bar() const
{
    return static_cast<QScrollBar *>(widget());
}

double ScaledScrollBarAccessible::scale() const
{
    return bar()->property(scaleProperty).toDouble();
}

void *ScaledScrollBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ScaledScrollBarAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return QString::number(currentValue().toDouble(), 'g', 15);
    return QAccessibleWidget::text(type);
}

QVariant ScaledScrollBarAccessible::currentValue() const
{
    // Rounded to the scale's decimals: position -7 at a scale of -0.1 is 0.7, not 0.70000001.
    const double value = bar()->value() * scale();
    return std::round(value * 1e9) / 1e9 + 0.0;
}

void ScaledScrollBarAccessible::setCurrentValue(const QVariant &value)
{
    if (scale() != 0)
        bar()->setValue(int(std::lround(value.toDouble() / scale())));
}

QVariant ScaledScrollBarAccessible::maximumValue() const
{
    return std::max(bar()->minimum() * scale(), bar()->maximum() * scale());
}

QVariant ScaledScrollBarAccessible::minimumValue() const
{
    return std::min(bar()->minimum() * scale(), bar()->maximum() * scale());
}

// One position: the smallest change of the value. A screen reader shows the value with as many
// decimals as this step has (Orca does), so the arrow step (the bar's small step, a whole 1 or
// 10) would round 2.5 to "2".
QVariant ScaledScrollBarAccessible::minimumStepSize() const
{
    return std::abs(scale());
}
