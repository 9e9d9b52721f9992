// SPDX-License-Identifier: MIT
#include "about/aboutwindow.h"

#include "ui/fixeddialog.h"
#include "ui/menubarkeys.h"
#include "ui/twips.h"
#include "ui/windowplacement.h"
#include "version.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A screen reader presents the window as a dialog, which it reads whole when it opens: its
// title and the product line (Orca reads a frame's title alone).
QAccessibleInterface *dialogFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(AboutWindow::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    return nullptr;
}

// The window's place on the screen, in twips, and its size, in pixels, both set at every
// opening.
constexpr int windowLeft = 1110;
constexpr int windowTop = 4530;
constexpr QSize windowSize(275, 125);

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QMainWindow(parent, FixedDialog::flags)
{
    FixedDialog::prepare(this, "about");
    static const bool readAsDialog = [] {
        QAccessible::installFactory(dialogFactory);
        return true;
    }();
    Q_UNUSED(readAsDialog);

    createMenus();
    createControls();
    // Each opening builds the window anew, so it stands at its fixed place and size every time,
    // wherever the user moved it before.
    WindowPlacement::place(
        this, QRect(Twips::point(windowLeft, windowTop), windowSize), WindowPlacement::Fixed);
    setTexts();
}

void AboutWindow::createMenus()
{
    m_closeAction = FixedDialog::addCloseCommand(this, "mnCloseAbout");
    MenuBarKeys::install(this);
}

void AboutWindow::createControls()
{
    QWidget *client = FixedDialog::createClient(this);

    m_productLine = FixedDialog::createLabel(client, "Label1", QRect(240, 120, 3135, 1215));
}

// Every fixed text of the window, set once while it is built: the language is chosen at the
// program's start and never changes while a window is open.
void AboutWindow::setTexts()
{
    setWindowTitle(tr("About Parabolix Studio"));
    m_closeAction->setText(tr("Close"));
    m_productLine->setText(tr("Parabolix Studio Version %1").arg(QLatin1String(Version::number)));
}
