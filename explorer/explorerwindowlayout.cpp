// SPDX-License-Identifier: MIT
// The explorer window's controls at their fixed places, in twips from the top-left corner of
// the interior below the menu bar. Creation order is stacking order: each step lies above the
// ones before it. What the controls do is wired in explorerwindow.cpp.

#include "explorer/explanationpopup.h"
#include "explorer/explorerwindow.h"
#include "explorer/graphbox.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/framebox.h"
#include "ui/label.h"
#include "ui/lineshape.h"
#include "ui/picturebox.h"
#include "ui/scrollbarstyle.h"
#include "ui/shape.h"
#include "ui/textbox.h"
#include "ui/twips.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The colour of a control's text, and of its focus frame. Every role a control does not set
// comes from the window's palette (Palettes::classic()).
void setTextColour(QWidget *widget, const QColor &fore)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::Text, fore);
    widget->setPalette(palette);
}

// Text colour, and background colour unless the widget is transparent. Buttons and the
// insides of option circles keep the window's standard colours.
void setColours(QWidget *widget, const QColor &fore, const QColor *back)
{
    setTextColour(widget, fore);
    if (back) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, *back);
        widget->setPalette(palette);
    }
    widget->setAutoFillBackground(back != nullptr);
}

const QColor *const navyBack = &Colours::navy;
const QColor *const greyBack = &Colours::lightGrey;
const QColor *const lavenderBack = &Colours::lavender;
const QColor *const transparent = nullptr;

} // namespace

QFont ExplorerWindow::interiorFont()
{
    return Fonts::sans(8.25, true);
}

// The interior below the menu bar; every position of the layout is relative to it.
void ExplorerWindow::createCentralWidget()
{
    auto *interior = new QWidget(this);
    interior->setObjectName(QStringLiteral("interior"));
    interior->setFont(interiorFont());
    QPalette palette = interior->palette();
    palette.setColor(QPalette::Window, Colours::lavender);
    interior->setPalette(palette);
    interior->setAutoFillBackground(true);
    setCentralWidget(interior);
}

Label *ExplorerWindow::createLabel(QWidget *parent, const char *name, const QRect &geometry,
    const QColor &fore, const QColor *back, Qt::Alignment alignment)
{
    auto *label = new Label(captionOf(name), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    // Every caption starts at its label's top, whatever its height: the layout places the
    // one-line captions of the taller labels at their top edge.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(geometry);
    setColours(label, fore, back);
    return label;
}

// Label16 lies below everything; the four filled panels above it.
void ExplorerWindow::createPanels()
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
void ExplorerWindow::createBevelLines()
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

void ExplorerWindow::createLabels()
{
    QWidget *interior = centralWidget();
    const QColor &white = Colours::white;
    const QColor &navy = Colours::navy;

    // Left column: the equation line, the scroll bars' letters, the zoom caption.
    m_equationHeading = createLabel(
        interior, "Label4", Twips::rect(240, 3360, 2775, 255), white, navyBack, Qt::AlignHCenter);
    createLabel(interior, "lblY", Twips::rect(240, 3720, 375, 255), navy, transparent);
    m_squaredXLabel
        = createLabel(interior, "lblX2", Twips::rect(1200, 3720, 375, 255), navy, transparent);
    createLabel(interior, "lblX", Twips::rect(2160, 3720, 255, 255), navy, transparent);
    createLabel(interior, "Label5", Twips::rect(600, 4200, 255, 255), navy, greyBack);
    createLabel(interior, "Label6", Twips::rect(1560, 4200, 255, 255), navy, greyBack);
    createLabel(interior, "Label7", Twips::rect(2400, 4200, 255, 255), navy, greyBack);
    createLabel(interior, "lblZoom", Twips::rect(1320, 5640, 615, 255), navy, greyBack);

    // Middle column: the forms of the equation, the roots, the factors.
    m_formsHeading = createLabel(
        interior, "lblQuads", Twips::rect(3360, 240, 2295, 525), white, navyBack, Qt::AlignHCenter);
    m_formsHeading->setWordWrap(true);
    // The forms stand 450 twips apart, lblQ1 at the top.
    const char *const formNames[] = { "lblQ1", "lblQ2", "lblQ3", "lblQ4", "lblQ5" };
    for (std::size_t i = 0; i < m_formLabels.size(); ++i) {
        const int topTwips = 900 + 450 * static_cast<int>(i);
        m_formLabels[i] = createLabel(
            interior, formNames[i], Twips::rect(3360, topTwips, 2295, 315), white, navyBack);
    }
    m_rootsHeading = createLabel(
        interior, "Label2", Twips::rect(3360, 3360, 2295, 255), white, navyBack, Qt::AlignHCenter);
    m_firstRootLabel
        = createLabel(interior, "lblXP", Twips::rect(3360, 3720, 2295, 375), navy, greyBack);
    m_secondRootLabel
        = createLabel(interior, "lblXN", Twips::rect(3360, 4080, 2295, 375), navy, greyBack);
    m_factorsHeading = createLabel(interior, "lblFctrs", Twips::rect(3360, 4920, 2295, 255), white,
        navyBack, Qt::AlignHCenter);
    // Two lines high: a long factored form wraps at a blank.
    m_factoredFormLabel
        = createLabel(interior, "lblFctr", Twips::rect(3360, 5280, 2295, 495), navy, greyBack);
    m_factoredFormLabel->setWordWrap(true);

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
void ExplorerWindow::createGraph()
{
    m_graph = new PictureBox(centralWidget());
    m_graph->setObjectName(QStringLiteral("picPlot"));
    m_graph->setGeometry(GraphBox::geometry());
    m_graph->setBackColor(GraphBox::backColour);
    m_graph->setForeColor(GraphBox::foreColour);
    setTextColour(m_graph, GraphBox::foreColour);
    // The coordinate window for the range scale 1, which start-up sets.
    const QRectF window = GraphDrawing::window(1);
    m_graph->setScale(window.left(), window.top(), window.width(), window.height());

    // The axis captions are transparent: the axes, their ticks and the curve run on beneath
    // them, so no part of the graph is hidden behind a caption.
    for (const GraphBox::Caption &caption : GraphBox::captions())
        createLabel(m_graph, caption.name, caption.pixels, GraphBox::foreColour, transparent);
    for (const GraphBox::EdgeLine &edge : GraphBox::edgeLines()) {
        auto *line = new LineShape(edge.from, edge.to, GraphBox::foreColour, m_graph);
        line->setObjectName(QString::fromLatin1(edge.name));
    }
}

TextBox *ExplorerWindow::createCoefficientBox(const char *name, const QRect &geometry)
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

QScrollBar *ExplorerWindow::createScrollBar(const char *name, const QRect &geometry)
{
    auto *bar = new QScrollBar(Qt::Vertical, centralWidget());
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(geometry);
    bar->setStyle(m_scrollBarStyle);
    // The grey of the style's own palette, not the window's lavender: the bars' arrows and
    // trough stand out from the panel as buttons do.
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

QRadioButton *ExplorerWindow::createOption(QWidget *frame, const char *name, const QRect &geometry)
{
    auto *option = new QRadioButton(captionOf(name), frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(geometry);
    setColours(option, Colours::navy, greyBack);
    option->setBackgroundRole(QPalette::Window);
    return option;
}

void ExplorerWindow::createCoefficientControls()
{
    const struct {
        const char *box;
        QRect boxGeometry;
        const char *bar;
        QRect barGeometry;
        const char *letter; // made by createLabels
    } controls[] = {
        { "txtA", Twips::rect(540, 3750, 615, 315), "sclA", Twips::rect(840, 4080, 375, 615),
            "Label5" },
        { "txtB", Twips::rect(1500, 3750, 615, 315), "sclB", Twips::rect(1800, 4080, 375, 615),
            "Label6" },
        { "txtC", Twips::rect(2340, 3750, 615, 315), "sclC", Twips::rect(2640, 4080, 375, 615),
            "Label7" },
    };
    for (std::size_t i = 0; i < m_coefficients.size(); ++i) {
        Coefficient &coefficient = m_coefficients[i];
        coefficient.box = createCoefficientBox(controls[i].box, controls[i].boxGeometry);
        coefficient.letterLabel = controls[i].letter;
        coefficient.leadsEquation = i == 0;
    }

    // Created after the central widget, so it outlives the scroll bars that use it.
    m_scrollBarStyle = new ScrollBarStyle(this);
    for (std::size_t i = 0; i < m_coefficients.size(); ++i)
        m_coefficients[i].bar = createScrollBar(controls[i].bar, controls[i].barGeometry);

    auto *frame = new FrameBox(captionOf("Frame1"), centralWidget());
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Twips::rect(240, 4800, 2775, 615));
    setColours(frame, Colours::navy, greyBack);
    m_incrementTenth = createOption(frame, "optSmll", Twips::rect(120, 240, 735, 255));
    m_incrementOne = createOption(frame, "optMdm", Twips::rect(1200, 240, 495, 255));
    m_incrementTen = createOption(frame, "optLrg", Twips::rect(2040, 240, 615, 195));
}

void ExplorerWindow::createZoomButtons()
{
    m_zoomInButton = new QPushButton(captionOf("btnZoomIn"), centralWidget());
    m_zoomInButton->setObjectName(QStringLiteral("btnZoomIn"));
    m_zoomInButton->setGeometry(Twips::rect(240, 5520, 855, 375));
    m_zoomOutButton = new QPushButton(captionOf("btnZoomOut"), centralWidget());
    m_zoomOutButton->setObjectName(QStringLiteral("btnZoomOut"));
    m_zoomOutButton->setGeometry(Twips::rect(2160, 5520, 855, 375));
}

void ExplorerWindow::createTitlePanel()
{
    m_titlePanel = new PictureBox(centralWidget());
    m_titlePanel->setObjectName(QStringLiteral("picTitle"));
    m_titlePanel->setGeometry(Twips::rect(5880, 4800, 3615, 1215));
    m_titlePanel->setBackColor(Colours::lavender);
    // The focus frame in the face's dark blue.
    setTextColour(m_titlePanel, Colours::darkBlue);
    m_titlePanel->setFont(Fonts::serif(24, true));
    m_titlePanel->setFocusPolicy(Qt::StrongFocus);

    // The credit line, sized to its text and right-aligned on the panel's right edge as laid
    // out (1680 + 1830 twips), whatever the width of the face that sets it.
    Label *credit = createLabel(m_titlePanel, "Label18", Twips::rect(1680, 300, 1830, 240),
        Colours::navy, lavenderBack, Qt::AlignRight);
    credit->setFont(Fonts::serif(8.25, false));
    credit->adjustSize();
    const QPoint rightTop = Twips::point(1680 + 1830, 300);
    credit->move(rightTop.x() - credit->width(), rightTop.y());
}

// The explanation pop-up lies above everything else of the interior.
void ExplorerWindow::createPopup()
{
    m_popup = new ExplanationPopup(centralWidget());
}
