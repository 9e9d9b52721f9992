// SPDX-License-Identifier: MIT
#include "explorer/explorerwindow.h"

#include "about/aboutwindow.h"
#include "explorer/explanationpopup.h"
#include "explorer/graphpicture.h"
#include "explorer/graphsummary.h"
#include "explorer/numbertext.h"
#include "explorer/plotsampling.h"
#include "explorer/rootsfactors.h"
#include "explorer/tracemark.h"
#include "help/helpwindow.h"
#include "ui/colours.h"
#include "ui/label.h"
#include "ui/menubarkeys.h"
#include "ui/palettes.h"
#include "ui/picturebox.h"
#include "ui/printjob.h"
#include "ui/textbox.h"
#include "ui/twips.h"
#include "ui/windowplacement.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>

#include <cmath>
#include <optional>

ExplorerWindow::ExplorerWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("px"));
    setWindowTitle(windowCaption());

    createCentralWidget();
    createPanels();
    createBevelLines();
    createLabels();
    createGraph();
    createCoefficientControls();
    createZoomButtons();
    createTitlePanel();
    createPopup();

    listHighlightedItems();
    connectControls();
    connectHighlightedItems();
    createMenus();
    createGraphMenu();
    // The window's designed colours on any desktop, its menus included.
    Palettes::fix(this);
    createTabOrder();
    createAccessibility();

    setInitialState();
}

// Each highlighted item shows its own text beside its right edge; "Roots" shows the formula
// with it, and "Factors" opens upward so that the box stays clear of the factored form. The
// rows stand in the order the Tab key reaches them: the graph before every other control, the
// labels after all of them in reading order, the left column and then the middle one.
void ExplorerWindow::listHighlightedItems()
{
    using enum ExplanationPopup::Placement;
    // The labels take the keyboard focus from the Tab key only: a click explains a label
    // without marking it as focused. They are read by their captions.
    const auto label = [](Label *widget, int topic, ExplanationPopup::Placement placement = Beside,
                           bool showsFormula = false) {
        return HighlightedItem { widget, topic, placement, showsFormula, Qt::TabFocus,
            TabPlace::Last, nullptr, "highlighted" };
    };
    m_highlightedItems = { {
        // A click on the graph also gives it the focus; it is named, for it has no text.
        { m_graph, 10, Beside, false, Qt::StrongFocus, TabPlace::First, "picPlot", "picPlotHint" },
        label(m_equationHeading, 7),
        label(m_formsHeading, 1),
        label(m_formLabels[0], 2),
        label(m_formLabels[1], 3),
        label(m_formLabels[2], 4),
        label(m_formLabels[3], 5),
        label(m_formLabels[4], 6),
        label(m_rootsHeading, 8, Beside, true),
        label(m_factorsHeading, 9, Above),
    } };
}

const ExplorerWindow::HighlightedItem *ExplorerWindow::highlightedItem(const QWidget *widget) const
{
    for (const HighlightedItem &item : m_highlightedItems) {
        if (item.widget == widget)
            return &item;
    }
    return nullptr;
}

void ExplorerWindow::connectControls()
{
    for (std::size_t i = 0; i < m_coefficients.size(); ++i) {
        const Coefficient &coefficient = m_coefficients[i];
        // A box reports Enter before anything reaches its text, and Enter adds nothing to it.
        // Other editing waits for Enter, for the keyboard to leave the box, or for the next
        // refresh.
        connect(coefficient.box, &QLineEdit::returnPressed, this,
            [this, i] { onCoefficientBoxReturn(static_cast<int>(i)); });
        connect(coefficient.box, &TextBox::editLeft, this,
            [this, i] { onCoefficientBoxLeft(static_cast<int>(i)); });
        connect(coefficient.bar, &QScrollBar::valueChanged, this,
            &ExplorerWindow::onCoefficientBarChanged);
    }

    // The bars move in tenths of a coefficient.
    const struct {
        QRadioButton *option;
        int barStep;
    } increments[] = { { m_incrementTenth, 1 }, { m_incrementOne, 10 }, { m_incrementTen, 100 } };
    for (const auto &increment : increments) {
        connect(increment.option, &QRadioButton::clicked, this,
            [this, increment] { onIncrementChosen(increment.option, increment.barStep); });
    }

    connect(m_zoomInButton, &QPushButton::clicked, this, [this] { zoom(0.5); });
    connect(m_zoomOutButton, &QPushButton::clicked, this, [this] { zoom(2); });
    // The desktop's zoom keys press the buttons, so a button that is unavailable stays so.
    auto *zoomInKeys = new QShortcut(QKeySequence::ZoomIn, this);
    zoomInKeys->setObjectName(QStringLiteral("zoomInKeys"));
    connect(zoomInKeys, &QShortcut::activated, m_zoomInButton, &QPushButton::click);
    auto *zoomOutKeys = new QShortcut(QKeySequence::ZoomOut, this);
    zoomOutKeys->setObjectName(QStringLiteral("zoomOutKeys"));
    connect(zoomOutKeys, &QShortcut::activated, m_zoomOutButton, &QPushButton::click);

    // The pop-up hides itself on a click in its text or on the formula; the window then gives
    // the item back its own description.
    m_popup->setFocusFallback(m_coefficients[0].box);
    connect(
        m_popup, &ExplanationPopup::explanationEnded, this, &ExplorerWindow::onExplanationEnded);
}

void ExplorerWindow::connectHighlightedItems()
{
    for (const HighlightedItem &item : m_highlightedItems) {
        const auto explainItem = [this, &item] { explain(item); };
        if (auto *label = qobject_cast<Label *>(item.widget))
            connect(label, &Label::clicked, this, explainItem);
        else if (auto *picture = qobject_cast<PictureBox *>(item.widget))
            connect(picture, &PictureBox::clicked, this, explainItem);
        item.widget->setFocusPolicy(item.focusPolicy);
        item.widget->setCursor(Qt::PointingHandCursor);
    }
}

void ExplorerWindow::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("File"));
    fileMenu->setObjectName(QStringLiteral("mnfile"));
    QAction *print = fileMenu->addAction(tr("Print"), this, &ExplorerWindow::onPrintTriggered);
    print->setObjectName(QStringLiteral("mnPrint"));
    fileMenu->addSeparator()->setObjectName(QStringLiteral("mnDiv3"));
    QAction *exit = fileMenu->addAction(tr("Exit Application"), this, [this] { close(); });
    exit->setObjectName(QStringLiteral("mnExit"));

    QMenu *helpMenu = menuBar()->addMenu(tr("Help"));
    helpMenu->setObjectName(QStringLiteral("mnHelp"));
    QAction *search = helpMenu->addAction(tr("Search"), this, [this] { showWindow(m_help); });
    search->setObjectName(QStringLiteral("mnSearch"));
    helpMenu->addSeparator()->setObjectName(QStringLiteral("mnDiv1"));
    QAction *about
        = helpMenu->addAction(tr("About Parabolix Studio"), this, [this] { showWindow(m_about); });
    about->setObjectName(QStringLiteral("mnAbout"));

    MenuBarKeys::install(this);
    connect(
        qApp, &QGuiApplication::focusWindowChanged, this, &ExplorerWindow::onFocusWindowChanged);
}

// The window as it looks now, pop-up included, goes to the default printer as one page. The
// window goes on while the print system answers; when the page cannot be printed the user is
// told once, in a message over this window, and nothing in the window changes.
void ExplorerWindow::onPrintTriggered()
{
    auto *job = new PrintJob(centralWidget());
    connect(job, &PrintJob::finished, this, [this](const QString &problem) {
        if (!problem.isEmpty())
            tellProblem("printProblem", problem);
    });
    job->start();
}

// A problem is told in one sentence, in a message over this window that does not stop it.
void ExplorerWindow::tellProblem(const char *name, const QString &problem)
{
    auto *message
        = new QMessageBox(QMessageBox::Warning, windowCaption(), problem, QMessageBox::Ok, this);
    message->setObjectName(QString::fromLatin1(name));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setWindowModality(Qt::WindowModal);
    message->open();
}

GraphPicture ExplorerWindow::graphPicture() const
{
    return GraphPicture(m_graph->displayList(), GraphSummary::equation(a(), b(), c()));
}

void ExplorerWindow::copyGraph()
{
    QGuiApplication::clipboard()->setMimeData(graphPicture().mimeData());
}

bool ExplorerWindow::saveGraph(const QString &fileName, int dotsPerInch)
{
    const QString problem = graphPicture().write(fileName, dotsPerInch);
    if (!problem.isEmpty()) {
        tellProblem("saveProblem", problem);
        return false;
    }
    m_graphFileName = fileName;
    return true;
}

// The file dialog offers the three kinds of picture; a name typed without an ending gets the
// chosen kind's. Both dialogs leave the window going while they are open.
void ExplorerWindow::saveGraphAs()
{
    const QString offered = m_graphFileName.isEmpty()
        ? QDir::current().filePath(QStringLiteral("graph.svg"))
        : m_graphFileName;
    auto *dialog = new QFileDialog(this, tr("Save graph as"));
    dialog->setObjectName(QStringLiteral("saveGraphDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (GraphPicture::Format format :
        { GraphPicture::Format::Svg, GraphPicture::Format::Pdf, GraphPicture::Format::Png })
        filters << GraphPicture::nameFilter(format);
    dialog->setNameFilters(filters);
    const GraphPicture::Format offeredFormat
        = GraphPicture::formatOf(offered).value_or(GraphPicture::Format::Svg);
    dialog->selectNameFilter(GraphPicture::nameFilter(offeredFormat));
    dialog->setDefaultSuffix(GraphPicture::suffix(offeredFormat));
    dialog->setDirectory(QFileInfo(offered).absolutePath());
    dialog->selectFile(QFileInfo(offered).fileName());
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString &filter) {
        if (const auto format = GraphPicture::formatOfNameFilter(filter))
            dialog->setDefaultSuffix(GraphPicture::suffix(*format));
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this, dialog](const QString &fileName) {
        onGraphFileChosen(fileName, dialog->selectedNameFilter());
    });
    dialog->open();
}

// A name whose ending names no kind of picture is saved as the kind chosen, with its ending
// added. A PNG image asks for its resolution first.
void ExplorerWindow::onGraphFileChosen(const QString &fileName, const QString &nameFilter)
{
    QString name = fileName;
    if (!GraphPicture::formatOf(name)) {
        const GraphPicture::Format chosen
            = GraphPicture::formatOfNameFilter(nameFilter).value_or(GraphPicture::Format::Svg);
        name += QLatin1Char('.') + GraphPicture::suffix(chosen);
    }
    if (GraphPicture::formatOf(name) != GraphPicture::Format::Png) {
        saveGraph(name, GraphPicture::defaultDotsPerInch);
        return;
    }
    auto *dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("pngResolutionDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(tr("Save graph as"));
    dialog->setLabelText(tr("Resolution of the PNG image in dots per inch (%1 is pixel for pixel "
                            "as on the screen, %2 suits a printed page):")
                             .arg(GraphPicture::screenDotsPerInch)
                             .arg(GraphPicture::defaultDotsPerInch));
    dialog->setInputMode(QInputDialog::IntInput);
    dialog->setIntRange(GraphPicture::minDotsPerInch, GraphPicture::maxDotsPerInch);
    dialog->setIntValue(m_graphDotsPerInch);
    connect(dialog, &QInputDialog::intValueSelected, this, [this, name](int dotsPerInch) {
        m_graphDotsPerInch = dotsPerInch;
        saveGraph(name, dotsPerInch);
    });
    dialog->open();
}

// At most one window of each kind: a window already open is brought to the front as it is.
// Each deletes itself when closed, which clears the pointer, so the next opening builds it anew.
// A minimized window comes back too, at its place and size, so that choosing the entry again
// always shows it.
template<typename Window> void ExplorerWindow::showWindow(QPointer<Window> &window)
{
    if (!window)
        window = new Window;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// The Tab key's round. Between the graph and the highlighted labels the other controls keep
// the order the window has always had (tst_explorerwindow's tabOrder checks it): c and b, the
// zoom, the explanation's text, the increments 1 and 0.1, a, the increment 10, the formula and
// the explanation's shadow, the title panel. Hidden controls are passed over; the scroll bars
// are not in the round at all.
void ExplorerWindow::createTabOrder()
{
    std::vector<QWidget *> round;
    for (const HighlightedItem &item : m_highlightedItems) {
        if (item.tabPlace == TabPlace::First)
            round.push_back(item.widget);
    }
    round.insert(round.end(),
        { m_coefficients[2].box, m_coefficients[1].box, m_zoomInButton, m_zoomOutButton,
            m_popup->textBox(), m_incrementOne, m_incrementTenth, m_coefficients[0].box,
            m_incrementTen, m_popup->formula(), m_popup->textShadow(), m_titlePanel });
    for (const HighlightedItem &item : m_highlightedItems) {
        if (item.tabPlace == TabPlace::Last)
            round.push_back(item.widget);
    }
    for (std::size_t i = 1; i < round.size(); ++i)
        setTabOrder(round[i - 1], round[i]);
}

// The window's start-up, before it is first shown. Selecting an option and setting a scroll
// bar's position run their handlers at once, inside the statement.
void ExplorerWindow::setInitialState()
{
    WindowPlacement::place(this, Twips::rect(0, 0, 9600, 6800), WindowPlacement::Resizable);
    m_rangeScale = 1;
    m_incrementOne->click();
    for (std::size_t i = 0; i < m_formLabels.size(); ++i)
        m_formLabels[i]->setText(equationForm(static_cast<int>(i) + 1));
    m_squaredXLabel->setText(squaredX());
    for (const Coefficient &coefficient : m_coefficients)
        coefficient.bar->setValue(-10);
    updateCoefficients();
    drawTitlePanel();
}

// Drawn once: the title box keeps its drawing, so nothing draws it again.
void ExplorerWindow::drawTitlePanel()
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
        m_titlePanel->setForeColor(step.colour);
        m_titlePanel->setCurrentPosition(step.x, step.y);
        m_titlePanel->printText(step.word);
    }
}

bool ExplorerWindow::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        onActivated();
    return handled;
}

// The a box takes the focus when the window is first shown and when the user comes back to it
// from another window of the program, the help or about window above all. Coming back from
// another program, the focus stays where the user left it, as the toolkit restores it.
void ExplorerWindow::onActivated()
{
    if (m_focusToABox)
        m_coefficients[0].box->setFocus(Qt::ActiveWindowFocusReason);
    m_focusToABox = false;
    // A box the focus left while the window was inactive (just above, or by a click before
    // the window was activated) is told nothing of it; its edit is applied now.
    for (std::size_t i = 0; i < m_coefficients.size(); ++i) {
        const TextBox *box = m_coefficients[i].box;
        if (box->isModified() && !box->isBeingEdited())
            onCoefficientBoxLeft(static_cast<int>(i));
    }
}

// Where the keyboard went when it left this window: to another window of the program, or to
// none of them, when the user went to another program.
void ExplorerWindow::onFocusWindowChanged(QWindow *window)
{
    if (window != windowHandle())
        m_focusToABox = window != nullptr;
}

void ExplorerWindow::closeEvent(QCloseEvent *event)
{
    closeOtherWindows();
    // No window of the program remains open, so the program ends.
    QMainWindow::closeEvent(event);
}

// The other windows of the program close with this one: the about window, then the help
// window. Closing a window that is not open does nothing; neither asks anything.
void ExplorerWindow::closeOtherWindows()
{
    if (m_about)
        m_about->close();
    if (m_help)
        m_help->close();
}

ExplorerWindow::~ExplorerWindow()
{
    // Taken down, the window moves the keyboard out of a box once its own part is gone: from
    // here on, what a box reports is no concern of the window.
    for (const Coefficient &coefficient : m_coefficients)
        disconnect(coefficient.box, nullptr, this, nullptr);
    QAccessible::removeActivationObserver(this);
    // The graph outlives this part of the window by a moment; what it reports then is not ours.
    m_graph->removeEventFilter(this);
    // Destroyed without being closed (as a test may do): the other windows go with it.
    delete m_about;
    delete m_help;
}

// The scroll bars are the master: every refresh reads all three coefficients from them, which
// also replaces values typed into the boxes.
void ExplorerWindow::updateCoefficients()
{
    for (Coefficient &coefficient : m_coefficients) {
        coefficient.value = NumberText::coefficientFromPosition(coefficient.bar->value());
        coefficient.box->setText(NumberText::boxText(coefficient.value, coefficient.leadsEquation));
    }
    plotGraph();
}

// The single entry point after any change: graph, then roots and factors, of the same a, b, c.
// The graph's one drawing routine draws the axes, the caption and the curve, and what its menu
// switched on; the trace follows.
void ExplorerWindow::plotGraph()
{
    const GraphScene scene = graphScene();
    m_quadratic = scene.equation;
    m_curveDrawn = GraphDrawing::draw(*m_graph, scene);
    showRootsAndFactors();
    updateTrace();
    // What a screen reader hears follows the drawing; with no reader, it waits until one
    // starts (accessibilityActiveChanged).
    if (QAccessible::isActive())
        updateAccessibleTexts();
}

void ExplorerWindow::showRootsAndFactors()
{
    const RootsAndFactors texts = RootsAndFactors::compute(m_quadratic);
    m_firstRootLabel->setText(texts.firstRoot);
    m_secondRootLabel->setText(texts.secondRoot);
    m_factoredFormLabel->setText(texts.factors);
}

namespace {

// The scroll-bar position that sets exactly this coefficient, if there is one: a whole number
// of tenths within the bar's range.
std::optional<int> positionOf(double value, const QScrollBar &bar)
{
    const double tenths = std::round(-10 * value);
    if (tenths < bar.minimum() || tenths > bar.maximum())
        return std::nullopt;
    const int position = int(tenths);
    if (NumberText::coefficientFromPosition(position) != value)
        return std::nullopt;
    return position;
}

} // namespace

// One refresh for all three: the bars are set without running theirs.
void ExplorerWindow::setCoefficients(double a, double b, double c)
{
    const std::array<double, 3> values { a, b, c };
    for (std::size_t i = 0; i < m_coefficients.size(); ++i) {
        Coefficient &coefficient = m_coefficients[i];
        coefficient.value = values[i];
        if (const std::optional<int> position = positionOf(values[i], *coefficient.bar)) {
            const QSignalBlocker quiet(coefficient.bar);
            coefficient.bar->setValue(*position);
        }
        coefficient.box->setText(NumberText::boxText(coefficient.value, coefficient.leadsEquation));
    }
    plotGraph();
}

void ExplorerWindow::onCoefficientBarChanged()
{
    updateCoefficients();
    announceResults();
}

// Enter in a box: its own text becomes the coefficient; the scroll bars stay where they are.
void ExplorerWindow::onCoefficientBoxReturn(int index)
{
    applyTypedValue(m_coefficients[static_cast<std::size_t>(index)], true);
}

// Leaving a box with an edit applies it as Enter does, so the box never shows a value that
// graph, roots and factors do not belong to. Left for a menu or another window, the box keeps
// the keyboard focus and the text as typed, for the student to go on typing; the graph, the
// roots, the factors and a printed page follow what the text reads as meanwhile.
void ExplorerWindow::onCoefficientBoxLeft(int index)
{
    Coefficient &coefficient = m_coefficients[static_cast<std::size_t>(index)];
    applyTypedValue(coefficient, !coefficient.box->isBeingEdited());
}

void ExplorerWindow::applyTypedValue(Coefficient &coefficient, bool showValue)
{
    coefficient.value = NumberText::read(coefficient.box->text(), m_typedDecimalMark);
    if (showValue)
        coefficient.box->setText(NumberText::boxText(coefficient.value, coefficient.leadsEquation));
    plotGraph();
    announceResults();
}

// In a coefficient box the keys of its scroll bar step the coefficient as the bar does: Up and
// Down as its arrows, by the increment, Page Up and Page Down as clicks in its trough. The bar
// moves and the refresh follows from it, so the bars stay the master. At the end of its range
// the bar stays, and the results in force are told again.
bool ExplorerWindow::stepCoefficientFromItsBox(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up: // the bar's upper arrow: a larger coefficient, a smaller position
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    default:
        return false;
    }
    for (const Coefficient &coefficient : m_coefficients) {
        if (coefficient.box != focusWidget())
            continue;
        const int before = coefficient.bar->value();
        coefficient.bar->triggerAction(action);
        if (coefficient.bar->value() == before)
            announceResults();
        return true;
    }
    return false;
}

// The increment is the small step of the three scroll bars; the trough step stays 5.
void ExplorerWindow::onIncrementChosen(QRadioButton *chosen, int barStep)
{
    for (QRadioButton *option : { m_incrementTenth, m_incrementOne, m_incrementTen }) {
        if (option != chosen)
            option->setChecked(false);
    }
    for (const Coefficient &coefficient : m_coefficients)
        coefficient.bar->setSingleStep(barStep);
    // The scroll bars' descriptions carry the increment, which changes here without a redraw.
    if (QAccessible::isActive())
        updateAccessibleTexts();
}

void ExplorerWindow::zoom(double factor)
{
    setRangeScale(m_rangeScale * factor);
}

// The coordinate window is scaled with the range, so the origin stays in the centre. A button
// is unavailable while its next step would leave the scales the sampling allows.
void ExplorerWindow::setRangeScale(double scale)
{
    m_rangeScale = scale;
    const QRectF window = GraphDrawing::window(scale);
    m_graph->setScale(window.left(), window.top(), window.width(), window.height());
    plotGraph();
    m_zoomInButton->setEnabled(m_rangeScale * 0.5 >= PlotSampling::minScale);
    m_zoomOutButton->setEnabled(m_rangeScale * 2 <= PlotSampling::maxScale);
    announceZoom();
}

// The keyboard focus stays where it is, on the item itself when it was opened from the
// keyboard; a screen reader hears the whole text, which also becomes the item's description.
void ExplorerWindow::explain(const HighlightedItem &item)
{
    const QString text = explanation(item.topic);
    m_popup->explain(item.widget, text, item.showsFormula, item.placement);
    describeItem(item, text);
    announceExplanation(text);
}

// The explanation is hidden, or another item's replaces it (whose text is then told instead).
void ExplorerWindow::onExplanationEnded(QWidget *widget)
{
    if (const HighlightedItem *item = highlightedItem(widget))
        describeItem(*item, {});
    announceExplanationEnded();
}

// Escape hides an open explanation wherever the focus is in the window; the controls pass on
// the keys they do not use, Escape among them, and a coefficient box its bar's keys.
void ExplorerWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel) && m_popup->isShown()) {
        m_popup->dismiss(ExplanationPopup::FocusReturn::Always);
        event->accept();
        return;
    }
    if (stepCoefficientFromItsBox(event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
