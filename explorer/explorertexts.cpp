// SPDX-License-Identifier: MIT
// The fixed texts of the explorer window, all in one place for reading and translating. The
// blanks inside them (two after a full stop, one leading the equation forms) are meant.
//
// The pop-up wraps the explanations, and must never break a line inside a formula or an
// example such as "x2 = −0.50 − 0.87i": their blanks are no-break spaces (U+00A0), their minus
// signs U+2212 (a line may break after a hyphen-minus), and an invisible word joiner (U+2060)
// holds ")(" and "/a" together. The translations do the same.

#include "explorer/explorerwindow.h"
#include "version.h"

#include <QCoreApplication>

#include <cstring>

namespace {

struct Caption {
    const char *control;
    const char *text;
    bool namesVersion = false; // the text's %1 is the program's version
};

// The captions the controls carry when the window is built.
const Caption captions[] = {
    { "Label4", QT_TRANSLATE_NOOP("ExplorerWindow", "Equation") },
    { "lblY", QT_TRANSLATE_NOOP("ExplorerWindow", "y =") },
    { "lblX", QT_TRANSLATE_NOOP("ExplorerWindow", "x") },
    { "Label5", QT_TRANSLATE_NOOP("ExplorerWindow", "a") },
    { "Label6", QT_TRANSLATE_NOOP("ExplorerWindow", "b") },
    { "Label7", QT_TRANSLATE_NOOP("ExplorerWindow", "c") },
    { "Frame1", QT_TRANSLATE_NOOP("ExplorerWindow", "Increment") },
    { "optSmll", QT_TRANSLATE_NOOP("ExplorerWindow", "0.1") },
    { "optMdm", QT_TRANSLATE_NOOP("ExplorerWindow", "1") },
    { "optLrg", QT_TRANSLATE_NOOP("ExplorerWindow", "10") },
    { "btnZoomIn", QT_TRANSLATE_NOOP("ExplorerWindow", "In") },
    { "lblZoom", QT_TRANSLATE_NOOP("ExplorerWindow", "Zoom") },
    { "btnZoomOut", QT_TRANSLATE_NOOP("ExplorerWindow", "Out") },
    { "lblQuads", QT_TRANSLATE_NOOP("ExplorerWindow", "Forms of Quadratic Equations") },
    { "Label2", QT_TRANSLATE_NOOP("ExplorerWindow", "Roots") },
    { "lblFctrs", QT_TRANSLATE_NOOP("ExplorerWindow", "Factors") },
    { "Label13", QT_TRANSLATE_NOOP("ExplorerWindow", "+y") },
    { "Label8", QT_TRANSLATE_NOOP("ExplorerWindow", "-y") },
    { "Label1", QT_TRANSLATE_NOOP("ExplorerWindow", " -x") },
    { "Label14", QT_TRANSLATE_NOOP("ExplorerWindow", " +x") },
    { "lblIntro",
        QT_TRANSLATE_NOOP("ExplorerWindow",
            "Welcome to Parabolix Studio, the interactive program that visually "
            "demonstrates the theory of quadratic equations.  Change the coefficients "
            "of the general quadratic equation and the graph plots the new values.  "
            "Roots and factors of the equation are automatically calculated. ") },
    { "Label17",
        QT_TRANSLATE_NOOP("ExplorerWindow",
            "For help in understanding the operation of this program, click on any  "
            "highlighted  text or on the graph.  A text box with scroll bars will "
            "appear.  When finished, just click the text box or click another area of "
            "interest.") },
    // The credit line of the title panel; short, so that it stays clear of the title.
    { "Label18", QT_TRANSLATE_NOOP("ExplorerWindow", "Version %1"), true },
};

} // namespace

QString ExplorerWindow::windowCaption()
{
    return tr("Parabolix Studio");
}

QString ExplorerWindow::captionOf(const char *control)
{
    for (const Caption &caption : captions) {
        if (std::strcmp(caption.control, control) == 0) {
            return caption.namesVersion ? tr(caption.text).arg(QLatin1String(Version::number))
                                        : tr(caption.text);
        }
    }
    return {};
}

QString ExplorerWindow::equationForm(int number)
{
    switch (number) {
    case 1:
        return tr(" y = a.x² + b.x + c");
    case 2:
        return tr(" y = a.x² + b.x");
    case 3:
        return tr(" y = a.x² + c");
    case 4:
        return tr(" y = a.x²");
    case 5:
        return tr(" y = b.x + c");
    default:
        return {};
    }
}

QString ExplorerWindow::squaredX()
{
    return tr("x ²");
}

QString ExplorerWindow::unitCaption()
{
    return tr("1 Unit/Division");
}

QString ExplorerWindow::titleFirstWord()
{
    return tr("Parabolix");
}

QString ExplorerWindow::titleSecondWord()
{
    return tr("Studio");
}

QString ExplorerWindow::explanation(int topic)
{
    switch (topic) {
    case 1:
        return tr("Quadratic equations can take several forms,  depending on whether any of the "
                  "'a,' 'b,' or 'c' coefficients are zero.  For detailed descriptions of these "
                  "types, click on the equations below.");
    case 2:
        return tr("The 'a,' 'b,' and 'c' coefficients are all non-zero for this form of the "
                  "quadratic equation.  The roots can have real or imaginary parts or both, "
                  "depending on the value of b² − 4ac.  If the value is positive or zero, the "
                  "roots have only real parts; if the value is negative, the roots have imaginary "
                  "parts.  When the program first starts up, a=1, b=1 and c=1.  Note that the "
                  "roots are complex, with real and imaginary parts.  Now try changing the value "
                  "of 'b' by scrolling to the value 3.  The roots are now real numbers.");
    case 3:
        return tr("For this quadratic type, c = 0.  Set the value of 'c' in the equation to 0 and "
                  "try changing the value of 'b.'  Note that one root is always zero.  Note also "
                  "that the graph of the equation always passes through the origin "
                  "(x = 0, y = 0).");
    case 4:
        return tr("In this form of the quadratic equation, the value of the 'b' coefficient is "
                  "zero.  If 'a' and 'c' have different signs (for example, a = 1 and c = −4), the "
                  "roots are equal and opposite.  Try setting a = 1, b = 0 and c = −4 or any other "
                  "negative value to demonstrate this type.  If the signs of 'a' and 'c' are the "
                  "same, the roots will be imaginary only (no real part).  To demonstrate this, "
                  "set a = 1, b = 0 and c = 2 or any other positive value.");
    case 5:
        return tr("This is the simplest of all the quadratic types.  'b' and 'c' are both zero and "
                  "there is always a double root at 0.  Set 'b' and 'c' to zero and change the "
                  "value of 'a'.  Note that the plot always passes through the origin (0, 0) and "
                  "is symmetrical about the 'y' axis.");
    case 6:
        return tr("This is not really a quadratic equation, because there is no x-squared value.  "
                  "If 'a' is set to zero, the plot is a straight line; however you might find this "
                  "useful in reviewing line graphs for line equations of the form y = b·x + c, "
                  "where b is the slope and c the y-intercept.");
    case 7:
        return tr("This is the standard form of a quadratic equation (ax² + bx + c).  Use the "
                  "scroll bars below to set the values of the coefficients of the quadratic "
                  "equation.  Set the increment by selecting either 0.1, 1 or 10.  Coefficients "
                  "can also be changed directly by clicking on the coefficient and editing value.  "
                  "Zoom 'In' or 'Out' using the 'Zoom' Control.");
    case 8:
        return tr("The roots of a quadratic equation are those values of x that, when substituted "
                  "in the quadratic equation, will make y = 0.  The roots can be real or complex, "
                  "meaning that they have an imaginary part and may also have a real part.  "
                  "Imaginary in this context means a real number multiplied by 'i', with i² = −1.  "
                  "For example, when the values of the coefficients a, b, and c all = 1, as they "
                  "are when you first start the program, you can see that the roots are complex "
                  "(x1 = −0.50 + 0.87i, x2 = −0.50 − 0.87i).  The equation above can be used to "
                  "calculate the roots.");
    case 9:
        return tr("The factors of a quadratic equation are the expressions in the form "
                  "(x − x1)⁠(x − x2) that, when multiplied together, give "
                  "x² + (b/⁠a)x + c/⁠a; multiplied by a, as in the factored form "
                  "a(x − x1)⁠(x − x2) below, they give the quadratic equation "
                  "ax² + bx + c.");
    case 10:
        return tr("This is the graph of the equation below.  The vertical axis is the 'y' value "
                  "(dependent variable) and the horizontal axis is the 'x' value (independent "
                  "variable).  As you change the 'a,' 'b' and 'c' coefficients in the equation "
                  "using the scroll controls, the graph will change to plot the new values.  If "
                  "you wish, you can change the increment (the amount by which the coefficients "
                  "change) to 0.1, 1 or 10.  You can also 'zoom' in or out to get a better view of "
                  "the plot.  The real roots of the equation are where the graph crosses or "
                  "touches the x-axis (y = 0).  If the graph is a parabola that never meets the "
                  "x-axis, the roots are complex.");
    default:
        return {};
    }
}

namespace {

// What a screen reader is told about the controls beyond what they show: names for the
// controls whose caption does not say what they are, descriptions for the results and the
// highlighted items. Captions, box texts and root texts are read as they stand.
const Caption accessibleTexts[] = {
    { "txtA", QT_TRANSLATE_NOOP("ExplorerWindow", "coefficient a") },
    { "txtB", QT_TRANSLATE_NOOP("ExplorerWindow", "coefficient b") },
    { "txtC", QT_TRANSLATE_NOOP("ExplorerWindow", "coefficient c") },
    { "sclA", QT_TRANSLATE_NOOP("ExplorerWindow", "coefficient a") },
    { "sclB", QT_TRANSLATE_NOOP("ExplorerWindow", "coefficient b") },
    { "sclC", QT_TRANSLATE_NOOP("ExplorerWindow", "coefficient c") },
    // The coefficient a scroll bar sets and its arrow step: "a = 1; step 1".
    { "scrollBarState", QT_TRANSLATE_NOOP("ExplorerWindow", "%1 = %2; step %3") },
    { "btnZoomIn", QT_TRANSLATE_NOOP("ExplorerWindow", "Zoom in") },
    { "btnZoomOut", QT_TRANSLATE_NOOP("ExplorerWindow", "Zoom out") },
    { "lblXP", QT_TRANSLATE_NOOP("ExplorerWindow", "first root") },
    { "lblXN", QT_TRANSLATE_NOOP("ExplorerWindow", "second root") },
    { "lblFctr", QT_TRANSLATE_NOOP("ExplorerWindow", "factored form") },
    // The highlighted captions, as the graph after its summary.
    { "highlighted",
        QT_TRANSLATE_NOOP("ExplorerWindow", "Click or press Space for an explanation.") },
    { "picPlot", QT_TRANSLATE_NOOP("ExplorerWindow", "Graph") },
    // Follows the graph's summary in its description.
    { "picPlotHint",
        QT_TRANSLATE_NOOP("ExplorerWindow", "Click or press Space for an explanation.") },
    // The graph's description while the keys move its trace: "Trace: vertex (-0.50, 0.75)".
    { "traceState", QT_TRANSLATE_NOOP("ExplorerWindow", "Trace: %1") },
    { "txtHelp", QT_TRANSLATE_NOOP("ExplorerWindow", "Explanation") },
    { "picshdw", QT_TRANSLATE_NOOP("ExplorerWindow", "Shadow of the explanation") },
    { "picRoots",
        QT_TRANSLATE_NOOP("ExplorerWindow",
            "Quadratic formula: x equals minus b plus or minus the square root of b squared "
            "minus 4ac, all over 2a") },
    { "picRootsHint",
        QT_TRANSLATE_NOOP("ExplorerWindow", "Click or press Space to close the explanation.") },
    // Announced when an explanation is hidden, with where the keyboard focus is then.
    { "explanationClosed", QT_TRANSLATE_NOOP("ExplorerWindow", "Explanation closed.") },
    { "explanationClosedFocus",
        QT_TRANSLATE_NOOP("ExplorerWindow", "Explanation closed. Focus on %1.") },
};

} // namespace

QString ExplorerWindow::accessibleText(const char *key)
{
    for (const Caption &text : accessibleTexts) {
        if (std::strcmp(text.control, key) == 0)
            return tr(text.text);
    }
    return {};
}
