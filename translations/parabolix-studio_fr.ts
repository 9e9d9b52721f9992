<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Parabolix Studio</source>
        <translation>À propos de Parabolix Studio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Parabolix Studio Version %1</source>
        <translation>Parabolix Studio version %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it on a desktop, or without one with QT_QPA_PLATFORM=offscreen or as: xvfb-run -a %2
</source>
        <translation>%1&#xa0;: pas d’affichage (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)&#xa0;; lancez le programme sur un bureau, ou sans bureau avec QT_QPA_PLATFORM=offscreen ou ainsi&#xa0;: xvfb-run -a %2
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
        <translation>Utilisation&#xa0;: %1 [options] [options de Qt]
Parabolix Studio %2&#xa0;: explorer l’équation du second degré y = a·x² + b·x + c
avec sa courbe, ses racines et sa forme factorisée.

La fenêtre d’aide affiche les sujets du fichier pxhelp du dossier courant.

Options&#xa0;:
  -h, --help            Affiche cette aide.
  -v, --version         Affiche la version.
  --installed-topics    Démarre dans le dossier des sujets d’aide installés avec
                        le programme, dans la langue de ses fenêtres, pour que
                        la fenêtre d’aide les affiche (c’est ainsi que le lance
                        le menu du bureau).
  --coefficients A,B,C  Démarre avec la courbe de y = A·x² + B·x + C au lieu de
                        y = x² + x + 1, par exemple 1,-3,2.
  --zoom FACTEUR        Affiche la courbe FACTEUR fois plus grande qu’au départ,
                        une puissance de deux&#xa0;: 2 (un clic sur Avant) montre x
                        et y de -5 à 5, 0.5 (un clic sur Arrière) de -20 à 20.
  --show MARQUES        Marques sur la courbe, séparées par des virgules&#xa0;:
                        vertex (le sommet et l’axe de symétrie), roots (les
                        racines), intercept (l’ordonnée à l’origine).
  --export FICHIER      Écrit la courbe, avec son équation en dessous, dans
                        FICHIER et se termine, sans fenêtre ni écran&#xa0;: une image
                        SVG, PDF ou PNG selon que le nom finit par .svg, .pdf ou
                        .png.
  --dpi N               La résolution d’une image PNG, de %3 à %4 points par
                        pouce&#xa0;; %5 par défaut, %6 donne l’écran pixel pour
                        pixel.

Une courbe pour une fiche d’exercices&#xa0;:
  %1 --coefficients 1,-3,2 --zoom 2 --show vertex,roots --export graph.svg

Code de sortie&#xa0;: 0 si c’est fait, 1 si l’image n’a pas pu être écrite, 2 pour
une option ou une valeur erronée, nommée sur la sortie d’erreur&#xa0;; aucun fichier
n’est alors écrit.

Les options propres à Qt, comme -platform, -style et -reverse, sont transmises à Qt.
</translation>
    </message>
    <message>
        <source>%1: %2 needs a value; %1 --help lists the options
</source>
        <translation>%1&#xa0;: %2 demande une valeur&#xa0;; %1 --help liste les options
</translation>
    </message>
    <message>
        <source>%1: --coefficients takes the three numbers a,b,c, such as 1,-3,2, not &apos;%2&apos;
</source>
        <translation>%1&#xa0;: --coefficients prend les trois nombres a,b,c, par exemple 1,-3,2, pas «&#xa0;%2&#xa0;»
</translation>
    </message>
    <message>
        <source>%1: --zoom takes a power of two, such as 2 (twice as large) or 0.5 (half as large), not &apos;%2&apos;
</source>
        <translation>%1&#xa0;: --zoom prend une puissance de deux, par exemple 2 (deux fois plus grand) ou 0.5 (deux fois plus petit), pas «&#xa0;%2&#xa0;»
</translation>
    </message>
    <message>
        <source>%1: --show takes vertex, roots and intercept, separated by commas, not &apos;%2&apos;
</source>
        <translation>%1&#xa0;: --show prend vertex, roots et intercept, séparés par des virgules, pas «&#xa0;%2&#xa0;»
</translation>
    </message>
    <message>
        <source>%1: --dpi takes a whole number from %3 to %4, not &apos;%2&apos;
</source>
        <translation>%1&#xa0;: --dpi prend un nombre entier de %3 à %4, pas «&#xa0;%2&#xa0;»
</translation>
    </message>
    <message>
        <source>%1: --dpi is the resolution of a picture that --export writes
</source>
        <translation>%1&#xa0;: --dpi est la résolution d’une image écrite par --export
</translation>
    </message>
    <message>
        <source>%1: --export takes a file name ending in .svg, .pdf or .png, not &apos;%2&apos;
</source>
        <translation>%1&#xa0;: --export prend un nom de fichier finissant par .svg, .pdf ou .png, pas «&#xa0;%2&#xa0;»
</translation>
    </message>
    <message>
        <source>%1: cannot write &apos;%2&apos;: there is no folder %3
</source>
        <translation>%1&#xa0;: impossible d’écrire «&#xa0;%2&#xa0;»&#xa0;: le dossier %3 n’existe pas
</translation>
    </message>
    <message>
        <source>%1: cannot write &apos;%2&apos;: it is a folder
</source>
        <translation>%1&#xa0;: impossible d’écrire «&#xa0;%2&#xa0;»&#xa0;: c’est un dossier
</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; with --export only the options of %1 --help are taken
</source>
        <translation>%1&#xa0;: option inconnue «&#xa0;%2&#xa0;»&#xa0;; avec --export, seules les options de %1 --help sont acceptées
</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Quitter l’application</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>About Parabolix Studio</source>
        <translation>À propos de Parabolix Studio</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Équation</translation>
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
        <translation>Pas</translation>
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
        <translation>Avant</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Forms of Quadratic Equations</source>
        <translation>Formes des équations du second degré</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Racines</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Forme factorisée</translation>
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
        <translation>Bienvenue dans Parabolix Studio, le programme interactif qui illustre la théorie des équations du second degré.  Modifiez les coefficients de l’équation générale&#xa0;: la courbe suit les nouvelles valeurs.  Les racines et la forme factorisée sont calculées automatiquement. </translation>
    </message>
    <message>
        <source>For help in understanding the operation of this program, click on any  highlighted  text or on the graph.  A text box with scroll bars will appear.  When finished, just click the text box or click another area of interest.</source>
        <translation>Pour comprendre le fonctionnement du programme, cliquez sur un  texte en surbrillance  ou sur la courbe.  Une zone de texte apparaît.  Pour la fermer, cliquez dedans&#xa0;; un clic sur un autre texte en surbrillance ouvre son explication.</translation>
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
        <translation>1 unité/division</translation>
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
        <translation>Les équations du second degré peuvent prendre plusieurs formes,  selon que l’un des coefficients a, b ou c est nul ou non.  Pour une description détaillée de chaque forme, cliquez sur les équations ci-dessous.</translation>
    </message>
    <message>
        <source>The &apos;a,&apos; &apos;b,&apos; and &apos;c&apos; coefficients are all non-zero for this form of the quadratic equation.  The roots can have real or imaginary parts or both, depending on the value of b²&#xa0;−&#xa0;4ac.  If the value is positive or zero, the roots have only real parts; if the value is negative, the roots have imaginary parts.  When the program first starts up, a=1, b=1 and c=1.  Note that the roots are complex, with real and imaginary parts.  Now try changing the value of &apos;b&apos; by scrolling to the value 3.  The roots are now real numbers.</source>
        <translation>Dans cette forme de l’équation du second degré, les coefficients a, b et c sont tous non nuls.  Les racines peuvent avoir une partie réelle, une partie imaginaire ou les deux, selon la valeur du discriminant b²&#xa0;−&#xa0;4ac.  S’il est positif ou nul, les racines sont réelles&#xa0;; s’il est négatif, elles ont une partie imaginaire.  Au démarrage du programme, a=1, b=1 et c=1.  Les racines sont alors complexes, avec une partie réelle et une partie imaginaire.  Faites maintenant défiler b jusqu’à la valeur 3.  Les racines sont désormais des nombres réels.</translation>
    </message>
    <message>
        <source>For this quadratic type, c&#xa0;=&#xa0;0.  Set the value of &apos;c&apos; in the equation to 0 and try changing the value of &apos;b.&apos;  Note that one root is always zero.  Note also that the graph of the equation always passes through the origin (x&#xa0;=&#xa0;0,&#xa0;y&#xa0;=&#xa0;0).</source>
        <translation>Dans cette forme, c&#xa0;=&#xa0;0.  Mettez c à 0 dans l’équation et faites varier b.  L’une des racines est toujours nulle.  La courbe de l’équation passe aussi toujours par l’origine (x&#xa0;=&#xa0;0,&#xa0;y&#xa0;=&#xa0;0).</translation>
    </message>
    <message>
        <source>In this form of the quadratic equation, the value of the &apos;b&apos; coefficient is zero.  If &apos;a&apos; and &apos;c&apos; have different signs (for example, a&#xa0;=&#xa0;1 and c&#xa0;=&#xa0;−4), the roots are equal and opposite.  Try setting a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 and c&#xa0;=&#xa0;−4 or any other negative value to demonstrate this type.  If the signs of &apos;a&apos; and &apos;c&apos; are the same, the roots will be imaginary only (no real part).  To demonstrate this, set a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 and c&#xa0;=&#xa0;2 or any other positive value.</source>
        <translation>Dans cette forme de l’équation du second degré, le coefficient b est nul.  Si a et c sont de signes contraires (par exemple a&#xa0;=&#xa0;1 et c&#xa0;=&#xa0;−4), les racines sont opposées.  Essayez a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 et c&#xa0;=&#xa0;−4, ou une autre valeur négative de c, pour le constater.  Si a et c sont de même signe, les racines sont imaginaires pures (sans partie réelle).  Pour le voir, choisissez a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 et c&#xa0;=&#xa0;2, ou une autre valeur positive de c.</translation>
    </message>
    <message>
        <source>This is the simplest of all the quadratic types.  &apos;b&apos; and &apos;c&apos; are both zero and there is always a double root at 0.  Set &apos;b&apos; and &apos;c&apos; to zero and change the value of &apos;a&apos;.  Note that the plot always passes through the origin (0,&#xa0;0) and is symmetrical about the &apos;y&apos; axis.</source>
        <translation>C’est la plus simple des formes du second degré.  b et c sont nuls tous les deux et 0 est toujours racine double.  Mettez b et c à zéro et faites varier a.  La parabole passe toujours par l’origine (0&#xa0;;&#xa0;0) et elle est symétrique par rapport à l’axe des ordonnées.</translation>
    </message>
    <message>
        <source>This is not really a quadratic equation, because there is no x-squared value.  If &apos;a&apos; is set to zero, the plot is a straight line; however you might find this useful in reviewing line graphs for line equations of the form y&#xa0;=&#xa0;b·x&#xa0;+&#xa0;c, where b is the slope and c the y-intercept.</source>
        <translation>Ce n’est pas vraiment une équation du second degré, car il n’y a pas de terme en x².  Si a vaut zéro, la courbe est une droite&#xa0;; cette forme permet toutefois de revoir les équations de droites de la forme y&#xa0;=&#xa0;mx&#xa0;+&#xa0;p (ici m&#xa0;=&#xa0;b et p&#xa0;=&#xa0;c).</translation>
    </message>
    <message>
        <source>This is the standard form of a quadratic equation (ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c).  Use the scroll bars below to set the values of the coefficients of the quadratic equation.  Set the increment by selecting either 0.1, 1 or 10.  Coefficients can also be changed directly by clicking on the coefficient and editing value.  Zoom &apos;In&apos; or &apos;Out&apos; using the &apos;Zoom&apos; Control.</source>
        <translation>C’est la forme développée d’une équation du second degré (ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c).  Les barres de défilement ci-dessous règlent les valeurs des coefficients.  Choisissez le pas parmi 0.1, 1 et 10.  On peut aussi modifier un coefficient directement en cliquant dessus et en changeant sa valeur.  Les nombres décimaux s’écrivent avec un point ou une virgule&#xa0;: 0.5 et 0,5 valent tous deux un demi, et le programme affiche le nombre avec un point.  Les boutons «&#xa0;Avant&#xa0;» et «&#xa0;Arrière&#xa0;», de part et d’autre de «&#xa0;Zoom&#xa0;», agrandissent ou réduisent la vue.</translation>
    </message>
    <message>
        <source>The roots of a quadratic equation are those values of x that, when substituted in the quadratic equation, will make y&#xa0;=&#xa0;0.  The roots can be real or complex, meaning that they have an imaginary part and may also have a real part.  Imaginary in this context means a real number multiplied by &apos;i&apos;, with i²&#xa0;=&#xa0;−1.  For example, when the values of the coefficients a, b, and c all&#xa0;=&#xa0;1, as they are when you first start the program, you can see that the roots are complex (x1&#xa0;=&#xa0;−0.50&#xa0;+&#xa0;0.87i, x2&#xa0;=&#xa0;−0.50&#xa0;−&#xa0;0.87i).  The equation above can be used to calculate the roots.</source>
        <translation>Les racines d’une équation du second degré sont les valeurs de x qui, substituées dans l’équation, donnent y&#xa0;=&#xa0;0.  Les racines peuvent être réelles ou complexes, c’est-à-dire avoir une partie imaginaire et éventuellement aussi une partie réelle.  Imaginaire signifie ici un nombre réel multiplié par i, le nombre tel que i²&#xa0;=&#xa0;−1.  Par exemple, quand les coefficients a, b et c valent tous 1, comme au démarrage du programme, les racines sont complexes (x1&#xa0;=&#xa0;−0.50&#xa0;+&#xa0;0.87i, x2&#xa0;=&#xa0;−0.50&#xa0;−&#xa0;0.87i).  La formule ci-dessus permet de calculer les racines.</translation>
    </message>
    <message>
        <source>The factors of a quadratic equation are the expressions in the form (x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2) that, when multiplied together, give x²&#xa0;+&#xa0;(b/⁠a)x&#xa0;+&#xa0;c/⁠a; multiplied by a, as in the factored form a(x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2) below, they give the quadratic equation ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c.</source>
        <translation>La forme factorisée du trinôme est a(x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2), où x1 et x2 sont les racines&#xa0;; le produit (x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2) vaut x²&#xa0;+&#xa0;(b/⁠a)x&#xa0;+&#xa0;c/⁠a, et a fois ce produit redonne ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c.</translation>
    </message>
    <message>
        <source>This is the graph of the equation below.  The vertical axis is the &apos;y&apos; value (dependent variable) and the horizontal axis is the &apos;x&apos; value (independent variable).  As you change the &apos;a,&apos; &apos;b&apos; and &apos;c&apos; coefficients in the equation using the scroll controls, the graph will change to plot the new values.  If you wish, you can change the increment (the amount by which the coefficients change) to 0.1, 1 or 10.  You can also &apos;zoom&apos; in or out to get a better view of the plot.  The real roots of the equation are where the graph crosses or touches the x-axis (y&#xa0;=&#xa0;0).  If the graph is a parabola that never meets the x-axis, the roots are complex.</source>
        <translation>Voici la courbe représentative de l’équation ci-dessous.  L’axe vertical porte la valeur y (variable dépendante) et l’axe horizontal la valeur x (variable indépendante).  Quand vous modifiez les coefficients a, b et c avec les barres de défilement, la courbe se redessine avec les nouvelles valeurs.  Vous pouvez régler le pas (la quantité dont varient les coefficients) sur 0.1, 1 ou 10.  Le zoom avant ou arrière permet de mieux voir la courbe.  Les racines réelles de l’équation sont les abscisses des points où la courbe coupe ou touche l’axe des abscisses (y&#xa0;=&#xa0;0).  Si la courbe est une parabole qui ne rencontre pas cet axe, les racines sont complexes.</translation>
    </message>
    <message>
        <source>coefficient a</source>
        <translation>coefficient a</translation>
    </message>
    <message>
        <source>coefficient b</source>
        <translation>coefficient b</translation>
    </message>
    <message>
        <source>coefficient c</source>
        <translation>coefficient c</translation>
    </message>
    <message>
        <source>%1 = %2; step %3</source>
        <translation>%1 = %2&#xa0;; pas %3</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>first root</source>
        <translation>première racine</translation>
    </message>
    <message>
        <source>second root</source>
        <translation>deuxième racine</translation>
    </message>
    <message>
        <source>factored form</source>
        <translation>forme factorisée</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Click or press Space for an explanation.</source>
        <translation>Cliquez ou appuyez sur Espace pour une explication.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Shadow of the explanation</source>
        <translation>Ombre de l’explication</translation>
    </message>
    <message>
        <source>Quadratic formula: x equals minus b plus or minus the square root of b squared minus 4ac, all over 2a</source>
        <translation>Formule des racines&#xa0;: x égale moins b plus ou moins la racine carrée de b au carré moins 4ac, le tout sur 2a</translation>
    </message>
    <message>
        <source>Click or press Space to close the explanation.</source>
        <translation>Cliquez ou appuyez sur Espace pour fermer l’explication.</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>Trace&#xa0;: %1</translation>
    </message>
    <message>
        <source>Explanation closed.</source>
        <translation>Explication fermée.</translation>
    </message>
    <message>
        <source>Explanation closed. Focus on %1.</source>
        <translation>Explication fermée. Focus sur %1.</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Enregistrer la courbe sous</translation>
    </message>
    <message>
        <source>Resolution of the PNG image in dots per inch (%1 is pixel for pixel as on the screen, %2 suits a printed page):</source>
        <translation>Résolution de l’image PNG en points par pouce (%1 donne l’écran pixel pour pixel, %2 convient à une page imprimée)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GraphMarks</name>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>vertex</source>
        <translation>sommet</translation>
    </message>
    <message>
        <source>root</source>
        <translation>racine</translation>
    </message>
    <message>
        <source>y-intercept</source>
        <translation>ordonnée à l’origine</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Marqués&#xa0;: %1.</translation>
    </message>
    <message>
        <source>axis of symmetry %1</source>
        <translation>axe de symétrie %1</translation>
    </message>
    <message>
        <source>roots %1 and %2</source>
        <translation>racines %1 et %2</translation>
    </message>
    <message>
        <source>no real roots</source>
        <translation>pas de racine réelle</translation>
    </message>
    <message>
        <source>kept curve %1</source>
        <translation>courbe gardée %1</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <extracomment>A point&apos;s coordinates, x and y, written as the language writes a pair of numbers.</extracomment>
        <translation>(%1&#xa0;;&#xa0;%2)</translation>
    </message>
</context>
<context>
    <name>GraphMenu</name>
    <message>
        <source>Vertex and axis of symmetry</source>
        <translation>Sommet et axe de symétrie</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Racines</translation>
    </message>
    <message>
        <source>y-intercept</source>
        <translation>Ordonnée à l’origine</translation>
    </message>
    <message>
        <source>Keep this curve</source>
        <translation>Garder cette courbe</translation>
    </message>
    <message>
        <source>Copy graph</source>
        <translation>Copier la courbe</translation>
    </message>
    <message>
        <source>Save graph as…</source>
        <translation>Enregistrer la courbe sous…</translation>
    </message>
    <message>
        <source>Clear the kept curve (%1)</source>
        <extracomment>%1 is the kept curve&apos;s equation, &quot;y = x² + x + 1&quot;</extracomment>
        <translation>Effacer la courbe gardée (%1)</translation>
    </message>
    <message>
        <source>Clear the kept curve</source>
        <translation>Effacer la courbe gardée</translation>
    </message>
</context>
<context>
    <name>GraphPicture</name>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The graph was not saved as %1: a picture&apos;s name must end in .svg, .pdf or .png.</source>
        <translation>La courbe n’a pas été enregistrée sous %1&#xa0;: le nom d’une image doit finir par .svg, .pdf ou .png.</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1 (%2), and any earlier file of that name is unchanged.</source>
        <translation>La courbe n’a pas pu être enregistrée sous %1 (%2), et tout fichier antérieur de ce nom reste inchangé.</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>l’image n’a pas pu être dessinée</translation>
    </message>
</context>
<context>
    <name>GraphSummary</name>
    <message>
        <source>Graph of %1: %2; %3</source>
        <translation>Courbe de %1&#xa0;: %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>Graph of an equation whose coefficients are too large to describe; %1</source>
        <translation>Courbe d’une équation dont les coefficients sont trop grands pour la décrire&#xa0;; %1</translation>
    </message>
    <message>
        <source>visible range %1 to %2</source>
        <translation>zone visible de %1 à %2</translation>
    </message>
    <message>
        <source>it lies outside the visible range %1 to %2</source>
        <translation>elle est hors de la zone visible de %1 à %2</translation>
    </message>
    <message>
        <source>opens upward</source>
        <translation>tournée vers le haut</translation>
    </message>
    <message>
        <source>opens downward</source>
        <translation>tournée vers le bas</translation>
    </message>
    <message>
        <source>a straight line of slope %1</source>
        <translation>une droite de coefficient directeur %1</translation>
    </message>
    <message>
        <source>a horizontal line</source>
        <translation>une droite horizontale</translation>
    </message>
    <message>
        <source>vertex at (%1, %2)</source>
        <translation>sommet en (%1&#xa0;;&#xa0;%2)</translation>
    </message>
    <message>
        <source>vertex too far out to name</source>
        <translation>sommet trop éloigné pour être indiqué</translation>
    </message>
    <message>
        <source>crosses the x axis at %1 and %2</source>
        <translation>coupe l’axe des abscisses en %1 et en %2</translation>
    </message>
    <message>
        <source>crosses the x axis at %1</source>
        <translation>coupe l’axe des abscisses en %1</translation>
    </message>
    <message>
        <source>touches the x axis at %1</source>
        <translation>touche l’axe des abscisses en %1</translation>
    </message>
    <message>
        <source>does not cross the x axis</source>
        <translation>ne coupe pas l’axe des abscisses</translation>
    </message>
    <message>
        <source>lies on the x axis</source>
        <translation>est confondue avec l’axe des abscisses</translation>
    </message>
    <message>
        <source>meets the x axis too far out to name</source>
        <translation>rencontre l’axe des abscisses en un point trop éloigné pour être indiqué</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n’a donné aucune raison</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
%2.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
a folder of that name is in its place.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;:
un dossier du même nom se trouve à sa place.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
it is not an ordinary file.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;:
ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
it is a link to a file that does not exist.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;:
c’est un lien vers un fichier qui n’existe pas.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read to its end:
%2.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas pu être lu jusqu’au bout&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; is missing and could not be created:
%2.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» est absent et n’a pas pu être créé&#xa0;:
%2.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select a help subject from the list at the left</source>
        <translation>Choisissez un sujet d’aide dans la liste à gauche</translation>
    </message>
    <message>
        <source>Help subjects</source>
        <translation>Sujets d’aide</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>There are no topics.</source>
        <translation>Il n’y a aucun sujet.</translation>
    </message>
</context>
<context>
    <name>InstalledTopics</name>
    <message>
        <source>%1: no help topics are installed in %2; the help window reads pxhelp in the current folder.
</source>
        <translation>%1&#xa0;: aucun sujet d’aide n’est installé dans %2&#xa0;; la fenêtre d’aide lit pxhelp dans le dossier courant.
</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The printer could not be started, so nothing was printed.</source>
        <translation>L’imprimante n’a pas pu être démarrée&#xa0;; rien n’a été imprimé.</translation>
    </message>
    <message>
        <source>The printer reported an error, so the page may not have been printed.</source>
        <translation>L’imprimante a signalé une erreur&#xa0;; la page n’a peut-être pas été imprimée.</translation>
    </message>
    <message>
        <source>The page could not be written out, so it was not printed.</source>
        <translation>La page n’a pas pu être écrite&#xa0;; elle n’a donc pas été imprimée.</translation>
    </message>
    <message>
        <source>The print system did not answer, so the page may not have been printed.</source>
        <translation>Le système d’impression n’a pas répondu&#xa0;; la page n’a peut-être pas été imprimée.</translation>
    </message>
    <message>
        <source>The printer refused the page: %1</source>
        <translation>L’imprimante a refusé la page&#xa0;: %1</translation>
    </message>
    <message>
        <source>no reason given.</source>
        <translation>aucune raison donnée.</translation>
    </message>
    <message>
        <source>There is no default printer, so the window was not printed.</source>
        <translation>Il n’y a pas d’imprimante par défaut&#xa0;; la fenêtre n’a pas été imprimée.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the page, so it was not printed.</source>
        <translation>Aucun dossier temporaire n’a pu être créé pour la page&#xa0;; elle n’a pas été imprimée.</translation>
    </message>
    <message>
        <source>The print system is not running, so the window was not printed.</source>
        <translation>Le système d’impression ne fonctionne pas&#xa0;; la fenêtre n’a pas été imprimée.</translation>
    </message>
    <message>
        <source>The print system did not answer, so the window was not printed.</source>
        <translation>Le système d’impression n’a pas répondu&#xa0;; la fenêtre n’a pas été imprimée.</translation>
    </message>
</context>
<context>
    <name>RootsAndFactors</name>
    <message>
        <source>x1 = too large</source>
        <translation>x1 = trop grand</translation>
    </message>
    <message>
        <source>x2 = too large</source>
        <translation>x2 = trop grand</translation>
    </message>
    <message>
        <source>Too large to factor</source>
        <translation>Trop grand pour factoriser</translation>
    </message>
</context>
<context>
    <name>SpokenMath</name>
    <message>
        <source>equals</source>
        <translation>égale</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>plus ou moins</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>over</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>open bracket</source>
        <translation>parenthèse ouvrante</translation>
    </message>
    <message>
        <source>close bracket</source>
        <translation>parenthèse fermante</translation>
    </message>
    <message>
        <source>times 10 to the power %1</source>
        <translation>fois 10 puissance %1</translation>
    </message>
    <message>
        <source>factors %1</source>
        <translation>facteurs %1</translation>
    </message>
</context>
</TS>
