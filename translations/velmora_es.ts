<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>%1 of Clubs</source>
        <translation>%1 de tréboles</translation>
    </message>
    <message>
        <source>%1 of Hearts</source>
        <translation>%1 de corazones</translation>
    </message>
    <message>
        <source>%1 of Diamonds</source>
        <translation>%1 de diamantes</translation>
    </message>
    <message>
        <source>%1 of Spades</source>
        <translation>%1 de picas</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velmora is not your grandmother&apos;s slot machine!  Velmora is a realistic simulation of the new breed of video slot machines sweeping the U.S.  Unlike traditional slot machines, Velmora has nine separate spinning wheels.  This results in eight separate pay lines.  There are also a variety of bonuses that actually bring strategy to slot machine play.</source>
        <translation>¡Velmora no es la tragaperras de tu abuela!  Velmora es una simulación realista de la nueva generación de tragaperras de vídeo que arrasa en Estados Unidos.  A diferencia de las tragaperras tradicionales, Velmora tiene nueve rodillos independientes, lo que da ocho líneas de pago distintas.  Además hay toda una serie de bonus que por fin aportan estrategia al juego.</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation>¡Bienvenido a %1!</translation>
    </message>
    <message>
        <source>%1 (32-bit version)</source>
        <translation>%1 (versión de 32 bits)</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>The game could not be saved to %1 (%2).</source>
        <translation>No se ha podido guardar la partida en %1 (%2).</translation>
    </message>
    <message>
        <source>  You can go on playing, but the game is not kept until a save succeeds.</source>
        <translation>  Puedes seguir jugando, pero la partida no se conservará hasta que se guarde con éxito.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Partida no guardada</translation>
    </message>
    <message>
        <source>The game history could not be saved to %1 (%2).</source>
        <translation>No se ha podido guardar el historial de partidas en %1 (%2).</translation>
    </message>
    <message>
        <source>  You can go on playing, but the last spins are not kept until a save succeeds.</source>
        <translation>  Puedes seguir jugando, pero las últimas tiradas no se conservarán hasta que se guarden con éxito.</translation>
    </message>
    <message>
        <source>History Not Saved</source>
        <translation>Historial no guardado</translation>
    </message>
</context>
<context>
    <name>GameFolderGuard</name>
    <message>
        <source>The game is already open: process %1 plays the game in %2.  Close it before starting the game again.</source>
        <translation>El juego ya está abierto: el proceso %1 juega la partida en %2.  Ciérralo antes de volver a iniciar el juego.</translation>
    </message>
    <message>
        <source>The game is already open: another process plays the game in %1.  Close it before starting the game again.</source>
        <translation>El juego ya está abierto: otro proceso juega la partida en %1.  Ciérralo antes de volver a iniciar el juego.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Every window</source>
        <translation>Todas las ventanas</translation>
    </message>
    <message>
        <source>Opens the manual</source>
        <translation>Abre el manual</translation>
    </message>
    <message>
        <source>Moves to the next button or box (Shift+Tab back)</source>
        <translation>Pasa al siguiente botón o campo (Mayús+Tab para volver)</translation>
    </message>
    <message>
        <source>Presses the button that has the focus</source>
        <translation>Pulsa el botón que tiene el foco</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Spin (with no coins placed, bets the last wager again)</source>
        <translation>Girar (sin monedas apostadas, repite la última apuesta)</translation>
    </message>
    <message>
        <source>Bet 1 coin, when the key is released</source>
        <translation>Apostar 1 moneda, al soltar la tecla</translation>
    </message>
    <message>
        <source>Opens the Game History</source>
        <translation>Abre el historial de partidas</translation>
    </message>
    <message>
        <source>Opens the File menu</source>
        <translation>Abre el menú Archivo</translation>
    </message>
    <message>
        <source>Opens the Options menu</source>
        <translation>Abre el menú Opciones</translation>
    </message>
    <message>
        <source>Quit: the game on the table is kept for next time</source>
        <translation>Salir: la partida en curso se guarda para la próxima vez</translation>
    </message>
    <message>
        <source>Opens the View menu</source>
        <translation>Abre el menú Ver</translation>
    </message>
    <message>
        <source>Full Screen on or off</source>
        <translation>Pantalla completa sí o no</translation>
    </message>
    <message>
        <source>Leaves Full Screen</source>
        <translation>Sale de la pantalla completa</translation>
    </message>
    <message>
        <source>Opens the Bank menu</source>
        <translation>Abre el menú Banco</translation>
    </message>
    <message>
        <source>Opens the Auto Play menu (also while the wheels turn)</source>
        <translation>Abre el menú Juego automático (también mientras giran los rodillos)</translation>
    </message>
    <message>
        <source>Opens the Help menu</source>
        <translation>Abre el menú Ayuda</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menú Ayuda</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts (this list), while the menu is open</source>
        <translation>Atajos de teclado (esta lista), mientras el menú está abierto</translation>
    </message>
    <message>
        <source>Spin results</source>
        <translation>Resultados de la tirada</translation>
    </message>
    <message>
        <source>Take the win</source>
        <translation>Cobrar el premio</translation>
    </message>
    <message>
        <source>Double: risk the win in Double or Nothing</source>
        <translation>Doblar: arriesgar el premio en Doble o nada</translation>
    </message>
    <message>
        <source>Double or Nothing</source>
        <translation>Doble o nada</translation>
    </message>
    <message>
        <source>Presses the marked button (Tab moves the mark: Higher and Lower, Take and Double)</source>
        <translation>Pulsa el botón marcado (Tab mueve la marca: Mayor y Menor, Cobrar y Doblar)</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>Previous (older) or Next (newer) spin sequence</source>
        <translation>Secuencia de tiradas anterior (más antigua) o siguiente (más reciente)</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <source>Win Stop Value</source>
        <translation>Parada por premio</translation>
    </message>
    <message>
        <source>OK: Auto Spin starts with the values typed</source>
        <translation>Aceptar: la tirada automática empieza con los valores escritos</translation>
    </message>
    <message>
        <source>Change the Banner Text</source>
        <translation>Cambiar el texto del rótulo</translation>
    </message>
    <message>
        <source>OK: the banner shows the text</source>
        <translation>Aceptar: el rótulo muestra el texto</translation>
    </message>
    <message>
        <source>Cancel: the banner keeps its text</source>
        <translation>Cancelar: el rótulo conserva su texto</translation>
    </message>
    <message>
        <source>Load and Save</source>
        <translation>Cargar y guardar</translation>
    </message>
    <message>
        <source>OK or Cancel</source>
        <translation>Aceptar o Cancelar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Payoff Charts</source>
        <translation>Tablas de premios</translation>
    </message>
    <message>
        <source>The other chart, or Close</source>
        <translation>La otra tabla, o Cerrar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The program&apos;s or the company&apos;s text</source>
        <translation>El texto del programa o de la empresa</translation>
    </message>
    <message>
        <source>The internet text, or OK</source>
        <translation>El texto de Internet, o Aceptar</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Back to the page before</source>
        <translation>Volver a la página anterior</translation>
    </message>
    <message>
        <source>Forward again</source>
        <translation>Adelante otra vez</translation>
    </message>
    <message>
        <source>The contents page</source>
        <translation>La página de contenido</translation>
    </message>
    <message>
        <source>Puts the manual away</source>
        <translation>Cierra el manual</translation>
    </message>
    <message>
        <source>the right Windows key</source>
        <translation>la tecla Windows derecha</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Opens the Session Chart</source>
        <translation>Abre el gráfico de la sesión</translation>
    </message>
</context>
<context>
    <name>MachineFace</name>
    <message>
        <source>Spins:</source>
        <translation>Tiradas:</translation>
    </message>
    <message>
        <source>Coin Value:</source>
        <translation>Moneda:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Wager:</source>
        <translation>Apuesta:</translation>
    </message>
    <message>
        <source>Bell Pool:</source>
        <translation>Bote:</translation>
    </message>
    <message>
        <source>To Win Pool:  %1</source>
        <translation>Para el bote:  %1</translation>
    </message>
    <message>
        <source>For Bonus:  %1</source>
        <translation>Para bonus:  %1</translation>
    </message>
    <message>
        <source>Bell Pool: %1</source>
        <translation>Bote: %1</translation>
    </message>
    <message>
        <source>Coin Value: %1</source>
        <translation>Valor de la moneda: %1</translation>
    </message>
    <message>
        <source>Wager: %1</source>
        <translation>Apuesta: %1</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation>Créditos: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Tiradas: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Your credits cannot hold any more.  Nothing was borrowed.</source>
        <translation>Tus créditos no admiten más.  No se ha pedido nada prestado.</translation>
    </message>
    <message>
        <source>Borrow Not Allowed</source>
        <translation>Préstamo no permitido</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
<context>
    <name>RealityCheck</name>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>You have played for %1 this session.

Spins: %2
Amount bet: %3
Net result: %4</source>
        <translation>Has jugado durante %1 en esta sesión.

Tiradas: %2
Importe apostado: %3
Resultado neto: %4</translation>
    </message>
</context>
<context>
    <name>SdlAudio</name>
    <message>
        <source>velmora: sound needs SDL %1 or later, and this system has SDL %2: the game plays without sound.</source>
        <translation>velmora: el sonido necesita SDL %1 o posterior, y este sistema tiene SDL %2: el juego funciona sin sonido.</translation>
    </message>
</context>
<context>
    <name>SessionChart</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Credits after each spin</source>
        <translation>Créditos tras cada tirada</translation>
    </message>
    <message>
        <source>Starting balance</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>No spins of this game recorded yet.</source>
        <translation>Aún no se ha jugado ninguna tirada en esta partida.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Tiradas</translation>
    </message>
</context>
<context>
    <name>SpinControl</name>
    <message>
        <source>Place a bet before spinning!</source>
        <translation>¡Haz una apuesta antes de girar!</translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation>Sin apuesta</translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation>¡Tu última apuesta supera tus créditos disponibles!  Pide más créditos prestados o haz una apuesta nueva.</translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation>Apuesta no válida</translation>
    </message>
    <message>
        <source>Auto Spin mode turned off due to lack of available credits.  Maybe you should borrow some credits!</source>
        <translation>Tirada automática desactivada por falta de créditos.  ¡Quizá deberías pedir algunos créditos prestados!</translation>
    </message>
    <message>
        <source>Auto Spin Off</source>
        <translation>Tirada automática desactivada</translation>
    </message>
    <message>
        <source>You cannot wager more than 64 coins at a time.  At the current coin value of %1, your maximum bet is $%2.</source>
        <translation>No puedes apostar más de 64 monedas a la vez.  Con el valor de moneda actual de %1, tu apuesta máxima es de $%2.</translation>
    </message>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Apuesta no permitida</translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation>¡No puedes apostar más créditos de los que tienes!</translation>
    </message>
    <message>
        <source>Cherry Roll</source>
        <translation>Tirada gratis Cereza</translation>
    </message>
    <message>
        <source>Bar Roll</source>
        <translation>Tirada gratis Bar</translation>
    </message>
    <message>
        <source>Auto Spin stopped: you have lost $%1 since it started.</source>
        <translation>Tirada automática detenida: has perdido $%1 desde que empezó.</translation>
    </message>
    <message>
        <source>Auto Spin stopped: it has played the %1 spins you asked for.</source>
        <translation>Tirada automática detenida: ya se han jugado las %1 tiradas que pediste.</translation>
    </message>
</context>
<context>
    <name>SpokenSpin</name>
    <message>
        <source>Sevens</source>
        <translation>Sietes</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Solo frutas</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Line %1: no win</source>
        <translation>Línea %1: sin premio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Sin premio.</translation>
    </message>
    <message>
        <source>Won %1.</source>
        <translation>Ganado %1.</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Triple Bar</source>
        <translation>Triple bar</translation>
    </message>
    <message>
        <source>Double Bar</source>
        <translation>Doble bar</translation>
    </message>
    <message>
        <source>Single Bar</source>
        <translation>Bar sencillo</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>Sandía</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Uvas</translation>
    </message>
    <message>
        <source>Any Bar</source>
        <translation>Cualquier bar</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Cereza</translation>
    </message>
    <message>
        <source>Triple Seven</source>
        <translation>Triple siete</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Limón</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vacío</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>
Started without options, the game opens its window and plays.
Qt&apos;s own options (-platform, -display, -style, -session, ...) are passed on to Qt.

Environment:
  VELMORA_HOME  folder of the game file VELMO.INI (default ~/.config/velmora)
  VELMORA_SEED  a whole number: deals a reproducible game

Exit status: 0 the game ended or help was shown, 2 bad command line.
</source>
        <translation>
Si se inicia sin opciones, el juego abre su ventana y se juega.
Las opciones propias de Qt (-platform, -display, -style, -session, ...) se pasan a Qt.

Entorno:
  VELMORA_HOME  carpeta del archivo de juego VELMO.INI (por defecto ~/.config/velmora)
  VELMORA_SEED  un número entero: reparte una partida reproducible

Estado de salida: 0 el juego terminó o se mostró la ayuda, 2 línea de órdenes incorrecta.
</translation>
    </message>
    <message>
        <source>Velmora Video Slots: a video slot machine with nine spinning wheels and eight pay lines,
played for play money.</source>
        <translation>Velmora Video Slots: una tragaperras de vídeo con nueve rodillos y ocho líneas de pago,
que se juega con dinero de juego.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>%1 Try &apos;velmora --help&apos;.</source>
        <translation>%1 Prueba «velmora --help».</translation>
    </message>
    <message>
        <source>A second start on the folder of a running game brings that game forward and exits with
0, or says that the game is already open and exits with 1 when it cannot be reached.
</source>
        <translation>Un segundo inicio en la carpeta de una partida en curso trae esa partida al frente y sale con
0, o avisa de que el juego ya está abierto y sale con 1 si no se puede llegar a ella.
</translation>
    </message>
</context>
<context>
    <name>velmora-sim</name>
    <message>
        <source>Plays paid spins of the Velmora Video Slots machine headless, with its real spin plan,
evaluation and free rolls, taking every win, and reports the pay-back.</source>
        <translation>Juega sin ventana tiradas pagadas de la máquina Velmora Video Slots, con su plan de giro real,
su evaluación y sus tiradas gratis, cobra cada premio e informa del porcentaje de retorno.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Paid spins to play, 1 to 10^12 (default 1000000).</source>
        <translation>Tiradas pagadas que jugar, de 1 a 10^12 (por defecto 1000000).</translation>
    </message>
    <message>
        <source>Coins per paid spin, 1 to 64, placed as eights then single coins and dealt over the pay lines as the game deals them (default 8).</source>
        <translation>Monedas por tirada pagada, de 1 a 64, apostadas de ocho en ocho y luego de una en una y repartidas por las líneas de pago como las reparte el juego (por defecto 8).</translation>
    </message>
    <message>
        <source>Dollars per coin: 1, 0.5, 0.25, 0.1 or 0.05 (default 0.25).</source>
        <translation>Dólares por moneda: 1, 0.5, 0.25, 0.1 o 0.05 (por defecto 0.25).</translation>
    </message>
    <message>
        <source>Seed, 0 to 2^64-1: thread t draws from the stream of seed S + t and ignores the game&apos;s time-of-day reseeds, so the same seed and thread count give the same result. Without a seed the game&apos;s own generator runs, reseeded from the time as in play, and no two runs agree.</source>
        <translation>Semilla, de 0 a 2^64-1: el hilo t saca del flujo de la semilla S + t y pasa por alto las resiembras del juego según la hora, de modo que la misma semilla y el mismo número de hilos dan el mismo resultado. Sin semilla funciona el generador del juego, resembrado según la hora como al jugar, y no hay dos pasadas iguales.</translation>
    </message>
    <message>
        <source>Machines playing at once, 1 to 1024 (default: one for each CPU this process may run on, as its affinity mask allows).</source>
        <translation>Máquinas que juegan a la vez, de 1 a 1024 (por defecto: una por cada CPU en la que puede ejecutarse este proceso, según su máscara de afinidad).</translation>
    </message>
    <message>
        <source>Works the pay-back out exactly instead of playing: from the machine&apos;s strips, lines and pays and the stops its spin plan gives, for --coins coins on every paid spin; with the share of each source, the hit frequency, the rolls per 1000 paid spins and the odds of each award; and how much the machine swings: the standard deviation of one paid spin sequence&apos;s return in wagers (the volatility index; the paid spin&apos;s own win exact, the rest estimated from seeded runs, with its standard error) and the chance that a session of 100 or 1,000 paid spins ends ahead (seeded new games). --spins, --seed, --threads and --coin-value do not apply.</source>
        <translation>Calcula el retorno exacto en lugar de jugar: a partir de las tiras, las líneas y los premios de la máquina y de las paradas que da su plan de giro, para --coins monedas en cada tirada pagada; con la parte de cada fuente, la frecuencia de acierto, las tiradas gratis por cada 1000 tiradas pagadas y la probabilidad de cada premio; y cuánto oscila la máquina: la desviación típica del retorno de una secuencia de tiradas pagadas, en apuestas (el índice de volatilidad; el premio propio de la tirada pagada exacto, el resto estimado con pasadas con semilla, con su error típico) y la probabilidad de que una sesión de 100 o 1.000 tiradas pagadas acabe con ganancias (partidas nuevas con semilla). --spins, --seed, --threads y --coin-value no se aplican.</translation>
    </message>
    <message>
        <source>One JSON object on standard output instead of the report.</source>
        <translation>Un objeto JSON en la salida estándar en lugar del informe.</translation>
    </message>
    <message>
        <source>Also writes the last ten spin sequences of the first machine&apos;s run to FILE, in the game&apos;s history file format (VELMOHIS.json).</source>
        <translation>Escribe también las diez últimas secuencias de tiradas de la primera máquina en ARCHIVO, en el formato del archivo de historial del juego (VELMOHIS.json).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--%1 must be %2.</source>
        <translation>--%1 debe ser %2.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000000000</source>
        <translation>un número entero de 1 a 1000000000000</translation>
    </message>
    <message>
        <source>a whole number from 1 to 64</source>
        <translation>un número entero de 1 a 64</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>un número entero de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>un número entero de 1 a 1024</translation>
    </message>
    <message>
        <source>--coin-value must be one of 1, 0.5, 0.25, 0.1, 0.05.</source>
        <translation>--coin-value debe ser uno de 1, 0.5, 0.25, 0.1, 0.05.</translation>
    </message>
    <message>
        <source>--history needs a file name.</source>
        <translation>--history necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 Try &apos;velmora-sim --help&apos;.</source>
        <translation>%1 Prueba «velmora-sim --help».</translation>
    </message>
    <message>
        <source>
Credits never run out: the machine borrows $1000 whenever a bet would pass the credits;
borrowing counts as neither a win nor a loss.
Pay-back is total paid / total wagered; the bell pool still in hand at the end is shown
apart. Hit frequency is the share of paid spins whose own evaluation pays (in JSON a
fraction from 0 to 1). Spins per second counts paid spins. Bell pools won counts the times
the bells ran out, empty pools included (under 8 coins feed the pool nothing).

Exit status: 0 done, the report written; 1 the simulation failed (a machine stopped with
an error, its threads could not be started, or the history or chart file could not be
written); 2 bad options.
</source>
        <translation>
Los créditos nunca se acaban: la máquina pide $1000 prestados cada vez que una apuesta
superaría los créditos; el préstamo no cuenta ni como premio ni como pérdida.
«Pay-back» es el total pagado / el total apostado; el bote que queda al final se muestra
aparte. «Hit frequency» es la parte de las tiradas pagadas cuya propia evaluación paga (en
JSON una fracción de 0 a 1). «Spins per second» cuenta las tiradas pagadas. «Bell pools won»
cuenta las veces que se acabaron las campanas, botes vacíos incluidos (con menos de 8
monedas no entra nada en el bote).

Estado de salida: 0 hecho, el informe escrito; 1 la simulación falló (una máquina se detuvo
con un error, no se pudieron iniciar sus hilos o no se pudo escribir el archivo de
historial o de gráfico); 2 opciones incorrectas.
</translation>
    </message>
    <message>
        <source>Also draws the session chart of the first machine&apos;s run (its credits after every paid spin sequence, Borrows marked) as an SVG image, as the game&apos;s File &gt; Session Chart draws it.</source>
        <translation>Dibuja también el gráfico de la sesión de la primera máquina (sus créditos tras cada secuencia de tiradas pagadas, con los préstamos marcados) como imagen SVG, tal como lo dibuja Archivo &gt; Gráfico de la sesión en el juego.</translation>
    </message>
    <message>
        <source>--chart needs a file name ending in .svg.</source>
        <translation>--chart necesita un nombre de archivo terminado en .svg.</translation>
    </message>
    <message>
        <source>--exact plays no spins: --spins, --seed, --threads, --coin-value, --history and --chart do not apply.</source>
        <translation>--exact no juega tiradas: --spins, --seed, --threads, --coin-value, --history y --chart no se aplican.</translation>
    </message>
    <message>
        <source>%1 is in the folder of a running game (process %2); nothing written.</source>
        <translation>%1 está en la carpeta de una partida en curso (proceso %2); no se ha escrito nada.</translation>
    </message>
    <message>
        <source>FILE.svg</source>
        <translation>ARCHIVO.svg</translation>
    </message>
</context>
<context>
    <name>velmora::About</name>
    <message>
        <source>Customer Service</source>
        <translation>Atención al cliente</translation>
    </message>
    <message>
        <source>Telephone:  %1</source>
        <translation>Teléfono:  %1</translation>
    </message>
    <message>
        <source>Fax:  %1</source>
        <translation>Fax:  %1</translation>
    </message>
    <message>
        <source>Electronic mail:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Support:  %1</source>
        <translation>Soporte:  %1</translation>
    </message>
    <message>
        <source>Orders:  %1</source>
        <translation>Pedidos:  %1</translation>
    </message>
    <message>
        <source>Visit the Velmora Games web site for the latest versions of all of our programs, new games and free updates:</source>
        <translation>Visita el sitio web de Velmora Games para obtener las últimas versiones de todos nuestros programas, juegos nuevos y actualizaciones gratuitas:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programa</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Empresa</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>velmora::CardGame</name>
    <message>
        <source>Double or Nothing</source>
        <translation>Doble o nada</translation>
    </message>
    <message>
        <source>Winnings:</source>
        <translation>Premio:</translation>
    </message>
    <message>
        <source>The Last 6 Cards</source>
        <translation>Las 6 últimas cartas</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Reglas:</translation>
    </message>
    <message>
        <source>You guess whether the next card will be higher or lower than 7 (aces count as 1).  You win if you guess correctly.  You lose if you guess incorrectly or if the next card is a 7.</source>
        <translation>Adivina si la próxima carta será mayor o menor que 7 (el as vale 1).  Si aciertas, ganas.  Pierdes si fallas o si la próxima carta es un 7.</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>Pierdes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>¡Ganas!</translation>
    </message>
    <message>
        <source>Guess result</source>
        <translation>Resultado de la apuesta</translation>
    </message>
    <message>
        <source>Card in play: not dealt yet</source>
        <translation>Carta en juego: aún no repartida</translation>
    </message>
    <message>
        <source>Card in play: face down</source>
        <translation>Carta en juego: boca abajo</translation>
    </message>
    <message>
        <source>Card in play: %1</source>
        <translation>Carta en juego: %1</translation>
    </message>
    <message>
        <source>Cards played: %1</source>
        <translation>Cartas jugadas: %1</translation>
    </message>
    <message>
        <source>Cards played: none</source>
        <translation>Cartas jugadas: ninguna</translation>
    </message>
    <message>
        <source>The Last 6 Cards: %1</source>
        <translation>Las 6 últimas cartas: %1</translation>
    </message>
    <message>
        <source>Winnings: %1</source>
        <translation>Premio: %1</translation>
    </message>
</context>
<context>
    <name>velmora::CustomBanner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation>Cambiar el texto del rótulo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Texto del rótulo</translation>
    </message>
</context>
<context>
    <name>velmora::HelpViewer</name>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>That link leads outside the manual, so it was not opened.</source>
        <translation>Ese enlace lleva fuera del manual, así que no se ha abierto.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;The pages of the manual should be in the folder &lt;b&gt;%1&lt;/b&gt;, beside the program, but its contents page is not there. Installing the game again puts them back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Falta el manual&lt;/h2&gt;&lt;p&gt;Las páginas del manual deberían estar en la carpeta &lt;b&gt;%1&lt;/b&gt;, junto al programa, pero su página de contenido no está. Al volver a instalar el juego se recuperan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Velmora Manual</source>
        <translation>Manual de Velmora</translation>
    </message>
    <message>
        <source>Velmora Manual - %1</source>
        <translation>Manual de Velmora - %1</translation>
    </message>
</context>
<context>
    <name>velmora::History</name>
    <message>
        <source>Taken</source>
        <translation>Cobrado</translation>
    </message>
    <message>
        <source>Taken automatically</source>
        <translation>Cobrado automáticamente</translation>
    </message>
    <message>
        <source>Double or Nothing: kept %1</source>
        <translation>Doble o nada: te quedas %1</translation>
    </message>
    <message>
        <source>Double or Nothing: lost</source>
        <translation>Doble o nada: perdido</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>No spins played in this game yet.</source>
        <translation>Aún no se ha jugado ninguna tirada en esta partida.</translation>
    </message>
    <message>
        <source>Spin #%1</source>
        <translation>Tirada n.º %1</translation>
    </message>
    <message>
        <source>d MMM yyyy  HH:mm:ss</source>
        <translation>d MMM yyyy  HH:mm:ss</translation>
    </message>
    <message>
        <source>1 coin</source>
        <translation>1 ficha</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 fichas</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sietes</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Solo frutas</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Total Won:</source>
        <translation>Total ganado:</translation>
    </message>
    <message>
        <source>Coin value %1</source>
        <translation>Valor de moneda %1</translation>
    </message>
    <message>
        <source>Wager %1</source>
        <translation>Apuesta %1</translation>
    </message>
    <message>
        <source>Bells %1</source>
        <translation>Campanas %1</translation>
    </message>
    <message>
        <source>Cherries %1</source>
        <translation>Cerezas %1</translation>
    </message>
    <message>
        <source>Credits before</source>
        <translation>Créditos antes</translation>
    </message>
    <message>
        <source>after</source>
        <translation>tras</translation>
    </message>
    <message>
        <source>Cherry Roll</source>
        <translation>Tiradas gratis Cereza</translation>
    </message>
    <message>
        <source>Bar Roll</source>
        <translation>Tiradas gratis Bar</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>sin premio</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>guardas %1</translation>
    </message>
    <message>
        <source>doubled, lost</source>
        <translation>doblado, perdido</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Double or Nothing:  %1</source>
        <translation>Doble o nada:  %1</translation>
    </message>
    <message>
        <source>Double or Nothing (roll %1):  %2</source>
        <translation>Doble o nada (tirada gratis %1):  %2</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Won %1.</source>
        <translation>Ganado %1.</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Sin premio.</translation>
    </message>
    <message>
        <source>Spin #%1, %2.</source>
        <translation>Tirada n.º %1, %2.</translation>
    </message>
    <message>
        <source>Coin value %1, wager %2.</source>
        <translation>Valor de moneda %1, apuesta %2.</translation>
    </message>
    <message>
        <source>Total Won: %1.</source>
        <translation>Total ganado: %1.</translation>
    </message>
    <message>
        <source>Total Won: %1, %2.</source>
        <translation>Total ganado: %1, %2.</translation>
    </message>
    <message>
        <source>Bells %1 to %2, Cherries %3 to %4.</source>
        <translation>Campanas de %1 a %2, cerezas de %3 a %4.</translation>
    </message>
    <message>
        <source>Credits before %1, after %2.</source>
        <translation>Créditos antes %1, después %2.</translation>
    </message>
    <message>
        <source>Roll %1: %2</source>
        <translation>Tirada gratis %1: %2</translation>
    </message>
    <message>
        <source> to </source>
        <translation> a </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>right</source>
        <translation>acierto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fallo</translation>
    </message>
    <message>
        <source>Double or Nothing: %1.</source>
        <translation>Doble o nada: %1.</translation>
    </message>
    <message>
        <source>Double or Nothing (roll %1): %2.</source>
        <translation>Doble o nada (tirada gratis %1): %2.</translation>
    </message>
    <message>
        <source>Spin #%1: record not kept.</source>
        <translation>Tirada n.º %1: no guardada.</translation>
    </message>
    <message>
        <source>record not kept</source>
        <translation>no guardada</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcuts</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Qué hacen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>velmora::LoadSave</name>
    <message>
        <source>Save a Game</source>
        <translation>Guardar una partida</translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation>Cargar una partida</translation>
    </message>
    <message>
        <source>Name of Game:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>The game on the table has been played.  Load the chosen game in its place?</source>
        <translation>La partida en curso ya se ha jugado.  ¿Cargar la partida elegida en su lugar?</translation>
    </message>
</context>
<context>
    <name>velmora::PayChart</name>
    <message>
        <source>Payoff Chart</source>
        <translation>Tabla de premios</translation>
    </message>
    <message>
        <source>&amp;Bonus Chart</source>
        <translation>&amp;Bonus</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Payoff Chart</source>
        <translation>&amp;Premios</translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation>Líneas ganadoras</translation>
    </message>
    <message>
        <source>Winning Screens</source>
        <translation>Pantallas ganadoras</translation>
    </message>
    <message>
        <source>One 7</source>
        <translation>Un 7</translation>
    </message>
    <message>
        <source>Two 7s</source>
        <translation>Dos 7</translation>
    </message>
    <message>
        <source>Three 7s</source>
        <translation>Tres 7</translation>
    </message>
    <message>
        <source>Four 7s</source>
        <translation>Cuatro 7</translation>
    </message>
    <message>
        <source>Five 7s</source>
        <translation>Cinco 7</translation>
    </message>
    <message>
        <source>Six 7s</source>
        <translation>Seis 7</translation>
    </message>
    <message>
        <source>Seven 7s</source>
        <translation>Siete 7</translation>
    </message>
    <message>
        <source>Eight 7s</source>
        <translation>Ocho 7</translation>
    </message>
    <message>
        <source>Nine 7s</source>
        <translation>Nueve 7</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Solo frutas</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>square</source>
        <translation>casilla</translation>
    </message>
    <message>
        <source>Added to Bell Pool</source>
        <translation>Se suma al bote</translation>
    </message>
    <message>
        <source>Times Coins In</source>
        <translation>Veces la apuesta</translation>
    </message>
    <message>
        <source>Bonus Chart</source>
        <translation>Tabla de bonus</translation>
    </message>
    <message>
        <source>Screen Bonus</source>
        <translation>Bonus pantalla</translation>
    </message>
    <message>
        <source>Cherry Rolls</source>
        <translation>Tiradas Cereza</translation>
    </message>
    <message>
        <source>Bar Rolls</source>
        <translation>Tiradas Bar</translation>
    </message>
    <message>
        <source>Each</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>paga</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>apuesta</translation>
    </message>
</context>
<context>
    <name>velmora::Payoffs</name>
    <message>
        <source>%1 -- Spin #%2 Results</source>
        <translation>%1 -- Resultados de la tirada n.º %2</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Doblar</translation>
    </message>
    <message>
        <source>&amp;Take</source>
        <translation>&amp;Cobrar</translation>
    </message>
    <message>
        <source>Your Winnings</source>
        <translation>Tus premios</translation>
    </message>
    <message>
        <source>Total Won:</source>
        <translation>Ganado:</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sietes</translation>
    </message>
    <message>
        <source>%1 Seven pays %2 times your total last wager of %3.</source>
        <translation>%1 siete paga %2 veces tu última apuesta total de %3.</translation>
    </message>
    <message>
        <source>%1 Sevens pays %2 times your total last wager of %3.</source>
        <translation>%1 sietes pagan %2 veces tu última apuesta total de %3.</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Frutas</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>%1 Sevens pays %2 times your total wager of %3.</source>
        <translation>%1 sietes pagan %2 veces tu apuesta total de %3.</translation>
    </message>
    <message>
        <source>Pays %1 times your total wager of %2.</source>
        <translation>Paga %1 veces tu apuesta total de %2.</translation>
    </message>
    <message>
        <source>Sevens: %1</source>
        <translation>Sietes: %1</translation>
    </message>
    <message>
        <source>All Fruit: %1</source>
        <translation>Frutas: %1</translation>
    </message>
    <message>
        <source>Bell Pool: %1</source>
        <translation>Bote: %1</translation>
    </message>
    <message>
        <source>Total Won: %1</source>
        <translation>Ganado: %1</translation>
    </message>
</context>
<context>
    <name>velmora::SessionChart</name>
    <message>
        <source>Session Chart</source>
        <translation>Gráfico de la sesión</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Tiradas:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <translation>Tiempo de juego:</translation>
    </message>
    <message>
        <source>Amount bet:</source>
        <translation>Importe apostado:</translation>
    </message>
    <message>
        <source>Amount won:</source>
        <translation>Importe ganado:</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Resultado neto:</translation>
    </message>
    <message>
        <source>Pay-back so far:</source>
        <translation>Retorno hasta ahora:</translation>
    </message>
    <message>
        <source>Long-run pay-back:</source>
        <translation>Retorno a largo plazo:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>no bet in use</source>
        <translation>ninguna apuesta en curso</translation>
    </message>
    <message>
        <source>%1 at 1 coin</source>
        <translation>%1 con 1 moneda</translation>
    </message>
    <message>
        <source>%1 at %2 coins</source>
        <translation>%1 con %2 monedas</translation>
    </message>
</context>
<context>
    <name>velmora::Slots</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Game &amp;History</source>
        <translation>&amp;Historial de partidas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Bet Amount</source>
        <translation>Valor de la moneda</translation>
    </message>
    <message>
        <source>Digit Colors</source>
        <translation>Color de las cifras</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Pay Lines</source>
        <translation>Líneas de pago</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Texto del rótulo</translation>
    </message>
    <message>
        <source>Spin Speed</source>
        <translation>Velocidad de giro</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muy rápida</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Banco</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Pedir prestado</translation>
    </message>
    <message>
        <source>Auto Spin</source>
        <translation>Tirada automática</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Payoff Charts</source>
        <translation>Tablas de premios</translation>
    </message>
    <message>
        <source>To Win Pool:  3</source>
        <translation>Para el bote:  3</translation>
    </message>
    <message>
        <source>For Bonus:  6</source>
        <translation>Para bonus:  6</translation>
    </message>
    <message>
        <source>7 FREE Spins</source>
        <translation>7 TIRADAS GRATIS</translation>
    </message>
    <message>
        <source>Slot machine</source>
        <translation>Tragaperras</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Bet 1</source>
        <translation>Apostar 1</translation>
    </message>
    <message>
        <source>Bet 8</source>
        <translation>Apostar 8</translation>
    </message>
    <message>
        <source>Spin outcome</source>
        <translation>Resultado de la tirada</translation>
    </message>
    <message>
        <source>The wheels have not been spun in this game yet.</source>
        <translation>Los rodillos aún no han girado en esta partida.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>The game on the table has been played.  Start a new game in its place?</source>
        <translation>La partida en curso ya se ha jugado.  ¿Empezar una partida nueva en su lugar?</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <translation>&amp;Juego automático</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>Session &amp;Chart</source>
        <translation>&amp;Gráfico de la sesión</translation>
    </message>
    <message>
        <source>Reality Check</source>
        <translation>Recordatorio de sesión</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>Cada 15 minutos</translation>
    </message>
    <message>
        <source>Every 30 Minutes</source>
        <translation>Cada 30 minutos</translation>
    </message>
    <message>
        <source>Every 60 Minutes</source>
        <translation>Cada 60 minutos</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Seguir jugando</translation>
    </message>
</context>
<context>
    <name>velmora::Stats</name>
    <message>
        <source>Spins:</source>
        <translation>Tiradas:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Borrowed:</source>
        <translation>Prestado:</translation>
    </message>
    <message>
        <source>Total Bets:</source>
        <translation>Apuestas:</translation>
    </message>
    <message>
        <source>Won/Lost:</source>
        <translation>Balance:</translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <translation>Premios:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normales:</translation>
    </message>
    <message>
        <source>Card Game:</source>
        <translation>Cartas:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>Cherry Rolls:</source>
        <translation>Tiradas Cereza:</translation>
    </message>
    <message>
        <source>Bar Rolls:</source>
        <translation>Tiradas Bar:</translation>
    </message>
    <message>
        <source>Bell Pool:</source>
        <translation>Bote:</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Estadísticas de la partida</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>velmora::WinStop</name>
    <message>
        <source>Win Stop Value</source>
        <translation>Parada por premio</translation>
    </message>
    <message>
        <source>If you would like the game to pause when you win over a certain amount on a spin, then fill in that value below.  For example:  if you would like the game to pause when you win $1,000 or more on a spin, then fill in 1000 below.  If you do not want the game to pause no matter how much you win, then enter 0 below.</source>
        <translation>Si quieres que el juego se detenga cuando ganes más de cierta cantidad en una tirada, escribe esa cantidad abajo.  Por ejemplo:  para que se detenga con un premio de $1,000 o más, escribe 1000.  Si no quieres que se detenga nunca, ganes lo que ganes, escribe 0.</translation>
    </message>
    <message>
        <source>Win Stop Value:</source>
        <translation>Parar con premio:</translation>
    </message>
    <message>
        <source>Loss Limit:</source>
        <translation>Límite de pérdida:</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Tiradas:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
</TS>
