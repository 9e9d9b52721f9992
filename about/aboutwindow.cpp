#include "about/aboutwindow.h"

#include "ui/colours.h"
#include "ui/fixeddialog.h"
#include "ui/menubarkeys.h"
#include "ui/twips.h"
#include "ui/windowplacement.h"

#include <QLabel>
#include <QMenuBar>

namespace {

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
    m_closeAction = menuBar()->addAction(QString());
    m_closeAction->setObjectName(QStringLiteral("mnCloseAbout"));
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);
    MenuBarKeys::install(this);
}

void AboutWindow::createControls()
{
    QWidget *client = FixedDialog::createClient(this);

    m_productLine = new QLabel(client);
    m_productLine->setObjectName(QStringLiteral("Label1"));
    m_productLine->setGeometry(Twips::rect(240, 120, 3135, 1215));
    m_productLine->setWordWrap(true);
    m_productLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette labelPalette = m_productLine->palette();
    labelPalette.setColor(QPalette::WindowText, Colours::windowText);
    m_productLine->setPalette(labelPalette);
}

// Every fixed text of the window, set once while it is built: the language is chosen at the
// program's start and never changes while a window is open.
void AboutWindow::setTexts()
{
    setWindowTitle(tr("About Parabolix Studio"));
    m_closeAction->setText(tr("Close"));
    m_productLine->setText(tr("Parabolix Studio Version 2.1"));
}
