#include "explorer/px21.h"

#include "about/aboutwindow.h"
#include "explorer/explanationpopup.h"
#include "explorer/numbertext.h"
#include "explorer/plotsampling.h"
#include "explorer/rootsfactors.h"
#include "help/helpwindow.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/framebox.h"
#include "ui/label.h"
#include "ui/lineshape.h"
#include "ui/menubarkeys.h"
#include "ui/picturebox.h"
#include "ui/printjob.h"
#include "ui/scrollbarstyle.h"
#include "ui/shape.h"
#include "ui/textbox.h"
#include "ui/twips.h"
#include "ui/windowplacement.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QWindow>

namespace {

// Text colour, and background colour unless the widget is transparent. Buttons and the
// insides of option circles keep the standard colours.
void setColours(QWidget *widget, const QColor &fore, const QColor *back)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::Text, fore);
    if (back)
        palette.setColor(QPalette::Window, *back);
    widget->setPalette(palette);
    widget->setAutoFillBackground(back != nullptr);
}

const QColor *const navyBack = &Colours::navy;
const QColor *const greyBack = &Colours::lightGrey;
const QColor *const lavenderBack = &Colours::lavender;
const QColor *const transparent = nullptr;

} // namespace

PX21::PX21(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("px"));
    setWindowTitle(windowCaption());

    createCentralWidget();
    createPanels();
    createBevelLines();
    createLabels();
    createPlot();
    createCoefficientControls();
    createZoomButtons();
    createTitlePanel();
    createPopups();
    createMenus();
    createTabOrder();
    createAccessibility();

    load();
}

// The interior below the menu bar; every position of the layout is relative to it.
void PX21::createCentralWidget()
{
    auto *interior = new QWidget(this);
    interior->setObjectName(QStringLiteral("interior"));
    interior->setFont(Fonts::sans(8.25, true));
    QPalette palette = interior->palette();
    palette.setColor(QPalette::Window, Colours::lavender);
    interior->setPalette(palette);
    interior->setAutoFillBackground(true);
    setCentralWidget(interior);
}

Label *PX21::createLabel(QWidget *parent, const char *name, const QRect &geometry,
    const QColor &fore, const QColor *back, Qt::Alignment alignment)
{
    auto *label = new Label(captionOf(name), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    // As on the desktop the layout was designed for, a caption starts at the label's top.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(geometry);
    setColours(label, fore, back);
    return label;
}

// Label16 lies below everything; the four filled panels above it.
void PX21::createPanels()
{
    QWidget *interior = centralWidget();
    Label *label16 = createLabel(
        interior, "Label16", Twips::rect(5880, 120, 3615, 4575), Colours::windowText, greyBack);
    label16->setFrameStyle(QFrame::Box | QFrame::Plain);
    label16->setLineWidth(1);

    const struct {
        const char *name;
        QRect geometry;
    } panels[] = {
        { "Shape1", Twips::rect(120, 3240, 3015, 2775) },
        { "Shape5", Twips::rect(3240, 120, 2535, 3015) },
        { "Shape6", Twips::rect(3240, 3240, 2535, 1455) },
        { "Shape2", Twips::rect(3240, 4800, 2535, 1215) },
    };
    for (const auto &panel : panels) {
        auto *shape = new Shape(Colours::lightGrey, true, interior);
        shape->setObjectName(QString::fromLatin1(panel.name));
        shape->setGeometry(panel.geometry);
    }
}

// The bevel: dark lines sink the plot box, white lines light the panels' top and left edges.
void PX21::createBevelLines()
{
    const struct {
        const char *name;
        QPoint from;
        QPoint to;
        const QColor &colour;
    } lines[] = {
        { "Line13", Twips::point(120, 105), Twips::point(3135, 105), Colours::windowText },
        { "Line14", Twips::point(105, 105), Twips::point(105, 3120), Colours::windowText },
        { "Line7", Twips::point(120, 3240), Twips::point(3120, 3240), Colours::white },
        { "Line8", Twips::point(120, 3240), Twips::point(120, 6000), Colours::white },
        { "Line3", Twips::point(3240, 120), Twips::point(5760, 120), Colours::white },
        { "Line4", Twips::point(3240, 120), Twips::point(3240, 3120), Colours::white },
        { "Line5", Twips::point(3240, 3240), Twips::point(5760, 3240), Colours::white },
        { "Line6", Twips::point(3240, 3240), Twips::point(3240, 4680), Colours::white },
        { "Line9", Twips::point(3240, 4800), Twips::point(5760, 4800), Colours::white },
        { "Line10", Twips::point(3240, 6000), Twips::point(3240, 4800), Colours::white },
        { "Line12", Twips::point(5880, 120), Twips::point(9480, 120), Colours::white },
        { "Line11", Twips::point(5880, 120), Twips::point(5880, 4680), Colours::white },
    };
    for (const auto &line : lines) {
        auto *shape = new LineShape(line.from, line.to, line.colour, centralWidget());
        shape->setObjectName(QString::fromLatin1(line.name));
    }
}

void PX21::createLabels()
{
    QWidget *interior = centralWidget();
    const QColor &white = Colours::white;
    const QColor &navy = Colours::navy;

    // Left column: the equation line, the scroll bars' letters, the zoom caption.
    Label4 = createLabel(
        interior, "Label4", Twips::rect(240, 3360, 2775, 255), white, navyBack, Qt::AlignHCenter);
    createLabel(interior, "lblY", Twips::rect(240, 3720, 375, 255), navy, transparent);
    lblX2 = createLabel(interior, "lblX2", Twips::rect(1200, 3720, 375, 255), navy, transparent);
    createLabel(interior, "lblX", Twips::rect(2160, 3720, 255, 255), navy, transparent);
    createLabel(interior, "Label5", Twips::rect(600, 4200, 255, 255), navy, greyBack);
    createLabel(interior, "Label6", Twips::rect(1560, 4200, 255, 255), navy, greyBack);
    createLabel(interior, "Label7", Twips::rect(2400, 4200, 255, 255), navy, greyBack);
    createLabel(interior, "lblZoom", Twips::rect(1320, 5640, 615, 255), navy, greyBack);

    // Middle column: the forms of the equation, the roots, the factors.
    lblQuads = createLabel(
        interior, "lblQuads", Twips::rect(3360, 240, 2295, 525), white, navyBack, Qt::AlignHCenter);
    lblQuads->setWordWrap(true);
    lblQ1 = createLabel(interior, "lblQ1", Twips::rect(3360, 900, 2295, 315), white, navyBack);
    lblQ2 = createLabel(interior, "lblQ2", Twips::rect(3360, 1350, 2295, 315), white, navyBack);
    lblQ3 = createLabel(interior, "lblQ3", Twips::rect(3360, 1800, 2295, 315), white, navyBack);
    lblQ4 = createLabel(interior, "lblQ4", Twips::rect(3360, 2250, 2295, 315), white, navyBack);
    lblQ5 = createLabel(interior, "lblQ5", Twips::rect(3360, 2700, 2295, 315), white, navyBack);
    Label2 = createLabel(
        interior, "Label2", Twips::rect(3360, 3360, 2295, 255), white, navyBack, Qt::AlignHCenter);
    lblXP = createLabel(interior, "lblXP", Twips::rect(3360, 3720, 2295, 375), navy, greyBack);
    lblXN = createLabel(interior, "lblXN", Twips::rect(3360, 4080, 2295, 375), navy, greyBack);
    lblFctrs = createLabel(interior, "lblFctrs", Twips::rect(3360, 4920, 2295, 255), white,
        navyBack, Qt::AlignHCenter);
    // Two lines high: a long factored form wraps at a blank.
    lblFctr = createLabel(interior, "lblFctr", Twips::rect(3360, 5280, 2295, 495), navy, greyBack);
    lblFctr->setWordWrap(true);

    // Right column: the introduction lets the grey of Label16 show through.
    Label *intro
        = createLabel(interior, "lblIntro", Twips::rect(6000, 240, 3375, 2415), navy, transparent);
    Label *instruction
        = createLabel(interior, "Label17", Twips::rect(6000, 2760, 3375, 1815), navy, greyBack);
    for (Label *label : { intro, instruction }) {
        label->setFont(Fonts::sans(9.75, true));
        label->setWordWrap(true);
    }
}

// The graph's box, with its axis captions and the two white lines of its sunk edge.
void PX21::createPlot()
{
    picPlot = new PictureBox(centralWidget());
    picPlot->setObjectName(QStringLiteral("picPlot"));
    picPlot->setGeometry(Twips::rect(120, 120, 3015, 3000));
    picPlot->setBackColor(Colours::navy);
    picPlot->setForeColor(Colours::white);
    picPlot->setFocusPolicy(Qt::StrongFocus);
    // The coordinate window for the zoom factor 1, which start-up sets.
    picPlot->setScale(-100, -100, 200, 200);

    createLabel(picPlot, "Label13", Twips::rect(1387, 0, 255, 345), Colours::white, navyBack);
    createLabel(picPlot, "Label8", Twips::rect(1387, 2640, 255, 345), Colours::white, navyBack);
    createLabel(picPlot, "Label1", Twips::rect(0, 1380, 302, 255), Colours::white, navyBack);
    createLabel(picPlot, "Label14", Twips::rect(2653, 1380, 347, 255), Colours::white, navyBack);

    auto *line2
        = new LineShape(Twips::point(3000, 0), Twips::point(3000, 3000), Colours::white, picPlot);
    line2->setObjectName(QStringLiteral("Line2"));
    auto *line1
        = new LineShape(Twips::point(0, 2985), Twips::point(3000, 2985), Colours::white, picPlot);
    line1->setObjectName(QStringLiteral("Line1"));
}

TextBox *PX21::createCoefficientBox(const char *name, const QRect &geometry)
{
    auto *box = new TextBox(centralWidget());
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight | Qt::AlignTop);
    box->setFont(Fonts::sans(8.25, false));
    setColours(box, Colours::purple, greyBack);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Colours::lightGrey);
    box->setPalette(palette);
    return box;
}

QScrollBar *PX21::createScrollBar(const char *name, const QRect &geometry)
{
    auto *bar = new QScrollBar(Qt::Vertical, centralWidget());
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(geometry);
    bar->setStyle(m_scrollBarStyle);
    // The grey of the classic desktop's scroll bars, not the window's lavender.
    bar->setPalette(m_scrollBarStyle->standardPalette());
    bar->setRange(-999, 999);
    bar->setSingleStep(10);
    bar->setPageStep(5);
    bar->setValue(0);
    // A drag reports its position once, when the thumb is released.
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::ClickFocus);
    return bar;
}

QRadioButton *PX21::createOption(QWidget *frame, const char *name, const QRect &geometry)
{
    auto *option = new QRadioButton(captionOf(name), frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(geometry);
    setColours(option, Colours::navy, greyBack);
    option->setBackgroundRole(QPalette::Window);
    return option;
}

void PX21::createCoefficientControls()
{
    txtA = createCoefficientBox("txtA", Twips::rect(540, 3750, 615, 315));
    txtB = createCoefficientBox("txtB", Twips::rect(1500, 3750, 615, 315));
    txtC = createCoefficientBox("txtC", Twips::rect(2340, 3750, 615, 315));
    // A box reports Enter before anything reaches its text, and Enter adds nothing to it.
    // Other editing waits for Enter or the next refresh.
    connect(txtA, &QLineEdit::returnPressed, this, &PX21::txtA_KeyPress);
    connect(txtB, &QLineEdit::returnPressed, this, &PX21::txtB_KeyPress);
    connect(txtC, &QLineEdit::returnPressed, this, &PX21::txtC_KeyPress);

    // Created after the central widget, so it outlives the scroll bars that use it.
    m_scrollBarStyle = new ScrollBarStyle(this);
    sclA = createScrollBar("sclA", Twips::rect(840, 4080, 375, 615));
    sclB = createScrollBar("sclB", Twips::rect(1800, 4080, 375, 615));
    sclC = createScrollBar("sclC", Twips::rect(2640, 4080, 375, 615));
    connect(sclA, &QScrollBar::valueChanged, this, &PX21::sclA_Change);
    connect(sclB, &QScrollBar::valueChanged, this, &PX21::sclB_Change);
    connect(sclC, &QScrollBar::valueChanged, this, &PX21::sclC_Change);

    auto *frame = new FrameBox(captionOf("Frame1"), centralWidget());
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Twips::rect(240, 4800, 2775, 615));
    setColours(frame, Colours::navy, greyBack);
    optSmll = createOption(frame, "optSmll", Twips::rect(120, 240, 735, 255));
    optMdm = createOption(frame, "optMdm", Twips::rect(1200, 240, 495, 255));
    optLrg = createOption(frame, "optLrg", Twips::rect(2040, 240, 615, 195));
    connect(optSmll, &QRadioButton::clicked, this, &PX21::optSmll_Click);
    connect(optMdm, &QRadioButton::clicked, this, &PX21::optMdm_Click);
    connect(optLrg, &QRadioButton::clicked, this, &PX21::optLrg_Click);
}

void PX21::createZoomButtons()
{
    btnZoomIn = new QPushButton(captionOf("btnZoomIn"), centralWidget());
    btnZoomIn->setObjectName(QStringLiteral("btnZoomIn"));
    btnZoomIn->setGeometry(Twips::rect(240, 5520, 855, 375));
    btnZoomOut = new QPushButton(captionOf("btnZoomOut"), centralWidget());
    btnZoomOut->setObjectName(QStringLiteral("btnZoomOut"));
    btnZoomOut->setGeometry(Twips::rect(2160, 5520, 855, 375));
    connect(btnZoomIn, &QPushButton::clicked, this, &PX21::btnZoomIn_Click);
    connect(btnZoomOut, &QPushButton::clicked, this, &PX21::btnZoomOut_Click);

    // The desktop's zoom keys press the buttons, so a button that is unavailable stays so.
    auto *zoomInKeys = new QShortcut(QKeySequence::ZoomIn, this);
    zoomInKeys->setObjectName(QStringLiteral("zoomInKeys"));
    connect(zoomInKeys, &QShortcut::activated, btnZoomIn, &QPushButton::click);
    auto *zoomOutKeys = new QShortcut(QKeySequence::ZoomOut, this);
    zoomOutKeys->setObjectName(QStringLiteral("zoomOutKeys"));
    connect(zoomOutKeys, &QShortcut::activated, btnZoomOut, &QPushButton::click);
}

void PX21::createTitlePanel()
{
    picTitle = new PictureBox(centralWidget());
    picTitle->setObjectName(QStringLiteral("picTitle"));
    picTitle->setGeometry(Twips::rect(5880, 4800, 3615, 1215));
    picTitle->setBackColor(Colours::lavender);
    picTitle->setFont(Fonts::serif(24, true));
    picTitle->setFocusPolicy(Qt::StrongFocus);

    // The credit line, sized to its text and right-aligned on the designed right edge.
    Label *credit = createLabel(picTitle, "Label18", Twips::rect(1680, 300, 1830, 240),
        Colours::navy, lavenderBack, Qt::AlignRight);
    credit->setFont(Fonts::serif(8.25, false));
    credit->adjustSize();
    const QPoint rightTop = Twips::point(1680 + 1830, 300);
    credit->move(rightTop.x() - credit->width(), rightTop.y());
}

// The explanation pop-ups lie above everything else of the interior.
void PX21::createPopups()
{
    m_popup = new ExplanationPopup(centralWidget());
    txtHelp = m_popup->textBox();
    picshdw = m_popup->shadow();
    picRoots = m_popup->formula();

    connect(lblQuads, &Label::clicked, this, &PX21::lblQuads_Click);
    connect(lblQ1, &Label::clicked, this, &PX21::lblQ1_Click);
    connect(lblQ2, &Label::clicked, this, &PX21::lblQ2_Click);
    connect(lblQ3, &Label::clicked, this, &PX21::lblQ3_Click);
    connect(lblQ4, &Label::clicked, this, &PX21::lblQ4_Click);
    connect(lblQ5, &Label::clicked, this, &PX21::lblQ5_Click);
    connect(Label4, &Label::clicked, this, &PX21::Label4_Click);
    connect(Label2, &Label::clicked, this, &PX21::Label2_Click);
    connect(lblFctrs, &Label::clicked, this, &PX21::lblFctrs_Click);
    connect(picPlot, &PictureBox::clicked, this, &PX21::picPlot_Click);
    connect(txtHelp, &ExplanationText::clicked, this, &PX21::txtHelp_Click);
    connect(picRoots, &PictureBox::clicked, this, &PX21::picRoots_Click);

    // The labels take the keyboard focus from the Tab key only: a click explains a label
    // without marking it as focused.
    for (Label *label : { lblQuads, lblQ1, lblQ2, lblQ3, lblQ4, lblQ5, Label4, Label2, lblFctrs }) {
        label->setFocusPolicy(Qt::TabFocus);
        label->setCursor(Qt::PointingHandCursor);
    }
    picPlot->setCursor(Qt::PointingHandCursor);
}

void PX21::createMenus()
{
    QMenu *mnfile = menuBar()->addMenu(tr("File"));
    mnfile->setObjectName(QStringLiteral("mnfile"));
    QAction *mnPrint = mnfile->addAction(tr("Print"), this, &PX21::mnPrint_Click);
    mnPrint->setObjectName(QStringLiteral("mnPrint"));
    mnfile->addSeparator()->setObjectName(QStringLiteral("mnDiv3"));
    QAction *mnExit = mnfile->addAction(tr("Exit Application"), this, &PX21::mnExit_Click);
    mnExit->setObjectName(QStringLiteral("mnExit"));

    QMenu *mnHelp = menuBar()->addMenu(tr("Help"));
    mnHelp->setObjectName(QStringLiteral("mnHelp"));
    QAction *mnSearch = mnHelp->addAction(tr("Search"), this, &PX21::mnSearch_Click);
    mnSearch->setObjectName(QStringLiteral("mnSearch"));
    mnHelp->addSeparator()->setObjectName(QStringLiteral("mnDiv1"));
    QAction *mnAbout = mnHelp->addAction(tr("About Parabolix Studio"), this, &PX21::mnAbout_Click);
    mnAbout->setObjectName(QStringLiteral("mnAbout"));

    MenuBarKeys::install(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &PX21::noteFocusWindow);
}

// The window as it looks now, pop-up included, goes to the default printer as one page. The
// window goes on while the print system answers; when the page cannot be printed the user is
// told once, in a message over this window, and nothing in the window changes.
void PX21::mnPrint_Click()
{
    auto *job = new PrintJob(centralWidget());
    connect(job, &PrintJob::finished, this, [this](const QString &problem) {
        if (problem.isEmpty())
            return;
        auto *message = new QMessageBox(
            QMessageBox::Warning, windowCaption(), problem, QMessageBox::Ok, this);
        message->setObjectName(QStringLiteral("printProblem"));
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->setWindowModality(Qt::WindowModal);
        message->open();
    });
    job->start();
}

void PX21::mnExit_Click()
{
    close();
}

void PX21::mnSearch_Click()
{
    showWindow(m_help);
}

void PX21::mnAbout_Click()
{
    showWindow(m_about);
}

// At most one window of each kind: a window already open is brought to the front as it is.
// Each deletes itself when closed, which clears the pointer, so the next opening builds it anew.
// A minimized window comes back too, at its place and size, so that choosing the entry again
// always shows it.
template<typename Window> void PX21::showWindow(QPointer<Window> &window)
{
    if (!window)
        window = new Window;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// Hidden controls are passed over by the Tab key; the scroll bars are not in the chain at all.
// The highlighted labels follow the other controls, in reading order: the left column, then
// the middle one.
void PX21::createTabOrder()
{
    QWidget *const chain[] = { picPlot, txtC, txtB, btnZoomIn, btnZoomOut, txtHelp, optMdm, optSmll,
        txtA, optLrg, picRoots, picshdw, picTitle, Label4, lblQuads, lblQ1, lblQ2, lblQ3, lblQ4,
        lblQ5, Label2, lblFctrs };
    QWidget *previous = nullptr;
    for (QWidget *control : chain) {
        if (!control)
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

// The window's start-up, before it is first shown. Selecting an option and setting a scroll
// bar's position run their handlers at once, inside the statement.
void PX21::load()
{
    WindowPlacement::place(this, Twips::rect(0, 0, 9600, 6800), WindowPlacement::Resizable);
    plotScale = 1;
    optMdm->click();
    Label *const forms[] = { lblQ1, lblQ2, lblQ3, lblQ4, lblQ5 };
    for (int i = 0; i < 5; ++i)
        forms[i]->setText(equationForm(i + 1));
    lblX2->setText(squaredX());
    sclA->setValue(-10);
    sclB->setValue(-10);
    sclC->setValue(-10);
    UpdateCoefficients();
    drawTitlePanel();
}

// Drawn once: the title box keeps its drawing, so nothing draws it again.
void PX21::drawTitlePanel()
{
    const struct {
        QString word;
        int x;
        int y;
        const QColor &colour;
    } steps[] = {
        { titleFirstWord(), 10, 10, Colours::midGrey }, // shadow
        { titleFirstWord(), 4, 4, Colours::white }, // highlight
        { titleFirstWord(), 5, 5, Colours::darkBlue }, // face
        { titleSecondWord(), 10, 45, Colours::midGrey },
        { titleSecondWord(), 4, 39, Colours::white },
        { titleSecondWord(), 5, 40, Colours::darkBlue },
    };
    for (const auto &step : steps) {
        picTitle->setForeColor(step.colour);
        picTitle->setCurrentPosition(step.x, step.y);
        picTitle->printText(step.word);
    }
}

bool PX21::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

// The a box takes the focus when the window is first shown and when the user comes back to it
// from another window of the program, the help or about window above all. Coming back from
// another program, the focus stays where the user left it, as the toolkit restores it.
void PX21::Form_Activate()
{
    if (m_focusToABox)
        txtA->setFocus(Qt::ActiveWindowFocusReason);
    m_focusToABox = false;
}

// Where the keyboard went when it left this window: to another window of the program, or to
// none of them, when the user went to another program.
void PX21::noteFocusWindow(QWindow *window)
{
    if (window != windowHandle())
        m_focusToABox = window != nullptr;
}

void PX21::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    // No window of the program remains open, so the program ends.
    QMainWindow::closeEvent(event);
}

// The other windows of the program close with this one: the about window, then the help
// window. Closing a window that is not open does nothing; neither asks anything.
void PX21::Form_Unload()
{
    if (m_about)
        m_about->close();
    if (m_help)
        m_help->close();
}

PX21::~PX21()
{
    QAccessible::removeActivationObserver(this);
    // Destroyed without being closed (as a test may do): the other windows go with it.
    delete m_about;
    delete m_help;
}

// The scroll bars are the master: every refresh reads all three coefficients from them, which
// also replaces values typed into the boxes.
void PX21::UpdateCoefficients()
{
    m_a = refreshCoefficient(sclA, txtA, true);
    m_b = refreshCoefficient(sclB, txtB, false);
    m_c = refreshCoefficient(sclC, txtC, false);
    PlotGraph();
}

double PX21::refreshCoefficient(QScrollBar *bar, TextBox *box, bool leadsEquation)
{
    const double value = NumberText::coefficientFromPosition(bar->value());
    box->setText(NumberText::boxText(value, leadsEquation));
    return value;
}

// Enter in a box: its own text becomes the coefficient; the scroll bars stay where they are.
void PX21::applyTypedValue(TextBox *box, double &coefficient, bool leadsEquation)
{
    coefficient = NumberText::read(box->text());
    box->setText(NumberText::boxText(coefficient, leadsEquation));
    PlotGraph();
}

// The single entry point after any change: graph, then roots and factors, of the same a, b, c.
void PX21::PlotGraph()
{
    const double s = plotScale;
    picPlot->clear();
    DrawAxes();
    picPlot->setCurrentPosition(-100 * s, -100 * s);
    picPlot->printText(unitCaption());
    const std::vector<PlotSampling::Line> curve = PlotSampling::curve(m_a, m_b, m_c, s);
    for (const PlotSampling::Line &line : curve)
        picPlot->drawLine(line.x1, line.y1, line.x2, line.y2);
    m_curveDrawn = !curve.empty();
    ShowRootsAndFactors();
    // What a screen reader hears follows the drawing; with no reader, it waits until one
    // starts (accessibilityActiveChanged).
    if (QAccessible::isActive())
        updateAccessibleTexts();
}

void PX21::DrawAxes()
{
    const PlotSampling::Axes axes = PlotSampling::axes(plotScale);
    for (const PlotSampling::Line &line : axes.lines)
        picPlot->drawLine(line.x1, line.y1, line.x2, line.y2);
    for (const PlotSampling::Band &band : axes.bands)
        picPlot->fillRect(band.left, band.top, band.right, band.bottom);
}

void PX21::ShowRootsAndFactors()
{
    const RootsAndFactors texts = RootsAndFactors::compute(m_a, m_b, m_c);
    lblXP->setText(texts.firstRoot);
    lblXN->setText(texts.secondRoot);
    lblFctr->setText(texts.factors);
}

void PX21::sclA_Change()
{
    UpdateCoefficients();
}

void PX21::sclB_Change()
{
    UpdateCoefficients();
}

void PX21::sclC_Change()
{
    UpdateCoefficients();
}

void PX21::txtA_KeyPress()
{
    applyTypedValue(txtA, m_a, true);
}

void PX21::txtB_KeyPress()
{
    applyTypedValue(txtB, m_b, false);
}

void PX21::txtC_KeyPress()
{
    applyTypedValue(txtC, m_c, false);
}

void PX21::optSmll_Click()
{
    selectIncrement(optSmll, 1);
}

void PX21::optMdm_Click()
{
    selectIncrement(optMdm, 10);
}

void PX21::optLrg_Click()
{
    selectIncrement(optLrg, 100);
}

// The increment is the small step of the three scroll bars; the trough step stays 5.
void PX21::selectIncrement(QRadioButton *chosen, int smallStep)
{
    for (QRadioButton *option : { optSmll, optMdm, optLrg }) {
        if (option != chosen)
            option->setChecked(false);
    }
    for (QScrollBar *bar : { sclA, sclB, sclC })
        bar->setSingleStep(smallStep);
    // The scroll bars' descriptions carry the increment, which changes here without a redraw.
    if (QAccessible::isActive())
        updateAccessibleTexts();
}

void PX21::btnZoomIn_Click()
{
    zoom(0.5);
}

void PX21::btnZoomOut_Click()
{
    zoom(2);
}

// The coordinate window is scaled with the zoom factor, so the origin stays in the centre.
// A button is unavailable while its next step would leave the scales the sampling allows.
void PX21::zoom(double factor)
{
    plotScale *= factor;
    const QRectF window = picPlot->scaleRect();
    picPlot->setScale(window.left() * factor, window.top() * factor, window.width() * factor,
        window.height() * factor);
    PlotGraph();
    btnZoomIn->setEnabled(plotScale * 0.5 >= PlotSampling::minScale);
    btnZoomOut->setEnabled(plotScale * 2 <= PlotSampling::maxScale);
}

void PX21::lblQuads_Click()
{
    explain(lblQuads);
}

void PX21::lblQ1_Click()
{
    explain(lblQ1);
}

void PX21::lblQ2_Click()
{
    explain(lblQ2);
}

void PX21::lblQ3_Click()
{
    explain(lblQ3);
}

void PX21::lblQ4_Click()
{
    explain(lblQ4);
}

void PX21::lblQ5_Click()
{
    explain(lblQ5);
}

void PX21::Label4_Click()
{
    explain(Label4);
}

void PX21::Label2_Click()
{
    explain(Label2);
}

void PX21::lblFctrs_Click()
{
    explain(lblFctrs);
}

void PX21::picPlot_Click()
{
    explain(picPlot);
}

void PX21::txtHelp_Click()
{
    hideExplanation(false);
}

void PX21::picRoots_Click()
{
    hideExplanation(false);
}

// Each highlighted item shows its own text beside its right edge; "Roots" shows the formula
// with it, and "Factors" opens upward so that the box stays clear of the factored form. The
// keyboard focus stays where it is, on the item itself when it was opened from the keyboard;
// a screen reader hears the text as the new description of that item.
void PX21::explain(QWidget *item)
{
    using Placement = ExplanationPopup::Placement;
    const struct {
        QWidget *item;
        int topic;
        bool formula;
        Placement placement;
    } topics[] = {
        { lblQuads, 1, false, Placement::Beside },
        { lblQ1, 2, false, Placement::Beside },
        { lblQ2, 3, false, Placement::Beside },
        { lblQ3, 4, false, Placement::Beside },
        { lblQ4, 5, false, Placement::Beside },
        { lblQ5, 6, false, Placement::Beside },
        { Label4, 7, false, Placement::Beside },
        { Label2, 8, true, Placement::Beside },
        { lblFctrs, 9, false, Placement::Above },
        { picPlot, 10, false, Placement::Beside },
    };
    for (const auto &topic : topics) {
        if (topic.item != item)
            continue;
        if (!m_popup->hasFocus())
            m_focusBeforeExplanation = focusWidget();
        const QString text = explanation(topic.topic);
        if (m_explained && m_explained != item)
            describeItem(m_explained, {});
        m_explained = item;
        m_popup->show(item->geometry(), text, topic.formula, topic.placement);
        describeItem(item, text);
        return;
    }
}

// The focus goes back to where it was when the explanation opened, so that it never stays on
// a control that is now hidden: always for Escape, and for a click when the click has put the
// focus into the text.
void PX21::hideExplanation(bool returnFocus)
{
    if (returnFocus || m_popup->hasFocus()) {
        QWidget *back = m_focusBeforeExplanation;
        if (back && back->isVisible() && back->isEnabled())
            back->setFocus(Qt::OtherFocusReason);
        else if (m_popup->hasFocus())
            txtA->setFocus(Qt::OtherFocusReason);
    }
    m_popup->hide();
    if (m_explained)
        describeItem(m_explained, {});
    m_explained = nullptr;
    m_focusBeforeExplanation = nullptr;
}

// Escape hides an open explanation wherever the focus is in the window; the controls pass on
// the keys they do not use, Escape among them.
void PX21::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel) && m_popup->isShown()) {
        hideExplanation(true);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
