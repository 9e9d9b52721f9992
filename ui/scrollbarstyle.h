// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The look and behaviour of the program's small scroll bars, whatever the desktop's style.
//
// The coefficient scroll bars are 25 × 41 pixels. With the toolkit's own metrics the two arrow
// buttons and the minimum thumb length fill such a bar and leave no trough to click, so the
// arrows and the thumb are made shorter here. A left click in the trough always moves by one
// large step (never jumps to the click), as the program's lessons rely on.
//
// The style draws with Fusion, so the bars look the same on every platform, with a trough
// darker than the thumb and the arrows so that the small thumb stands out. It changes nothing
// but scroll bars.
class ScrollBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit ScrollBarStyle(QObject *parent = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr, QStyleHintReturn *returnData = nullptr) const override;

    // Arrow button length and minimum thumb length, in pixels.
    static constexpr int arrowLength = 11;
    static constexpr int minimumThumb = 7;
};
