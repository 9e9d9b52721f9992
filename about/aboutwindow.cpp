#include "about/aboutwindow.h"

#include "ui/colours.h"
#include "ui/fixeddialog.h"
#include "ui/menubarkeys.h"
#include "ui/twips.h"
#include "ui/windowplacement.h"
#include "version.h"

#include <QLabel>
#include <QMenuBar>

namespace {

// The window's place on the screen, in twips, and its size, in pixels, both set at every
// opening.
constexpr int windowLeft = 1110;
constexpr int windowTop = 4530;
constexpr QSize windowSize(275, 125);

} // namespace

ABOUT::ABOUT(QWidget *parent)
    : QMainWindow(parent, FixedDialog::flags)
{
    FixedDialog::prepare(this, "about");

    createMenus();
    createControls();
    Form_Load();
}

// At every opening: the fixed place and size, then the texts.
void ABOUT::Form_Load()
{
    WindowPlacement::place(
        this, QRect(Twips::point(windowLeft, windowTop), windowSize), WindowPlacement::Fixed);
    retranslateUi();
}

void ABOUT::createMenus()
{
    mnCloseAbout = menuBar()->addAction(QString());
    mnCloseAbout->setObjectName(QStringLiteral("mnCloseAbout"));
    connect(mnCloseAbout, &QAction::triggered, this, &ABOUT::mnCloseAbout_Click);
    MenuBarKeys::install(this);
}

void ABOUT::createControls()
{
    QWidget *client = FixedDialog::createClient(this);

    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(240, 120, 3135, 1215));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, Colours::windowText);
    Label1->setPalette(labelPalette);
}

// Every fixed text of the window.
void ABOUT::retranslateUi()
{
    setWindowTitle(tr("About Parabolix Studio"));
    mnCloseAbout->setText(tr("Close"));
    Label1->setText(tr("Parabolix Studio Version %1").arg(QLatin1String(Version::number)));
}

void ABOUT::mnCloseAbout_Click()
{
    close();
}
