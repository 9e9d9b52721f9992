<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Parabolix Studio</source>
        <translation>Acerca de Parabolix Studio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Parabolix Studio Version %1</source>
        <translation>Parabolix Studio versión %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it on a desktop, or without one with QT_QPA_PLATFORM=offscreen or as: xvfb-run -a %2
</source>
        <translation>%1: no hay pantalla (no está definida ni DISPLAY ni WAYLAND_DISPLAY); ejecute el programa en un escritorio, o sin él con QT_QPA_PLATFORM=offscreen o así: xvfb-run -a %2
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
        <translation>Uso: %1 [opciones] [opciones de Qt]
Parabolix Studio %2: explore la ecuación cuadrática y = a·x² + b·x + c
con su gráfica, sus raíces y su forma factorizada.

La ventana de ayuda muestra los temas del archivo pxhelp de la carpeta actual.

Opciones:
  -h, --help            Muestra esta ayuda.
  -v, --version         Muestra la información de la versión.
  --installed-topics    Arranca en la carpeta de los temas de ayuda instalados
                        con el programa, en el idioma de sus ventanas, para que
                        la ventana de ayuda los muestre (así lo arranca el menú
                        del escritorio).
  --coefficients A,B,C  Arranca con la gráfica de y = A·x² + B·x + C en lugar de
                        y = x² + x + 1, por ejemplo 1,-3,2.
  --zoom FACTOR         Muestra la gráfica FACTOR veces mayor que al inicio, una
                        potencia de dos: 2 (un clic en Ampliar) muestra x e y
                        de -5 a 5, 0.5 (un clic en Reducir) de -20 a 20.
  --show MARCAS         Marcas en la gráfica, separadas por comas: vertex (el
                        vértice y el eje de simetría), roots (las raíces),
                        intercept (el corte con el eje y).
  --export ARCHIVO      Escribe la gráfica con su ecuación debajo en ARCHIVO y
                        termina, sin ventana ni pantalla: una imagen SVG, PDF o
                        PNG según el nombre termine en .svg, .pdf o .png.
  --dpi N               La resolución de una imagen PNG, de %3 a %4 puntos por
                        pulgada; %5 si no se indica, %6 es píxel a píxel, como
                        en la pantalla.

Una gráfica para una hoja de ejercicios:
  %1 --coefficients 1,-3,2 --zoom 2 --show vertex,roots --export graph.svg

Estado de salida: 0 si se hizo, 1 si no se pudo escribir la imagen, 2 por una
opción o un valor erróneo, que se nombra en la salida de error; entonces no se
escribe ningún archivo.

Las opciones propias de Qt, como -platform, -style y -reverse, se pasan a Qt.
</translation>
    </message>
    <message>
        <source>%1: %2 needs a value; %1 --help lists the options
</source>
        <translation>%1: %2 necesita un valor; %1 --help enumera las opciones
</translation>
    </message>
    <message>
        <source>%1: --coefficients takes the three numbers a,b,c, such as 1,-3,2, not &apos;%2&apos;
</source>
        <translation>%1: --coefficients toma los tres números a,b,c, por ejemplo 1,-3,2, no «%2»
</translation>
    </message>
    <message>
        <source>%1: --zoom takes a power of two, such as 2 (twice as large) or 0.5 (half as large), not &apos;%2&apos;
</source>
        <translation>%1: --zoom toma una potencia de dos, por ejemplo 2 (el doble de grande) o 0.5 (la mitad de grande), no «%2»
</translation>
    </message>
    <message>
        <source>%1: --show takes vertex, roots and intercept, separated by commas, not &apos;%2&apos;
</source>
        <translation>%1: --show toma vertex, roots e intercept, separados por comas, no «%2»
</translation>
    </message>
    <message>
        <source>%1: --dpi takes a whole number from %3 to %4, not &apos;%2&apos;
</source>
        <translation>%1: --dpi toma un número entero de %3 a %4, no «%2»
</translation>
    </message>
    <message>
        <source>%1: --dpi is the resolution of a picture that --export writes
</source>
        <translation>%1: --dpi es la resolución de una imagen que escribe --export
</translation>
    </message>
    <message>
        <source>%1: --export takes a file name ending in .svg, .pdf or .png, not &apos;%2&apos;
</source>
        <translation>%1: --export toma un nombre de archivo que termine en .svg, .pdf o .png, no «%2»
</translation>
    </message>
    <message>
        <source>%1: cannot write &apos;%2&apos;: there is no folder %3
</source>
        <translation>%1: no se puede escribir «%2»: no existe la carpeta %3
</translation>
    </message>
    <message>
        <source>%1: cannot write &apos;%2&apos;: it is a folder
</source>
        <translation>%1: no se puede escribir «%2»: es una carpeta
</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; with --export only the options of %1 --help are taken
</source>
        <translation>%1: opción desconocida «%2»; con --export solo se aceptan las opciones de %1 --help
</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>About Parabolix Studio</source>
        <translation>Acerca de Parabolix Studio</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Ecuación</translation>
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
        <translation>Incremento</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Forms of Quadratic Equations</source>
        <translation>Formas de la ecuación cuadrática</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Factorización</translation>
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
        <translation>Bienvenido a Parabolix Studio, el programa interactivo que muestra de forma visual la teoría de las ecuaciones cuadráticas.  Cambie los coeficientes de la ecuación general y la gráfica se redibuja con los nuevos valores.  Las raíces y los factores se calculan automáticamente. </translation>
    </message>
    <message>
        <source>For help in understanding the operation of this program, click on any  highlighted  text or on the graph.  A text box with scroll bars will appear.  When finished, just click the text box or click another area of interest.</source>
        <translation>Para entender cómo funciona el programa, haga clic en cualquier  texto resaltado  o en la gráfica.  Aparecerá un cuadro de texto con barra de desplazamiento.  Al terminar, haga clic en el cuadro o en otra zona de interés.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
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
        <translation>1 unidad/marca</translation>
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
        <translation>Las ecuaciones cuadráticas pueden tener varias formas,  según que alguno de los coeficientes a, b o c sea cero.  Para ver una descripción detallada de cada forma, haga clic en las ecuaciones de abajo.</translation>
    </message>
    <message>
        <source>The &apos;a,&apos; &apos;b,&apos; and &apos;c&apos; coefficients are all non-zero for this form of the quadratic equation.  The roots can have real or imaginary parts or both, depending on the value of b²&#xa0;−&#xa0;4ac.  If the value is positive or zero, the roots have only real parts; if the value is negative, the roots have imaginary parts.  When the program first starts up, a=1, b=1 and c=1.  Note that the roots are complex, with real and imaginary parts.  Now try changing the value of &apos;b&apos; by scrolling to the value 3.  The roots are now real numbers.</source>
        <translation>En esta forma de la ecuación cuadrática, los coeficientes a, b y c son todos distintos de cero.  Las raíces pueden tener parte real, parte imaginaria o ambas, según el valor del discriminante b²&#xa0;−&#xa0;4ac.  Si es positivo o cero, las raíces solo tienen parte real; si es negativo, tienen parte imaginaria.  Al iniciar el programa, a=1, b=1 y c=1.  Observe que las raíces son complejas, con parte real e imaginaria.  Ahora lleve b con la barra de desplazamiento hasta el valor 3.  Las raíces son ahora números reales.</translation>
    </message>
    <message>
        <source>For this quadratic type, c&#xa0;=&#xa0;0.  Set the value of &apos;c&apos; in the equation to 0 and try changing the value of &apos;b.&apos;  Note that one root is always zero.  Note also that the graph of the equation always passes through the origin (x&#xa0;=&#xa0;0,&#xa0;y&#xa0;=&#xa0;0).</source>
        <translation>En esta forma, c&#xa0;=&#xa0;0.  Haga c&#xa0;=&#xa0;0 en la ecuación y cambie el valor de b.  Observe que una de las raíces es siempre cero.  Observe también que la gráfica de la ecuación pasa siempre por el origen (x&#xa0;=&#xa0;0,&#xa0;y&#xa0;=&#xa0;0).</translation>
    </message>
    <message>
        <source>In this form of the quadratic equation, the value of the &apos;b&apos; coefficient is zero.  If &apos;a&apos; and &apos;c&apos; have different signs (for example, a&#xa0;=&#xa0;1 and c&#xa0;=&#xa0;−4), the roots are equal and opposite.  Try setting a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 and c&#xa0;=&#xa0;−4 or any other negative value to demonstrate this type.  If the signs of &apos;a&apos; and &apos;c&apos; are the same, the roots will be imaginary only (no real part).  To demonstrate this, set a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 and c&#xa0;=&#xa0;2 or any other positive value.</source>
        <translation>En esta forma de la ecuación cuadrática, el coeficiente b es cero.  Si a y c tienen signos distintos (por ejemplo, a&#xa0;=&#xa0;1 y c&#xa0;=&#xa0;−4), las raíces son opuestas: el mismo valor con signo contrario.  Pruebe con a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 y c&#xa0;=&#xa0;−4 o cualquier otro valor negativo para verlo.  Si a y c tienen el mismo signo, las raíces son imaginarias puras (sin parte real).  Para verlo, ponga a&#xa0;=&#xa0;1, b&#xa0;=&#xa0;0 y c&#xa0;=&#xa0;2 o cualquier otro valor positivo.</translation>
    </message>
    <message>
        <source>This is the simplest of all the quadratic types.  &apos;b&apos; and &apos;c&apos; are both zero and there is always a double root at 0.  Set &apos;b&apos; and &apos;c&apos; to zero and change the value of &apos;a&apos;.  Note that the plot always passes through the origin (0,&#xa0;0) and is symmetrical about the &apos;y&apos; axis.</source>
        <translation>Esta es la más sencilla de todas las formas cuadráticas.  Aquí b y c valen cero: x&#xa0;=&#xa0;0 es siempre raíz doble.  Haga b&#xa0;=&#xa0;0 y c&#xa0;=&#xa0;0 y cambie el valor de a.  Observe que la parábola pasa siempre por el origen (0,&#xa0;0) y es simétrica respecto del eje y.</translation>
    </message>
    <message>
        <source>This is not really a quadratic equation, because there is no x-squared value.  If &apos;a&apos; is set to zero, the plot is a straight line; however you might find this useful in reviewing line graphs for line equations of the form y&#xa0;=&#xa0;b·x&#xa0;+&#xa0;c, where b is the slope and c the y-intercept.</source>
        <translation>En realidad no es una ecuación cuadrática, porque no tiene término en x².  Si a vale cero, la gráfica es una recta; aun así, puede servir para repasar las ecuaciones de la recta de la forma y&#xa0;=&#xa0;b·x&#xa0;+&#xa0;c: b es la pendiente y c la ordenada en el origen.</translation>
    </message>
    <message>
        <source>This is the standard form of a quadratic equation (ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c).  Use the scroll bars below to set the values of the coefficients of the quadratic equation.  Set the increment by selecting either 0.1, 1 or 10.  Coefficients can also be changed directly by clicking on the coefficient and editing value.  Zoom &apos;In&apos; or &apos;Out&apos; using the &apos;Zoom&apos; Control.</source>
        <translation>Esta es la forma general de una ecuación cuadrática (ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c).  Use las barras de desplazamiento de abajo para fijar los valores de los coeficientes.  Elija el incremento entre 0.1, 1 y 10.  También puede cambiar un coeficiente directamente haciendo clic en él y editando su valor.  Los decimales se pueden escribir con punto o con coma: 0.5 y 0,5 valen los dos un medio, y el programa muestra el número con punto.  Con «Ampliar» y «Reducir», junto a «Zoom», acerca o aleja la vista.</translation>
    </message>
    <message>
        <source>The roots of a quadratic equation are those values of x that, when substituted in the quadratic equation, will make y&#xa0;=&#xa0;0.  The roots can be real or complex, meaning that they have an imaginary part and may also have a real part.  Imaginary in this context means a real number multiplied by &apos;i&apos;, with i²&#xa0;=&#xa0;−1.  For example, when the values of the coefficients a, b, and c all&#xa0;=&#xa0;1, as they are when you first start the program, you can see that the roots are complex (x1&#xa0;=&#xa0;−0.50&#xa0;+&#xa0;0.87i, x2&#xa0;=&#xa0;−0.50&#xa0;−&#xa0;0.87i).  The equation above can be used to calculate the roots.</source>
        <translation>Las raíces de una ecuación cuadrática son los valores de x que, sustituidos en la ecuación, dan y&#xa0;=&#xa0;0.  Las raíces pueden ser reales o complejas, es decir, tener parte imaginaria y, a veces, también parte real.  Imaginario significa aquí un número real multiplicado por i, el número tal que i²&#xa0;=&#xa0;−1.  Por ejemplo, cuando los coeficientes a, b y c valen todos 1, como al iniciar el programa, las raíces son complejas (x1&#xa0;=&#xa0;−0.50&#xa0;+&#xa0;0.87i, x2&#xa0;=&#xa0;−0.50&#xa0;−&#xa0;0.87i).  La fórmula de arriba sirve para calcular las raíces.</translation>
    </message>
    <message>
        <source>The factors of a quadratic equation are the expressions in the form (x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2) that, when multiplied together, give x²&#xa0;+&#xa0;(b/⁠a)x&#xa0;+&#xa0;c/⁠a; multiplied by a, as in the factored form a(x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2) below, they give the quadratic equation ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c.</source>
        <translation>La forma factorizada es a(x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2), donde x1 y x2 son las raíces; el producto (x&#xa0;−&#xa0;x1)⁠(x&#xa0;−&#xa0;x2) da x²&#xa0;+&#xa0;(b/⁠a)x&#xa0;+&#xa0;c/⁠a, y multiplicado por a da ax²&#xa0;+&#xa0;bx&#xa0;+&#xa0;c.</translation>
    </message>
    <message>
        <source>This is the graph of the equation below.  The vertical axis is the &apos;y&apos; value (dependent variable) and the horizontal axis is the &apos;x&apos; value (independent variable).  As you change the &apos;a,&apos; &apos;b&apos; and &apos;c&apos; coefficients in the equation using the scroll controls, the graph will change to plot the new values.  If you wish, you can change the increment (the amount by which the coefficients change) to 0.1, 1 or 10.  You can also &apos;zoom&apos; in or out to get a better view of the plot.  The real roots of the equation are where the graph crosses or touches the x-axis (y&#xa0;=&#xa0;0).  If the graph is a parabola that never meets the x-axis, the roots are complex.</source>
        <translation>Esta es la gráfica de la ecuación de abajo.  El eje vertical es el valor y (variable dependiente) y el eje horizontal el valor x (variable independiente).  Al cambiar los coeficientes a, b y c de la ecuación con las barras de desplazamiento, la gráfica se redibuja con los nuevos valores.  Si lo desea, puede cambiar el incremento (la cantidad en que cambian los coeficientes) a 0.1, 1 o 10.  También puede ampliar o reducir la vista con el zoom para ver mejor la gráfica.  Las raíces reales de la ecuación son los valores de x donde la gráfica corta o toca el eje x (y&#xa0;=&#xa0;0); si la gráfica es una parábola que no llega al eje x, las raíces son complejas.</translation>
    </message>
    <message>
        <source>coefficient a</source>
        <translation>coeficiente a</translation>
    </message>
    <message>
        <source>coefficient b</source>
        <translation>coeficiente b</translation>
    </message>
    <message>
        <source>coefficient c</source>
        <translation>coeficiente c</translation>
    </message>
    <message>
        <source>%1 = %2; step %3</source>
        <translation>%1 = %2; incremento %3</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>first root</source>
        <translation>primera raíz</translation>
    </message>
    <message>
        <source>second root</source>
        <translation>segunda raíz</translation>
    </message>
    <message>
        <source>factored form</source>
        <translation>forma factorizada</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Click or press Space for an explanation.</source>
        <translation>Haga clic o pulse Espacio para ver una explicación.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Shadow of the explanation</source>
        <translation>Sombra de la explicación</translation>
    </message>
    <message>
        <source>Quadratic formula: x equals minus b plus or minus the square root of b squared minus 4ac, all over 2a</source>
        <translation>Fórmula general: x es igual a menos b más o menos la raíz cuadrada de b al cuadrado menos 4ac, todo ello entre 2a</translation>
    </message>
    <message>
        <source>Click or press Space to close the explanation.</source>
        <translation>Haga clic o pulse Espacio para cerrar la explicación.</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>Traza: %1</translation>
    </message>
    <message>
        <source>Explanation closed.</source>
        <translation>Explicación cerrada.</translation>
    </message>
    <message>
        <source>Explanation closed. Focus on %1.</source>
        <translation>Explicación cerrada. Foco en %1.</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Guardar la gráfica como</translation>
    </message>
    <message>
        <source>Resolution of the PNG image in dots per inch (%1 is pixel for pixel as on the screen, %2 suits a printed page):</source>
        <translation>Resolución de la imagen PNG en puntos por pulgada (%1 es píxel a píxel como en la pantalla, %2 sirve para una página impresa):</translation>
    </message>
</context>
<context>
    <name>GraphMarks</name>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>vertex</source>
        <translation>vértice</translation>
    </message>
    <message>
        <source>root</source>
        <translation>raíz</translation>
    </message>
    <message>
        <source>y-intercept</source>
        <translation>corte con el eje y</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Marcado: %1.</translation>
    </message>
    <message>
        <source>axis of symmetry %1</source>
        <translation>eje de simetría %1</translation>
    </message>
    <message>
        <source>roots %1 and %2</source>
        <translation>raíces %1 y %2</translation>
    </message>
    <message>
        <source>no real roots</source>
        <translation>sin raíces reales</translation>
    </message>
    <message>
        <source>kept curve %1</source>
        <translation>curva conservada %1</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <extracomment>A point&apos;s coordinates, x and y, written as the language writes a pair of numbers.</extracomment>
        <translation>(%1, %2)</translation>
    </message>
</context>
<context>
    <name>GraphMenu</name>
    <message>
        <source>Vertex and axis of symmetry</source>
        <translation>Vértice y eje de simetría</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>y-intercept</source>
        <translation>Corte con el eje y</translation>
    </message>
    <message>
        <source>Keep this curve</source>
        <translation>Conservar esta curva</translation>
    </message>
    <message>
        <source>Copy graph</source>
        <translation>Copiar la gráfica</translation>
    </message>
    <message>
        <source>Save graph as…</source>
        <translation>Guardar la gráfica como…</translation>
    </message>
    <message>
        <source>Clear the kept curve (%1)</source>
        <extracomment>%1 is the kept curve&apos;s equation, &quot;y = x² + x + 1&quot;</extracomment>
        <translation>Borrar la curva conservada (%1)</translation>
    </message>
    <message>
        <source>Clear the kept curve</source>
        <translation>Borrar la curva conservada</translation>
    </message>
</context>
<context>
    <name>GraphPicture</name>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>The graph was not saved as %1: a picture&apos;s name must end in .svg, .pdf or .png.</source>
        <translation>La gráfica no se guardó como %1: el nombre de una imagen debe terminar en .svg, .pdf o .png.</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1 (%2), and any earlier file of that name is unchanged.</source>
        <translation>No se pudo guardar la gráfica como %1 (%2), y cualquier archivo anterior con ese nombre sigue sin cambios.</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>no se pudo dibujar la imagen</translation>
    </message>
</context>
<context>
    <name>GraphSummary</name>
    <message>
        <source>Graph of %1: %2; %3</source>
        <translation>Gráfica de %1: %2; %3</translation>
    </message>
    <message>
        <source>Graph of an equation whose coefficients are too large to describe; %1</source>
        <translation>Gráfica de una ecuación cuyos coeficientes son demasiado grandes para describirla; %1</translation>
    </message>
    <message>
        <source>visible range %1 to %2</source>
        <translation>zona visible de %1 a %2</translation>
    </message>
    <message>
        <source>it lies outside the visible range %1 to %2</source>
        <translation>queda fuera de la zona visible de %1 a %2</translation>
    </message>
    <message>
        <source>opens upward</source>
        <translation>abierta hacia arriba</translation>
    </message>
    <message>
        <source>opens downward</source>
        <translation>abierta hacia abajo</translation>
    </message>
    <message>
        <source>a straight line of slope %1</source>
        <translation>una recta de pendiente %1</translation>
    </message>
    <message>
        <source>a horizontal line</source>
        <translation>una recta horizontal</translation>
    </message>
    <message>
        <source>vertex at (%1, %2)</source>
        <translation>vértice en (%1, %2)</translation>
    </message>
    <message>
        <source>vertex too far out to name</source>
        <translation>vértice demasiado lejano para indicarlo</translation>
    </message>
    <message>
        <source>crosses the x axis at %1 and %2</source>
        <translation>corta el eje x en %1 y en %2</translation>
    </message>
    <message>
        <source>crosses the x axis at %1</source>
        <translation>corta el eje x en %1</translation>
    </message>
    <message>
        <source>touches the x axis at %1</source>
        <translation>toca el eje x en %1</translation>
    </message>
    <message>
        <source>does not cross the x axis</source>
        <translation>no corta el eje x</translation>
    </message>
    <message>
        <source>lies on the x axis</source>
        <translation>coincide con el eje x</translation>
    </message>
    <message>
        <source>meets the x axis too far out to name</source>
        <translation>corta el eje x demasiado lejos para indicarlo</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no indicó el motivo</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
%2.</source>
        <translation>No se pudo leer el archivo de ayuda «%1»:
%2.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
a folder of that name is in its place.</source>
        <translation>No se pudo leer el archivo de ayuda «%1»:
en su lugar hay una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
it is not an ordinary file.</source>
        <translation>No se pudo leer el archivo de ayuda «%1»:
no es un archivo normal.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read:
it is a link to a file that does not exist.</source>
        <translation>No se pudo leer el archivo de ayuda «%1»:
es un enlace a un archivo que no existe.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; could not be read to its end:
%2.</source>
        <translation>No se pudo leer el archivo de ayuda «%1» hasta el final:
%2.</translation>
    </message>
    <message>
        <source>The help topics file &quot;%1&quot; is missing and could not be created:
%2.</source>
        <translation>El archivo de ayuda «%1» no existe y no se pudo crear:
%2.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Select a help subject from the list at the left</source>
        <translation>Elija un tema de ayuda en la lista de la izquierda</translation>
    </message>
    <message>
        <source>Help subjects</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>There are no topics.</source>
        <translation>No hay temas.</translation>
    </message>
</context>
<context>
    <name>InstalledTopics</name>
    <message>
        <source>%1: no help topics are installed in %2; the help window reads pxhelp in the current folder.
</source>
        <translation>%1: no hay temas de ayuda instalados en %2; la ventana de ayuda lee pxhelp en la carpeta actual.
</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The printer could not be started, so nothing was printed.</source>
        <translation>No se pudo iniciar la impresora; no se imprimió nada.</translation>
    </message>
    <message>
        <source>The printer reported an error, so the page may not have been printed.</source>
        <translation>La impresora notificó un error; puede que la página no se haya impreso.</translation>
    </message>
    <message>
        <source>The page could not be written out, so it was not printed.</source>
        <translation>No se pudo escribir la página; por eso no se imprimió.</translation>
    </message>
    <message>
        <source>The print system did not answer, so the page may not have been printed.</source>
        <translation>El sistema de impresión no respondió; puede que la página no se haya impreso.</translation>
    </message>
    <message>
        <source>The printer refused the page: %1</source>
        <translation>La impresora rechazó la página: %1</translation>
    </message>
    <message>
        <source>no reason given.</source>
        <translation>sin indicar el motivo.</translation>
    </message>
    <message>
        <source>There is no default printer, so the window was not printed.</source>
        <translation>No hay ninguna impresora predeterminada; la ventana no se imprimió.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the page, so it was not printed.</source>
        <translation>No se pudo crear una carpeta temporal para la página; no se imprimió.</translation>
    </message>
    <message>
        <source>The print system is not running, so the window was not printed.</source>
        <translation>El sistema de impresión no está en marcha; la ventana no se imprimió.</translation>
    </message>
    <message>
        <source>The print system did not answer, so the window was not printed.</source>
        <translation>El sistema de impresión no respondió; la ventana no se imprimió.</translation>
    </message>
</context>
<context>
    <name>RootsAndFactors</name>
    <message>
        <source>x1 = too large</source>
        <translation>x1 = demasiado grande</translation>
    </message>
    <message>
        <source>x2 = too large</source>
        <translation>x2 = demasiado grande</translation>
    </message>
    <message>
        <source>Too large to factor</source>
        <translation>Demasiado grande para factorizar</translation>
    </message>
</context>
<context>
    <name>SpokenMath</name>
    <message>
        <source>equals</source>
        <translation>igual a</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>más o menos</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>over</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>open bracket</source>
        <translation>abre paréntesis</translation>
    </message>
    <message>
        <source>close bracket</source>
        <translation>cierra paréntesis</translation>
    </message>
    <message>
        <source>times 10 to the power %1</source>
        <translation>por 10 elevado a %1</translation>
    </message>
    <message>
        <source>factors %1</source>
        <translation>factores %1</translation>
    </message>
</context>
</TS>
