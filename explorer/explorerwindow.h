// SPDX-License-Identifier: MIT
#pragma once

#include "explorer/explanationpopup.h"
#include "explorer/graphdrawing.h"
#include "explorer/graphoverlays.h"
#include "explorer/graphpicture.h"
#include "explorer/graphtrace.h"
#include "explorer/numbertext.h"

#include <QAccessible>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>

class AboutWindow;
class Announcer;
class GraphMenu;
class HelpWindow;
class Label;
class PictureBox;
class QPushButton;
class QKeyEvent;
class QRadioButton;
class QRect;
class QScrollBar;
class QStyle;
class QWindow;
class TextBox;
class TraceMark;

// The explorer window "px", the program's main window. On one fixed screen laid out in twips
// it shows the graph of y = a·x² + b·x + c, the equation with its coefficient boxes, scroll
// bars, increment options and zoom buttons, the forms of the equation, the roots and the
// factored form, an introduction and the title panel. It owns the coefficients a, b, c and
// the scale of the graph, and after every change redraws the graph and then the roots and
// factors, so all three always belong to the same coefficients.
//
// The arithmetic (box texts and number reading, roots and factors, the sampling of the curve)
// lives in the pure units beside it; this class wires the controls to them and draws. Its
// code stands in four files: the behaviour (explorerwindow.cpp), the construction of the
// controls at their fixed places (explorerwindowlayout.cpp), the fixed texts
// (explorertexts.cpp) and what a screen reader is told (exploreraccessibility.cpp).
class ExplorerWindow : public QMainWindow, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit ExplorerWindow(QWidget *parent = nullptr);
    ~ExplorerWindow() override;

    // The coefficients in force.
    double a() const { return m_coefficients[0].value; }
    double b() const { return m_coefficients[1].value; }
    double c() const { return m_coefficients[2].value; }
    // The scale s of the graph's visible range: the box shows -10·s to 10·s of both x and y,
    // so zooming in halves it and zooming out doubles it. The ticks stay one unit apart.
    double rangeScale() const { return m_rangeScale; }
    // What the graph shows beyond the axes, caption and curve, as its menu and the trace set it.
    const GraphOverlays &graphOverlays() const { return m_overlays; }
    // Everything the graph's picture is drawn from, as it is drawn now.
    GraphScene graphScene() const;

    // The graph of other coefficients or at another range scale, as if the student had set them:
    // a coefficient that its scroll bar can show moves the bar there, any other is taken as if
    // typed into its box. The range scale must lie within the zoom's bounds.
    void setCoefficients(double a, double b, double c);
    void setRangeScale(double scale);
    // The points that matter marked on the graph, as the graph's menu switches them.
    void setGraphMarks(bool vertexAndAxis, bool roots, bool yIntercept);

    // The graph as shown (its drawing, the captions over it) with the equation beneath it.
    GraphPicture graphPicture() const;
    // Writes that picture to the file, in the format its name ends in (.svg, .pdf, .png; a PNG
    // image at that many dots per inch). On failure the user is told why, in a message over the
    // window, and any earlier file of that name is left as it was. Returns whether it was written.
    bool saveGraph(const QString &fileName, int dotsPerInch);

    // The window's font, which its controls and the graph's box write in.
    static QFont interiorFont();

    // What a number typed into a box may put before its decimals: the point alone (as the
    // window starts), or the comma too, where the language of the texts writes it.
    void setTypedDecimalMark(NumberText::DecimalMark mark) { m_typedDecimalMark = mark; }

    // The fixed texts of the window (explorertexts.cpp).
    static QString windowCaption();
    static QString captionOf(const char *control); // a control's caption, by its object name
    static QString equationForm(int number); // the five forms, 1 (lblQ1) to 5 (lblQ5)
    static QString squaredX(); // lblX2
    static QString unitCaption(); // printed in the plot's top-left corner
    static QString titleFirstWord();
    static QString titleSecondWord();
    // The explanations of the pop-up, by topic 1 to 10; listHighlightedItems() says which
    // item shows which.
    static QString explanation(int topic);
    static QString accessibleText(const char *key); // what a screen reader is told

public slots:
    // The graph as shown (the trace excepted) with its equation beneath, as a picture on the
    // clipboard, and into a file the user chooses. The graph's menu offers both.
    void copyGraph();
    void saveGraphAs();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // One coefficient: the box that shows it and takes a typed value, the scroll bar that sets
    // it, and the value in force.
    struct Coefficient {
        TextBox *box = nullptr;
        QScrollBar *bar = nullptr;
        const char *letterLabel = nullptr; // the object name of the letter beside the bar
        bool leadsEquation = false; // a's box shows no plus sign
        double value = 0;
    };

    // Where an item stands in the Tab key's round: before every other control, or after all
    // of them.
    enum class TabPlace { First, Last };

    // An item that explains itself when clicked: a highlighted label or the graph.
    struct HighlightedItem {
        QWidget *widget = nullptr;
        int topic = 0; // its explanation()
        ExplanationPopup::Placement placement = ExplanationPopup::Placement::Beside;
        bool showsFormula = false; // the quadratic formula's picture opens with the text
        Qt::FocusPolicy focusPolicy = Qt::TabFocus;
        TabPlace tabPlace = TabPlace::Last;
        const char *accessibleName = nullptr; // accessibleText() key; none: read by its text
        const char *accessibleHint = nullptr; // accessibleText() key: that it explains itself
    };

    // Construction at fixed places, in stacking order: each step lies above the ones before
    // it (explorerwindowlayout.cpp).
    void createCentralWidget();
    void createPanels();
    void createBevelLines();
    void createLabels();
    void createGraph();
    void createCoefficientControls();
    void createZoomButtons();
    void createTitlePanel();
    void createPopup();
    void createGraphMenu();

    Label *createLabel(QWidget *parent, const char *name, const QRect &geometry, const QColor &fore,
        const QColor *back, Qt::Alignment alignment = {});
    QScrollBar *createScrollBar(const char *name, const QRect &geometry);
    TextBox *createCoefficientBox(const char *name, const QRect &geometry);
    QRadioButton *createOption(QWidget *frame, const char *name, const QRect &geometry);

    // The behaviour: what each control does, the menus, the Tab key's round.
    void listHighlightedItems();
    void connectControls();
    void connectHighlightedItems();
    void createMenus();
    void createTabOrder();
    const HighlightedItem *highlightedItem(const QWidget *widget) const;

    // Names and descriptions for screen readers (exploreraccessibility.cpp); the live ones are
    // brought up to date by every plotGraph and every change of the increment. What changes
    // without moving the focus is announced: the results after a change of a coefficient or of
    // the zoom, an explanation, and where the focus is when an explanation ends.
    void createAccessibility();
    void updateAccessibleTexts();
    void accessibilityActiveChanged(bool active) override;
    void describeItem(const HighlightedItem &item, const QString &explanationText);
    void describeGraph(); // unless its explanation is open
    QString spokenResults() const;
    void announceResults();
    void announceZoom();
    void announceExplanation(const QString &text);
    void announceExplanationEnded();

    // Start-up (before the window is first shown), the title drawing, activation and shutdown.
    void setInitialState();
    void drawTitlePanel();
    void onActivated();
    void onFocusWindowChanged(QWindow *window);
    void closeOtherWindows();

    // The refresh chain: scroll bars -> coefficients -> graph -> roots and factors.
    void updateCoefficients();
    void plotGraph();
    void showRootsAndFactors();

    // The graph's menu, its marks, the kept curve and the trace (explorergraph.cpp).
    void openGraphMenu(std::optional<QPoint> pointer); // from the keys: none
    void onGraphMarksToggled();
    void onKeepCurveChosen();
    void onClearKeptCurveChosen();
    bool onGraphKeyPressed(const QKeyEvent *event);
    void traceAtPointer(const QPoint &pixel);
    void moveTrace(GraphTrace::Step step);
    void hideTrace();
    void updateTrace();
    GraphTrace::Point tracePoint() const;
    QString traceText() const; // empty while the trace is hidden

    // The controls' events.
    void onCoefficientBarChanged();
    void onCoefficientBoxReturn(int index);
    void onCoefficientBoxLeft(int index);
    void applyTypedValue(Coefficient &coefficient, bool showValue);
    bool stepCoefficientFromItsBox(const QKeyEvent *event);
    void onIncrementChosen(QRadioButton *chosen, int barStep);
    void onPrintTriggered();
    void zoom(double factor);
    void onGraphFileChosen(const QString &fileName, const QString &nameFilter);
    void tellProblem(const char *name, const QString &problem);
    void explain(const HighlightedItem &item);
    void onExplanationEnded(QWidget *item);
    template<typename Window> void showWindow(QPointer<Window> &window);

    // Window state.
    std::array<Coefficient, 3> m_coefficients;
    double m_rangeScale = 1;
    NumberText::DecimalMark m_typedDecimalMark = NumberText::DecimalMark::Point;
    bool m_curveDrawn = false; // whether the last plotGraph drew any of the curve
    // The coefficients in force with their roots, vertex and crossings, computed once by each
    // plotGraph for the drawing, the root and factor texts, the trace and the screen reader.
    Quadratic m_quadratic = Quadratic::of(1, 1, 1);
    GraphOverlays m_overlays;
    bool m_traceFollowsPointer = false; // the pointer put the trace where it is, not the keys

    QStyle *m_scrollBarStyle = nullptr;

    PictureBox *m_graph = nullptr; // picPlot
    GraphMenu *m_graphMenu = nullptr;
    TraceMark *m_traceMark = nullptr;
    PictureBox *m_titlePanel = nullptr; // picTitle
    // The increment options, by the step of the coefficients they choose.
    QRadioButton *m_incrementTenth = nullptr; // optSmll, 0.1
    QRadioButton *m_incrementOne = nullptr; // optMdm, 1
    QRadioButton *m_incrementTen = nullptr; // optLrg, 10
    QPushButton *m_zoomInButton = nullptr;
    QPushButton *m_zoomOutButton = nullptr;

    // The highlighted labels, which open explanations.
    Label *m_equationHeading = nullptr; // Label4, "Equation"
    Label *m_formsHeading = nullptr; // lblQuads, "Forms of Quadratic Equations"
    std::array<Label *, 5> m_formLabels {}; // lblQ1 .. lblQ5
    Label *m_rootsHeading = nullptr; // Label2, "Roots"
    Label *m_factorsHeading = nullptr; // lblFctrs, "Factors"

    Label *m_squaredXLabel = nullptr; // lblX2, between the a and b boxes
    Label *m_firstRootLabel = nullptr; // lblXP
    Label *m_secondRootLabel = nullptr; // lblXN
    Label *m_factoredFormLabel = nullptr; // lblFctr

    // The one list of the items that explain themselves, in the Tab key's order.
    std::array<HighlightedItem, 10> m_highlightedItems;
    ExplanationPopup *m_popup = nullptr;
    Announcer *m_announcer = nullptr; // tells a screen reader what changes beside the focus

    // The other windows, while they are open.
    QPointer<HelpWindow> m_help;
    QPointer<AboutWindow> m_about;
    bool m_focusToABox = true; // at the next activation: the first, or back from our windows
    QString m_graphFileName; // where the graph was last saved, offered again
    int m_graphDotsPerInch = GraphPicture::defaultDotsPerInch; // a PNG image's, chosen last
};
