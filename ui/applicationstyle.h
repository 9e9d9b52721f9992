#pragma once

#include <QProxyStyle>

// The program's look on every desktop: the toolkit's Fusion style, unchanged but for when one
// of its pictures is made.
//
// Every menu bar asks its style for the picture of the button that appears when the menus do
// not fit. Fusion reads that picture from a file whose format it has the toolkit guess, and
// guessing loads every image-format plug-in installed, all before the window first shows. The
// program's menus always fit, so here the picture is read only when it is first drawn.
class ApplicationStyle : public QProxyStyle {
    Q_OBJECT

public:
    ApplicationStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
};
