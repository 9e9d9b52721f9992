// SPDX-License-Identifier: MIT
#include "ui/scrollbarstyle.h"

#include "ui/colours.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

ScrollBarStyle::ScrollBarStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setParent(parent);
}

int ScrollBarStyle::pixelMetric(
    PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        // Also the length of each arrow button along the bar.
        return arrowLength;
    case PM_ScrollBarSliderMin:
        return minimumThumb;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ScrollBarStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
    QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ScrollBar_LeftClickAbsolutePosition:
    case SH_ScrollBar_Transient:
        return false;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return;
    // The trough on either side of the thumb: light grey between two mid-grey edges, darker
    // than the thumb and the arrows so that the small thumb stands out.
    for (SubControl page : { SC_ScrollBarSubPage, SC_ScrollBarAddPage }) {
        const QRect area = subControlRect(control, bar, page, widget);
        if (area.isEmpty())
            continue;
        painter->fillRect(area, Colours::lightGrey);
        painter->fillRect(QRect(area.left(), area.top(), 1, area.height()), Colours::midGrey);
        painter->fillRect(QRect(area.right(), area.top(), 1, area.height()), Colours::midGrey);
    }
}
