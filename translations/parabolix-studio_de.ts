<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Parabolix Studio</source>
        <translation>Über Parabolix Studio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Parabolix Studio Version %1</source>
        <translation>Parabolix Studio Version %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it on a desktop, or without one with QT_QPA_PLATFORM=offscreen or as: xvfb-run -a %2
</source>
        <translation>%1: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starten Sie das Programm auf einem Desktop, oder ohne einen mit QT_QPA_PLATFORM=offscreen oder so: xvfb-run -a %2
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [Qt options]
Parabolix Studio %2: explore the quadratic equation y = a·x² + b·x + c
with its graph, its roots and its factored form.

The help window lists the topics of the file pxhelp in the current folder.

Options:
  -h, --help            Displays this help.
  -v, --version         Displays version information.
  --installed-topics    Starts in the folder of the help topics installed with
                        the program, in the language of its windows, so that the
                        help window lists them (the desktop menu starts it so).
  --coefficients A,B,C  Starts with the graph of y = A·x² + B·x + C instead of
                        y = x² + x + 1, such as 1,-3,2.
  --zoom FACTOR         Shows the graph FACTOR times as large as at the start, a
                        power of two: 2 (one click on In) shows x and y from -5
                        to 5, 0.5 (one click on Out) from -20 to 20.
  --show MARKS          Marks on the graph, separated by commas: vertex (with
                        the axis of symmetry), roots, intercept (y-intercept).
  --export FILE         Writes the graph with its equation beneath into FILE and
                        ends, without a window or a display: an SVG, PDF or PNG
                        picture, as the name ends in .svg, .pdf or .png.
  --dpi N               A PNG picture&apos;s resolution, %3 to %4 dots per inch;
                        %5 unless given, %6 is pixel for pixel as on screen.

A graph for a worksheet:
  %1 --coefficients 1,-3,2 --zoom 2 --show vertex,roots --export graph.svg

Exit status: 0 when done, 1 when the picture could not be written, 2 for a wrong
option or value, which is named on standard error; no file is written then.

Qt&apos;s own options, such as -platform, -style and -reverse, are passed to Qt.
</source>
        <translation>Aufruf: %1 [Optionen] [Qt-Optionen]
Parabolix Studio %2: die quadratische Gleichung y = a·x² + b·x + c erkunden,
mit ihrem Graphen, ihren Lösungen und ihren Linearfaktoren.

Das Hilfefenster zeigt die Themen der Datei pxhelp im aktuellen Ordner.

Optionen:
  -h, --help            Zeigt diese Hilfe an.
  -v, --version         Zeigt die Versionsinformationen an.
  --installed-topics    Startet im Ordner der mit dem Programm installierten
                        Hilfethemen in der Sprache seiner Fenster, sodass das
                        Hilfefenster sie zeigt (so startet es das Menü des
                        Desktops).
  --coefficients A,B,C  Startet mit dem Graphen von y = A·x² + B·x + C statt
                        y = x² + x + 1, etwa 1,-3,2.
  --zoom FAKTOR         Zeigt den Graphen FAKTOR-mal so groß wie beim Start, als
                        Zweierpotenz: 2 (ein Klick auf Größer) zeigt x und y
                        von -5 bis 5, 0.5 (ein Klick auf Kleiner) von -20 bis 20.
  --show MARKEN         Markierungen im Graphen, durch Kommas getrennt: vertex
                        (Scheitelpunkt mit Symmetrieachse), roots (Nullstellen),
                        intercept (y-Achsenabschnitt).
  --export DATEI        Schreibt den Graphen mit seiner Gleichung darunter in
                        DATEI und endet, ohne Fenster und Anzeige: ein SVG-,
                        PDF- oder PNG-Bild, je nachdem, ob der Name auf .svg,
                        .pdf oder .png endet.
  --dpi N               Die Auflösung eines PNG-Bildes, %3 bis %4 Punkte pro
                        Zoll; ohne Angabe %5, %6 ist Pixel für Pixel wie am
                        Bildschirm.

Ein Graph für ein Arbeitsblatt:
  %1 --coefficients 1,-3,2 --zoom 2 --show vertex,roots --export graph.svg

Rückgabewert: 0, wenn erledigt; 1, wenn das Bild nicht geschrieben werden
konnte; 2 bei einer falschen Option oder einem falschen Wert, die auf der
Standardfehlerausgabe genannt werden; dann wird keine Datei geschrieben.

Qts eigene Optionen wie -platform, -style und -reverse werden an Qt weitergegeben.
</translation>
    </message>
    <message>
        <source>%1: %2 needs a value; %1 --help lists the options
</source>
        <translation>%1: %2 braucht einen Wert; %1 --help zeigt die Optionen
</translation>
    </message>
    <message>
        <source>%1: --coefficients takes the three numbers a,b,c, such as 1,-3,2, not &apos;%2&apos;
</source>
        <translation>%1: --coefficients nimmt die drei Zahlen a,b,c, etwa 1,-3,2, nicht „%2“
</translation>
    </message>
    <message>
        <source>%1: --zoom takes a power of two, such as 2 (twice as large) or 0.5 (half as large), not &apos;%2&apos;
</source>
        <translation>%1: --zoom nimmt eine Zweierpotenz, etwa 2 (doppelt so groß) oder 0.5 (halb so groß), nicht „%2“
</translation>
    </message>
    <message>
        <source>%1: --show takes vertex, roots and intercept, separated by commas, not &apos;%2&apos;
</source>
        <translation>%1: --show nimmt vertex, roots und intercept, durch Kommas getrennt, nicht „%2“
</translation>
    </message>
    <message>
        <source>%1: --dpi takes a whole number from %3 to %4, not &apos;%2&apos;
</source>
        <translation>%1: --dpi nimmt eine ganze Zahl von %3 bis %4, nicht „%2“
</translation>
    </message>
    <message>
        <source>%1: --dpi is the resolution of a picture that --export writes
</source>
        <translation>%1: --dpi ist die Auflösung eines Bildes, das --export schreibt
</translation>
    </message>
    <message>
        <source>%1: --export takes a file name ending in .svg, .pdf or .png, not &apos;%2&apos;
</source>
        <translation>%1: --export nimmt einen Dateinamen, der auf .svg, .pdf oder .png endet, nicht „%2“
</translation>
    </message>
    <message>
        <source>%1: cannot write &apos;%2&apos;: there is no folder %3
</source>
        <translation>%1: „%2“ kann nicht geschrieben werden: Es gibt keinen Ordner %3
</translation>
    </message>
    <message>
        <source>%1: cannot write &apos;%2&apos;: it is a folder
</source>
        <translation>%1: „%2“ kann nicht geschrieben werden: Das ist ein Ordner
</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; with --export only the options of %1 --help are taken
</source>
        <translation>%1: unbekannte Option „%2“; mit --export gelten nur die Optionen von %1 --help
</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>About Parabolix Studio</source>
        <translation>Über Parabolix Studio</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>y =</source>
        <translation>y =</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0.1</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Forms of Quadratic Equations</source>
        <translation>Formen quadratischer Gleichungen</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktorisierte Form</translation>
    </message>
    <message>
        <source>+y</source>
        <translation>+y</translation>
    </message>
    <message>
        <source>-y</source>
        <translation>-y</translation>
    </message>
    <message>
        <source> -x</source>
        <translation> -x</translation>
    </message>
    <message>
        <source> +x</source>
        <translation> +x</translation>
    </message>
    <message>
        <source>Welcome to Parabolix Studio, the interactive program that visually demonstrates the theory of quadratic equations.  Change the coefficients of the general quadratic equation and the graph plots the new values.  Roots and factors of the equation are automatically calculated. </source>
        <translation>Willkommen bei Parabolix Studio, dem interaktiven Programm, das die Theorie der quadratischen Gleichungen anschaulich macht.  Ändern Sie die Koeffizienten der allgemeinen Gleichung, und der Graph zeigt die neuen Werte.  Lösungen und faktorisierte Form werden automatisch berechnet. </translation>
    </message>
    <message>
        <source>For help in understanding the operation of this program, click on any  highlighted  text or on the graph.  A text box with scroll bars will appear.  When finished, just click the text box or click another area of interest.</source>
        <translation>Eine Erklärung erhalten Sie mit einem Klick auf einen  hervorgehobenen  Text oder auf den Graphen.  Es erscheint ein Textfeld mit Bildlaufleiste.  Ein Klick in das Textfeld schließt es; ein Klick auf einen anderen hervorgehobenen Text zeigt dessen Erklärung.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Parabolix Studio</source>
        <translation>Parabolix Studio</translation>
    </message>
    <message>
        <source> y = a.x² + b.x + c</source>
        <translation> y = a·x² + b·x + c</translation>
    </message>
    <message>
        <source> y = a.x² + b.x</source>
        <translation> y = a·x² + b·x</translation>
    </message>
    <message>
        <source> y = a.x² + c</source>
        <translation> y = a·x² + c</translation>
    </message>
    <message>
        <source> y = a.x²</source>
        <translation> y = a·x²</translation>
    </message>
    <message>
        <source> y = b.x + c</source>
        <translation> y = b·x + c</translation>
    </message>
    <message>
        <source>x ²</source>
        <translation>x ²</translation>
    </message>
    <message>
        <source>1 Unit/Division</source>
        <translation>1 Einheit/Strich</translation>
    </message>
    <message>
        <source>Parabolix</source>
        <translation>Parabolix</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Quadratic equations can take several forms,  depending on whether any of the &apos;a,&apos; &apos;b,&apos; or &apos;c&apos; coefficients are zero.  For detailed descriptions of these types, click on the equations below.</source>
        <translation>Quadratische Gleichungen können verschiedene Formen haben,  je nachdem, ob einer der Koeffizienten a, b oder c null ist.  Eine ausführliche Beschreibung dieser Formen erhalten Sie mit einem Klick auf die Gleichungen darunter.</translation>
    </message>
    <message>
        <source>The &apos;a,&apos; &apos;b,&apos; and &apos;c&apos; coefficients are all non-zero for this form of the quadratic equation.  The roots can have real or imaginary parts or both, depending on the value of b²&#xa0;−&#xa0;4ac.  If the value is positive or zero, the roots have only real parts; if the value is negative, the roots have imaginary parts.  When the program first starts up, a=1, b=1 and c=1.  Note that the roots are complex, with real and imaginary parts.  Now try changing the value of &apos;b&apos; by scrolling to the value 3.  The roots are now real numbers.</source>
        <translation>Bei dieser Form der quadratischen Gleichung sind die Koeffizienten a, b und c alle von null verschieden.  Die Lösungen können einen Realteil, einen Imaginärteil oder beides haben, je nach dem Wert der Diskriminante b²&#xa0;−&#xa0;4ac.  Ist sie positiv oder null, haben die Lösungen nur einen Realteil; ist sie negativ, haben sie einen Imaginärteil.  Beim Programmstart ist a=1, b=1 und c=1.  Die Lösungen sind dann komplex, mit Real- und Imaginärteil.  Stellen Sie nun b mit der Bildlaufleiste auf den Wert 3.  Jetzt sind die Lösungen reelle Zahlen.</translation>
    </message>
    <message>
        <source>For this quadratic type, c&#xa0;=&#xa0;0.  Set the value of &apos;c&apos; in the equation to 0 and try changing the value of &apos;b.&apos;  Note that one root is always zero.  Note also that the graph of the equation always passes through the origin (x&#xa0;=&#xa0;0,&#xa0;y&#xa0;=&#xa0;0).</source>
        <translation>Bei dieser Form ist c&#xa0;=&#xa0;0.  Setzen Sie c in der Gleichung auf 0 und verändern Sie den Wert von b.  Eine der Nullstellen ist immer null.  Außerdem geht der Graph der Gleichung immer durch den Ursprung (x&#xa0;=&#xa0;0,&#xa0;y&#xa0;=&#xa0;0).</translation>
    </message>
    <message>
        <source>In this form of the quadratic equation, the value of the &apos;b&apos; coefficient is zero.  If &apos;a&apos; and &apos;c&apos; have different signs (for example, a&#xa0;=&#xa0;1 and c&#xa0;=&#xa0;−4), the roots are equal and opposite.  Try setting a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 and c&#xa0;=&#xa0;−4 or any other negative value to demonstrate this type.  If the signs of &apos;a&apos; and &apos;c&apos; are the same, the roots will be imaginary only (no real part).  To demonstrate this, set a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 and c&#xa0;=&#xa0;2 or any other positive value.</source>
        <translation>Bei dieser Form der quadratischen Gleichung ist der Koeffizient b null.  Haben a und c verschiedene Vorzeichen (zum Beispiel a&#xa0;=&#xa0;1 und c&#xa0;=&#xa0;−4), so sind die Nullstellen Gegenzahlen: gleicher Betrag, entgegengesetztes Vorzeichen.  Stellen Sie zum Ausprobieren a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 und c&#xa0;=&#xa0;−4 oder einen anderen negativen Wert ein.  Haben a und c dasselbe Vorzeichen, so sind die Lösungen rein imaginär (ohne Realteil).  Stellen Sie dazu a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 und c&#xa0;=&#xa0;2 oder einen anderen positiven Wert ein.</translation>
    </message>
    <message>
        <source>This is the simplest of all the quadratic types.  &apos;b&apos; and &apos;c&apos; are both zero and there is always a double root at 0.  Set &apos;b&apos; and &apos;c&apos; to zero and change the value of &apos;a&apos;.  Note that the plot always passes through the origin (0,&#xa0;0) and is symmetrical about the &apos;y&apos; axis.</source>
        <translation>Dies ist die einfachste Form der quadratischen Gleichung.  b und c sind beide null, und x&#xa0;=&#xa0;0 ist immer doppelte Nullstelle.  Setzen Sie b und c auf null und verändern Sie den Wert von a.  Die Parabel geht immer durch den Ursprung (0&#xa0;|⁠&#xa0;0) und ist symmetrisch zur y-Achse.</translation>
    </message>
    <message>
        <source>This is not really a quadratic equation, because there is no x-squared value.  If &apos;a&apos; is set to zero, the plot is a straight line; however you might find this useful in reviewing line graphs for line equations of the form y&#xa0;=&#xa0;b·x&#xa0;+&#xa0;c, where b is the slope and c the y-intercept.</source>
        <translation>Dies ist eigentlich keine quadratische Gleichung, denn es fehlt das Glied mit x².  Ist a auf null gesetzt, so ist der Graph eine Gerade; damit lassen sich Geradengleichungen der Form y&#xa0;=&#xa0;b·x&#xa0;+&#xa0;c wiederholen: b ist die Steigung, c der y-Achsenabschnitt.</translation>
    </message>
    <message>
        <source>This is the standard form of a quadratic equation (ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c).  Use the scroll bars below to set the values of the coefficients of the quadratic equation.  Set the increment by selecting either 0.1, 1 or 10.  Coefficients can also be changed directly by clicking on the coefficient and editing value.  Zoom &apos;In&apos; or &apos;Out&apos; using the &apos;Zoom&apos; Control.</source>
        <translation>Dies ist die allgemeine Form einer quadratischen Gleichung (ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c).  Mit den Bildlaufleisten darunter stellen Sie die Koeffizienten der Gleichung ein.  Die Schrittweite wählen Sie mit 0.1, 1 oder 10.  Die Koeffizienten lassen sich auch direkt ändern: in das Feld des Koeffizienten klicken und den Wert bearbeiten.  Dezimalzahlen können Sie mit Punkt oder Komma eingeben: 0.5 und 0,5 bedeuten beide ein Halb, und das Programm zeigt die Zahl mit Punkt.  Mit „Größer“ und „Kleiner“ neben „Zoom“ vergrößern oder verkleinern Sie die Ansicht.</translation>
    </message>
    <message>
        <source>The roots of a quadratic equation are those values of x that, when substituted in the quadratic equation, will make y&#xa0;=&#xa0;0.  The roots can be real or complex, meaning that they have an imaginary part and may also have a real part.  Imaginary in this context means a real number multiplied by &apos;i&apos;, with i²&#xa0;=&#xa0;−1.  For example, when the values of the coefficients a, b, and c all&#xa0;=&#xa0;1, as they are when you first start the program, you can see that the roots are complex (x1&#xa0;=&#xa0;−0.50&#xa0;+&#xa0;0.87i, x2&#xa0;=&#xa0;−0.50&#xa0;−&#xa0;0.87i).  The equation above can be used to calculate the roots.</source>
        <translation>Die Lösungen der quadratischen Gleichung sind die Werte von x, die, in die Gleichung eingesetzt, y&#xa0;=&#xa0;0 ergeben.  Die Lösungen können reell oder komplex sein; komplex heißt, dass sie einen Imaginärteil haben, zu dem auch ein Realteil kommen kann.  Imaginär bedeutet hier: eine reelle Zahl mal i, der Zahl mit i²&#xa0;=&#xa0;−1.  Sind zum Beispiel die Koeffizienten a, b und c alle gleich 1, wie beim Programmstart, so sind die Lösungen komplex (x1&#xa0;=&#xa0;−0.50&#xa0;+&#xa0;0.87i, x2&#xa0;=&#xa0;−0.50&#xa0;−&#xa0;0.87i).  Mit der Lösungsformel oben lassen sich die Lösungen berechnen.</translation>
    </message>
    <message>
        <source>The factors of a quadratic equation are the expressions in the form (x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2) that, when multiplied together, give x²&#xa0;+&#xa0;(b/⁠a)x&#xa0;+&#xa0;c/⁠a; multiplied by a, as in the factored form a(x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2) below, they give the quadratic equation ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c.</source>
        <translation>Die faktorisierte Form einer quadratischen Gleichung ist a(x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2), mit den Lösungen x1 und x2.  Das Produkt (x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2) ergibt die Normalform x²&#xa0;+&#xa0;(b/⁠a)x&#xa0;+&#xa0;c/⁠a, mal a ergibt es ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c.</translation>
    </message>
    <message>
        <source>This is the graph of the equation below.  The vertical axis is the &apos;y&apos; value (dependent variable) and the horizontal axis is the &apos;x&apos; value (independent variable).  As you change the &apos;a,&apos; &apos;b&apos; and &apos;c&apos; coefficients in the equation using the scroll controls, the graph will change to plot the new values.  If you wish, you can change the increment (the amount by which the coefficients change) to 0.1, 1 or 10.  You can also &apos;zoom&apos; in or out to get a better view of the plot.  The real roots of the equation are where the graph crosses or touches the x-axis (y&#xa0;=&#xa0;0).  If the graph is a parabola that never meets the x-axis, the roots are complex.</source>
        <translation>Dies ist der Graph der Gleichung darunter.  Die senkrechte Achse zeigt den Wert y (abhängige Variable), die waagerechte Achse den Wert x (unabhängige Variable).  Wenn Sie die Koeffizienten a, b und c der Gleichung mit den Bildlaufleisten ändern, wird der Graph neu gezeichnet.  Die Schrittweite (der Betrag, um den sich die Koeffizienten ändern) können Sie auf 0.1, 1 oder 10 stellen.  Mit dem Zoom vergrößern oder verkleinern Sie die Ansicht.  Die Nullstellen sind die x-Werte, an denen der Graph die x-Achse schneidet oder berührt (y&#xa0;=&#xa0;0).  Hat die Parabel keinen Punkt mit der x-Achse gemeinsam, so hat die Gleichung komplexe Lösungen.</translation>
    </message>
    <message>
        <source>coefficient a</source>
        <translation>Koeffizient a</translation>
    </message>
    <message>
        <source>coefficient b</source>
        <translation>Koeffizient b</translation>
    </message>
    <message>
        <source>coefficient c</source>
        <translation>Koeffizient c</translation>
    </message>
    <message>
        <source>%1 = %2; step %3</source>
        <translation>%1 = %2; Schrittweite %3</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Hineinzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Herauszoomen</translation>
    </message>
    <message>
        <source>first root</source>
        <translation>erste Lösung</translation>
    </message>
    <message>
        <source>second root</source>
        <translation>zweite Lösung</translation>
    </message>
    <message>
        <source>factored form</source>
        <translation>faktorisierte Form</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Click or press Space for an explanation.</source>
        <translation>Für eine Erklärung klicken oder die Leertaste drücken.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Shadow of the explanation</source>
        <translation>Schatten der Erklärung</translation>
    </message>
    <message>
        <source>Quadratic formula: x equals minus b plus or minus the square root of b squared minus 4ac, all over 2a</source>
        <translation>Lösungsformel: x gleich minus b plus oder minus die Wurzel aus b Quadrat minus 4ac, das Ganze geteilt durch 2a</translation>
    </message>
    <message>
        <source>Click or press Space to close the explanation.</source>
        <translation>Zum Schließen der Erklärung klicken oder die Leertaste drücken.</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>Spur: %1</translation>
    </message>
    <message>
        <source>Explanation closed.</source>
        <translation>Erklärung geschlossen.</translation>
    </message>
    <message>
        <source>Explanation closed. Focus on %1.</source>
        <translation>Erklärung geschlossen. Fokus auf %1.</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Graph speichern unter</translation>
    </message>
    <message>
        <source>Resolution of the PNG image in dots per inch (%1 is pixel for pixel as on the screen, %2 suits a printed page):</source>
        <translation>Auflösung des PNG-Bildes in Punkten pro Zoll (%1 ist Pixel für Pixel wie am Bildschirm, %2 eignet sich für eine gedruckte Seite):</translation>
    </message>
</context>
<context>
    <name>GraphMarks</name>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>vertex</source>
        <translation>Scheitelpunkt</translation>
    </message>
    <message>
        <source>root</source>
        <translation>Nullstelle</translation>
    </message>
    <message>
        <source>y-intercept</source>
        <translation>y-Achsenabschnitt</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Markiert: %1.</translation>
    </message>
    <message>
        <source>axis of symmetry %1</source>
        <translation>Symmetrieachse %1</translation>
    </message>
    <message>
        <source>roots %1 and %2</source>
        <translation>Nullstellen %1 und %2</translation>
    </message>
    <message>
        <source>no real roots</source>
        <translation>keine reellen Nullstellen</translation>
    </message>
    <message>
        <source>kept curve %1</source>
        <translation>behaltene Kurve %1</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <extracomment>A point&apos;s coordinates, x and y, written as the language writes a pair of numbers.</extracomment>
        <translation>(%1 | %2)</translation>
    </message>
</context>
<context>
    <name>GraphMenu</name>
    <message>
        <source>Vertex and axis of symmetry</source>
        <translation>Scheitelpunkt und Symmetrieachse</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Nullstellen</translation>
    </message>
    <message>
        <source>y-intercept</source>
        <translation>y-Achsenabschnitt</translation>
    </message>
    <message>
        <source>Keep this curve</source>
        <translation>Diese Kurve behalten</translation>
    </message>
    <message>
        <source>Copy graph</source>
        <translation>Graph kopieren</translation>
    </message>
    <message>
        <source>Save graph as…</source>
        <translation>Graph speichern unter…</translation>
    </message>
    <message>
        <source>Clear the kept curve (%1)</source>
        <extracomment>%1 is the kept curve&apos;s equation, &quot;y = x² + x + 1&quot;</extracomment>
        <translation>Behaltene Kurve entfernen (%1)</translation>
    </message>
    <message>
        <source>Clear the kept curve</source>
        <translation>Behaltene Kurve entfernen</translation>
    </message>
</context>
<context>
    <name>GraphPicture</name>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The graph was not saved as %1: a picture&apos;s name must end in .svg, .pdf or .png.</source>
        <translation>Der Graph wurde nicht als %1 gespeichert: Der Name eines Bildes muss auf .svg, .pdf oder .png enden.</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1 (%2), and any earlier file of that name is unchanged.</source>
        <translation>Der Graph konnte nicht als %1 gespeichert werden (%2), und eine frühere Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>das Bild konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>GraphSummary</name>
    <message>
        <source>Graph of %1: %2; %3</source>
        <translation>Graph von %1: %2; %3</translation>
    </message>
    <message>
        <source>Graph of an equation whose coefficients are too large to describe; %1</source>
        <translation>Graph einer Gleichung, deren Koeffizienten zu groß sind, um ihn zu beschreiben; %1</translation>
    </message>
    <message>
        <source>visible range %1 to %2</source>
        <translation>sichtbarer Bereich %1 bis %2</translation>
    </message>
    <message>
        <source>it lies outside the visible range %1 to %2</source>
        <translation>er liegt außerhalb des sichtbaren Bereichs %1 bis %2</translation>
    </message>
    <message>
        <source>opens upward</source>
        <translation>nach oben geöffnet</translation>
    </message>
    <message>
        <source>opens downward</source>
        <translation>nach unten geöffnet</translation>
    </message>
    <message>
        <source>a straight line of slope %1</source>
        <translation>eine Gerade mit der Steigung %1</translation>
    </message>
    <message>
        <source>a horizontal line</source>
        <translation>eine waagerechte Gerade</translation>
    </message>
    <message>
        <source>vertex at (%1, %2)</source>
        <translation>Scheitelpunkt bei (%1 | %2)</translation>
    </message>
    <message>
        <source>vertex too far out to name</source>
        <translation>Scheitelpunkt zu weit außerhalb, um ihn anzugeben</translation>
    </message>
    <message>
        <source>crosses the x axis at %1 and %2</source>
        <translation>schneidet die x-Achse bei %1 und %2</translation>
    </message>
    <message>
        <source>crosses the x axis at %1</source>
        <translation>schneidet die x-Achse bei %1</translation>
    </message>
    <message>
        <source>touches the x axis at %1</source>
        <translation>berührt die x-Achse bei %1</translation>
    </message>
    <message>
        <source>does not cross the x axis</source>
        <translation>schneidet die x-Achse nicht</translation>
    </message>
    <message>
        <source>lies on the x axis</source>
        <translation>liegt auf der x-Achse</translation>
    </message>
    <message>
        <source>meets the x axis too far out to name</source>
        <translation>trifft die x-Achse zu weit außerhalb, um die Stelle anzugeben</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
%2.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
a folder of that name is in its place.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht gelesen werden:
An ihrer Stelle steht ein Ordner dieses Namens.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
it is not an ordinary file.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht gelesen werden:
Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
it is a link to a file that does not exist.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht gelesen werden:
Sie ist eine Verknüpfung auf eine Datei, die es nicht gibt.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read to its end:
%2.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht bis zum Ende gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; is missing and could not be created:
%2.</source>
        <translation>Die Hilfedatei „%1“ fehlt und konnte nicht angelegt werden:
%2.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select a help subject from the list at the left</source>
        <translation>Wählen Sie links in der Liste ein Hilfethema aus</translation>
    </message>
    <message>
        <source>Help subjects</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>There are no topics.</source>
        <translation>Es gibt keine Themen.</translation>
    </message>
</context>
<context>
    <name>InstalledTopics</name>
    <message>
        <source>%1: no help topics are installed in %2; the help window reads pxhelp in the current folder.
</source>
        <translation>%1: Im Ordner %2 sind keine Hilfethemen installiert; das Hilfefenster liest pxhelp im aktuellen Ordner.
</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The printer could not be started, so nothing was printed.</source>
        <translation>Der Drucker ließ sich nicht starten; es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The printer reported an error, so the page may not have been printed.</source>
        <translation>Der Drucker meldete einen Fehler; die Seite wurde vielleicht nicht gedruckt.</translation>
    </message>
    <message>
        <source>The page could not be written out, so it was not printed.</source>
        <translation>Die Seite konnte nicht geschrieben werden und wurde daher nicht gedruckt.</translation>
    </message>
    <message>
        <source>The print system did not answer, so the page may not have been printed.</source>
        <translation>Das Drucksystem antwortete nicht; die Seite wurde vielleicht nicht gedruckt.</translation>
    </message>
    <message>
        <source>The printer refused the page: %1</source>
        <translation>Der Drucker hat die Seite abgelehnt: %1</translation>
    </message>
    <message>
        <source>no reason given.</source>
        <translation>ohne Angabe eines Grundes.</translation>
    </message>
    <message>
        <source>There is no default printer, so the window was not printed.</source>
        <translation>Es ist kein Standarddrucker eingerichtet; das Fenster wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the page, so it was not printed.</source>
        <translation>Für die Seite ließ sich kein temporärer Ordner anlegen; sie wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The print system is not running, so the window was not printed.</source>
        <translation>Das Drucksystem läuft nicht; das Fenster wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The print system did not answer, so the window was not printed.</source>
        <translation>Das Drucksystem antwortete nicht; das Fenster wurde nicht gedruckt.</translation>
    </message>
</context>
<context>
    <name>RootsAndFactors</name>
    <message>
        <source>x1 = too large</source>
        <translation>x1 = zu groß</translation>
    </message>
    <message>
        <source>x2 = too large</source>
        <translation>x2 = zu groß</translation>
    </message>
    <message>
        <source>Too large to factor</source>
        <translation>Zu groß zum Faktorisieren</translation>
    </message>
</context>
<context>
    <name>SpokenMath</name>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>plus minus</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>over</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>open bracket</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>close bracket</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>times 10 to the power %1</source>
        <translation>mal 10 hoch %1</translation>
    </message>
    <message>
        <source>factors %1</source>
        <translation>Faktoren %1</translation>
    </message>
</context>
</TS>
