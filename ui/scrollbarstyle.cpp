#include "ui/scrollbarstyle.h"

#include <QStyleFactory>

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
