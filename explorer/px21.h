#pragma once

#include <QAccessible>
#include <QMainWindow>
#include <QPointer>

class AboutWindow;
class ExplanationPopup;
class ExplanationText;
class HelpWindow;
class Label;
class PictureBox;
class QPushButton;
class QRadioButton;
class QRect;
class QScrollBar;
class QStyle;
class QWindow;
class Shape;
class TextBox;

// The explorer window "px", the program's main window. On one fixed screen laid out in twips
// it shows the graph of y = a·x² + b·x + c, the equation with its coefficient boxes, scroll
// bars, increment options and zoom buttons, the forms of the equation, the roots and the
// factored form, an introduction and the title panel. It owns the coefficients a, b, c and
// the zoom factor, and after every change redraws the graph and then the roots and factors,
// so all three always belong to the same coefficients.
//
// The arithmetic (box texts and number reading, roots and factors, the sampling of the curve)
// lives in the pure units beside it; this class wires the controls to them and draws. The
// explanation pop-ups and the menus are built in their own steps (createPopups, createMenus).
class PX21 : public QMainWindow, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit PX21(QWidget *parent = nullptr);
    ~PX21() override;

    // The window state: the coefficients in force and the zoom factor of the graph.
    double a() const { return m_a; }
    double b() const { return m_b; }
    double c() const { return m_c; }
    double zoomFactor() const { return plotScale; }

    // The fixed texts of the window (px21texts.cpp).
    static QString windowCaption();
    static QString captionOf(const char *control); // the designed caption of a control
    static QString equationForm(int number); // lblQ1 .. lblQ5
    static QString squaredX(); // lblX2
    static QString unitCaption(); // printed in the plot's top-left corner
    static QString titleFirstWord();
    static QString titleSecondWord();
    static QString explanation(int topic); // T1 .. T10 of the pop-ups
    static QString accessibleText(const char *key); // what a screen reader is told

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Creation, in stacking order: each step lies above the ones before it.
    void createCentralWidget();
    void createPanels();
    void createBevelLines();
    void createLabels();
    void createPlot();
    void createCoefficientControls();
    void createZoomButtons();
    void createTitlePanel();
    void createPopups();
    void createMenus();
    void createTabOrder();
    // Names and descriptions for screen readers (px21accessibility.cpp); the live ones are
    // brought up to date by every PlotGraph and every change of the increment.
    void createAccessibility();
    void updateAccessibleTexts();
    void accessibilityActiveChanged(bool active) override;

    Label *createLabel(QWidget *parent, const char *name, const QRect &geometry, const QColor &fore,
        const QColor *back, Qt::Alignment alignment = {});
    QScrollBar *createScrollBar(const char *name, const QRect &geometry);
    TextBox *createCoefficientBox(const char *name, const QRect &geometry);
    QRadioButton *createOption(QWidget *frame, const char *name, const QRect &geometry);

    // Start-up (before the window is first shown), the title drawing, activation and shutdown.
    void load();
    void drawTitlePanel();
    void Form_Activate();
    void noteFocusWindow(QWindow *window);
    void Form_Unload();

    // The refresh chain: scroll bars -> coefficients -> graph -> roots and factors.
    void UpdateCoefficients();
    double refreshCoefficient(QScrollBar *bar, TextBox *box, bool leadsEquation);
    void applyTypedValue(TextBox *box, double &coefficient, bool leadsEquation);
    void PlotGraph();
    void DrawAxes();
    void ShowRootsAndFactors();

    // The controls' events, one handler each.
    void sclA_Change();
    void sclB_Change();
    void sclC_Change();
    void txtA_KeyPress();
    void txtB_KeyPress();
    void txtC_KeyPress();

    void optSmll_Click();
    void optMdm_Click();
    void optLrg_Click();
    void selectIncrement(QRadioButton *chosen, int smallStep);

    void mnPrint_Click();
    void mnExit_Click();
    void mnSearch_Click();
    void mnAbout_Click();
    template<typename Window> void showWindow(QPointer<Window> &window);

    void btnZoomIn_Click();
    void btnZoomOut_Click();
    void zoom(double factor);

    // The highlighted items open their explanations; a click in the text, a click on the
    // formula or Escape hides it again.
    void lblQuads_Click();
    void lblQ1_Click();
    void lblQ2_Click();
    void lblQ3_Click();
    void lblQ4_Click();
    void lblQ5_Click();
    void Label4_Click();
    void Label2_Click();
    void lblFctrs_Click();
    void picPlot_Click();
    void txtHelp_Click();
    void picRoots_Click();
    void explain(QWidget *item);
    void hideExplanation(bool returnFocus);
    void describeItem(QWidget *item, const QString &explanationText);

    // Window state.
    double m_a = 0;
    double m_b = 0;
    double m_c = 0;
    double plotScale = 1;
    bool m_curveDrawn = false; // whether the last PlotGraph drew any of the curve

    QStyle *m_scrollBarStyle = nullptr;

    PictureBox *picPlot = nullptr;
    PictureBox *picTitle = nullptr;
    TextBox *txtA = nullptr;
    TextBox *txtB = nullptr;
    TextBox *txtC = nullptr;
    QScrollBar *sclA = nullptr;
    QScrollBar *sclB = nullptr;
    QScrollBar *sclC = nullptr;
    QRadioButton *optSmll = nullptr;
    QRadioButton *optMdm = nullptr;
    QRadioButton *optLrg = nullptr;
    QPushButton *btnZoomIn = nullptr;
    QPushButton *btnZoomOut = nullptr;

    // The highlighted items, which open explanations.
    Label *lblQuads = nullptr;
    Label *lblQ1 = nullptr;
    Label *lblQ2 = nullptr;
    Label *lblQ3 = nullptr;
    Label *lblQ4 = nullptr;
    Label *lblQ5 = nullptr;
    Label *Label4 = nullptr;
    Label *Label2 = nullptr;
    Label *lblFctrs = nullptr;

    Label *lblX2 = nullptr;
    Label *lblXP = nullptr;
    Label *lblXN = nullptr;
    Label *lblFctr = nullptr;

    // The other windows, while they are open.
    QPointer<HelpWindow> m_help;
    QPointer<AboutWindow> m_about;
    bool m_focusToABox = true; // at the next activation: the first, or back from our windows

    // The pop-up controls, made by createPopups().
    ExplanationPopup *m_popup = nullptr;
    ExplanationText *txtHelp = nullptr;
    QWidget *picshdw = nullptr;
    PictureBox *picRoots = nullptr;
    // The item whose explanation is shown, and where the keyboard focus was when it opened:
    // the item itself when it was opened from the keyboard. Hiding the explanation gives the
    // focus back there rather than leave it on a hidden control.
    QPointer<QWidget> m_explained;
    QPointer<QWidget> m_focusBeforeExplanation;
};
