<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>%1 of Clubs</source>
        <translation>%1 di fiori</translation>
    </message>
    <message>
        <source>%1 of Hearts</source>
        <translation>%1 di cuori</translation>
    </message>
    <message>
        <source>%1 of Diamonds</source>
        <translation>%1 di quadri</translation>
    </message>
    <message>
        <source>%1 of Spades</source>
        <translation>%1 di picche</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velmora is not your grandmother&apos;s slot machine!  Velmora is a realistic simulation of the new breed of video slot machines sweeping the U.S.  Unlike traditional slot machines, Velmora has nine separate spinning wheels.  This results in eight separate pay lines.  There are also a variety of bonuses that actually bring strategy to slot machine play.</source>
        <translation>Velmora non è la slot machine della nonna!  Velmora è una simulazione realistica della nuova generazione di video slot che sta conquistando gli Stati Uniti.  A differenza delle slot tradizionali, Velmora ha nove rulli indipendenti, e quindi otto linee di pagamento distinte.  In più ci sono tanti bonus che portano finalmente la strategia nel gioco delle slot.</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation>Benvenuti a %1!</translation>
    </message>
    <message>
        <source>%1 (32-bit version)</source>
        <translation>%1 (versione a 32 bit)</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>The game could not be saved to %1 (%2).</source>
        <translation>Impossibile salvare la partita in %1 (%2).</translation>
    </message>
    <message>
        <source>  You can go on playing, but the game is not kept until a save succeeds.</source>
        <translation>  Puoi continuare a giocare, ma la partita non viene conservata finché un salvataggio non riesce.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Partita non salvata</translation>
    </message>
    <message>
        <source>The game history could not be saved to %1 (%2).</source>
        <translation>Impossibile salvare la cronologia di gioco in %1 (%2).</translation>
    </message>
    <message>
        <source>  You can go on playing, but the last spins are not kept until a save succeeds.</source>
        <translation>  Puoi continuare a giocare, ma gli ultimi giri non vengono conservati finché un salvataggio non riesce.</translation>
    </message>
    <message>
        <source>History Not Saved</source>
        <translation>Cronologia non salvata</translation>
    </message>
</context>
<context>
    <name>GameFolderGuard</name>
    <message>
        <source>The game is already open: process %1 plays the game in %2.  Close it before starting the game again.</source>
        <translation>Il gioco è già aperto: il processo %1 gioca la partita in %2.  Chiudilo prima di avviare di nuovo il gioco.</translation>
    </message>
    <message>
        <source>The game is already open: another process plays the game in %1.  Close it before starting the game again.</source>
        <translation>Il gioco è già aperto: un altro processo gioca la partita in %1.  Chiudilo prima di avviare di nuovo il gioco.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Every window</source>
        <translation>Ogni finestra</translation>
    </message>
    <message>
        <source>Opens the manual</source>
        <translation>Apre il manuale</translation>
    </message>
    <message>
        <source>Moves to the next button or box (Shift+Tab back)</source>
        <translation>Passa al pulsante o al campo successivo (Maiusc+Tab per tornare)</translation>
    </message>
    <message>
        <source>Presses the button that has the focus</source>
        <translation>Preme il pulsante che ha il focus</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Spin (with no coins placed, bets the last wager again)</source>
        <translation>Gira (senza gettoni puntati, ripete l&apos;ultima puntata)</translation>
    </message>
    <message>
        <source>Bet 1 coin, when the key is released</source>
        <translation>Punta 1 gettone, al rilascio del tasto</translation>
    </message>
    <message>
        <source>Opens the Game History</source>
        <translation>Apre la cronologia di gioco</translation>
    </message>
    <message>
        <source>Opens the File menu</source>
        <translation>Apre il menu File</translation>
    </message>
    <message>
        <source>Opens the Options menu</source>
        <translation>Apre il menu Opzioni</translation>
    </message>
    <message>
        <source>Quit: the game on the table is kept for next time</source>
        <translation>Esci: la partita in corso resta per la prossima volta</translation>
    </message>
    <message>
        <source>Opens the View menu</source>
        <translation>Apre il menu Visualizza</translation>
    </message>
    <message>
        <source>Full Screen on or off</source>
        <translation>Schermo intero sì o no</translation>
    </message>
    <message>
        <source>Leaves Full Screen</source>
        <translation>Esce dallo schermo intero</translation>
    </message>
    <message>
        <source>Opens the Bank menu</source>
        <translation>Apre il menu Banca</translation>
    </message>
    <message>
        <source>Opens the Auto Play menu (also while the wheels turn)</source>
        <translation>Apre il menu Gioco automatico (anche mentre girano i rulli)</translation>
    </message>
    <message>
        <source>Opens the Help menu</source>
        <translation>Apre il menu Aiuto</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aiuto</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts (this list), while the menu is open</source>
        <translation>Scorciatoie da tastiera (questo elenco), mentre il menu è aperto</translation>
    </message>
    <message>
        <source>Spin results</source>
        <translation>Risultati del giro</translation>
    </message>
    <message>
        <source>Take the win</source>
        <translation>Incassa la vincita</translation>
    </message>
    <message>
        <source>Double: risk the win in Double or Nothing</source>
        <translation>Raddoppia: rischia la vincita a Lascia o raddoppia</translation>
    </message>
    <message>
        <source>Double or Nothing</source>
        <translation>Lascia o raddoppia</translation>
    </message>
    <message>
        <source>Presses the marked button (Tab moves the mark: Higher and Lower, Take and Double)</source>
        <translation>Preme il pulsante segnato (Tab sposta il segno: Più alta e Più bassa, Incassa e Raddoppia)</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Cronologia di gioco</translation>
    </message>
    <message>
        <source>Previous (older) or Next (newer) spin sequence</source>
        <translation>Sequenza di giri precedente (più vecchia) o successiva (più recente)</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Chiude la finestra</translation>
    </message>
    <message>
        <source>Win Stop Value</source>
        <translation>Stop su vincita</translation>
    </message>
    <message>
        <source>OK: Auto Spin starts with the values typed</source>
        <translation>OK: i giri automatici partono con i valori scritti</translation>
    </message>
    <message>
        <source>Change the Banner Text</source>
        <translation>Cambia il testo del banner</translation>
    </message>
    <message>
        <source>OK: the banner shows the text</source>
        <translation>OK: il banner mostra il testo</translation>
    </message>
    <message>
        <source>Cancel: the banner keeps its text</source>
        <translation>Annulla: il banner mantiene il suo testo</translation>
    </message>
    <message>
        <source>Load and Save</source>
        <translation>Carica e salva</translation>
    </message>
    <message>
        <source>OK or Cancel</source>
        <translation>OK o Annulla</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Payoff Charts</source>
        <translation>Tabelle delle vincite</translation>
    </message>
    <message>
        <source>The other chart, or Close</source>
        <translation>L&apos;altra tabella, o Chiudi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The program&apos;s or the company&apos;s text</source>
        <translation>Il testo del programma o dell&apos;azienda</translation>
    </message>
    <message>
        <source>The internet text, or OK</source>
        <translation>Il testo Internet, o OK</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Back to the page before</source>
        <translation>Torna alla pagina precedente</translation>
    </message>
    <message>
        <source>Forward again</source>
        <translation>Di nuovo avanti</translation>
    </message>
    <message>
        <source>The contents page</source>
        <translation>Il sommario</translation>
    </message>
    <message>
        <source>Puts the manual away</source>
        <translation>Chiude il manuale</translation>
    </message>
    <message>
        <source>the right Windows key</source>
        <translation>il tasto Windows destro</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Opens the Session Chart</source>
        <translation>Apre il grafico della sessione</translation>
    </message>
</context>
<context>
    <name>MachineFace</name>
    <message>
        <source>Spins:</source>
        <translation>Giri:</translation>
    </message>
    <message>
        <source>Coin Value:</source>
        <translation>Gettone:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crediti:</translation>
    </message>
    <message>
        <source>Wager:</source>
        <translation>Puntata:</translation>
    </message>
    <message>
        <source>Bell Pool:</source>
        <translation>Jackpot:</translation>
    </message>
    <message>
        <source>To Win Pool:  %1</source>
        <translation>Al jackpot:  %1</translation>
    </message>
    <message>
        <source>For Bonus:  %1</source>
        <translation>Al bonus:  %1</translation>
    </message>
    <message>
        <source>Bell Pool: %1</source>
        <translation>Jackpot: %1</translation>
    </message>
    <message>
        <source>Coin Value: %1</source>
        <translation>Valore del gettone: %1</translation>
    </message>
    <message>
        <source>Wager: %1</source>
        <translation>Puntata: %1</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation>Crediti: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Giri: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Your credits cannot hold any more.  Nothing was borrowed.</source>
        <translation>I tuoi crediti non possono crescere oltre.  Non è stato preso nulla in prestito.</translation>
    </message>
    <message>
        <source>Borrow Not Allowed</source>
        <translation>Prestito non consentito</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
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
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ore</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>You have played for %1 this session.

Spins: %2
Amount bet: %3
Net result: %4</source>
        <translation>Hai giocato per %1 in questa sessione.

Giri: %2
Importo puntato: %3
Risultato netto: %4</translation>
    </message>
</context>
<context>
    <name>SdlAudio</name>
    <message>
        <source>velmora: sound needs SDL %1 or later, and this system has SDL %2: the game plays without sound.</source>
        <translation>velmora: il suono richiede SDL %1 o successivo, e questo sistema ha SDL %2: il gioco funziona senza suono.</translation>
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
        <translation>Crediti dopo ogni giro</translation>
    </message>
    <message>
        <source>Starting balance</source>
        <translation>Saldo iniziale</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Prestito</translation>
    </message>
    <message>
        <source>No spins of this game recorded yet.</source>
        <translation>Nessun giro ancora giocato in questa partita.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crediti</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Giri</translation>
    </message>
</context>
<context>
    <name>SpinControl</name>
    <message>
        <source>Place a bet before spinning!</source>
        <translation>Punta prima di girare!</translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation>Nessuna puntata</translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation>La tua ultima puntata supera i crediti disponibili!  Prendi in prestito altri crediti o fai una nuova puntata.</translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation>Puntata non valida</translation>
    </message>
    <message>
        <source>Auto Spin mode turned off due to lack of available credits.  Maybe you should borrow some credits!</source>
        <translation>Giri automatici disattivati per mancanza di crediti.  Forse dovresti prendere in prestito qualche credito!</translation>
    </message>
    <message>
        <source>Auto Spin Off</source>
        <translation>Giri automatici disattivati</translation>
    </message>
    <message>
        <source>You cannot wager more than 64 coins at a time.  At the current coin value of %1, your maximum bet is $%2.</source>
        <translation>Non puoi puntare più di 64 gettoni alla volta.  Con l&apos;attuale valore del gettone di %1, la puntata massima è di $%2.</translation>
    </message>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Puntata non consentita</translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation>Non puoi puntare più crediti di quanti ne hai!</translation>
    </message>
    <message>
        <source>Cherry Roll</source>
        <translation>Giro gratis Ciliegia</translation>
    </message>
    <message>
        <source>Bar Roll</source>
        <translation>Giro gratis Bar</translation>
    </message>
    <message>
        <source>Auto Spin stopped: you have lost $%1 since it started.</source>
        <translation>Giri automatici fermati: hai perso $%1 da quando sono partiti.</translation>
    </message>
    <message>
        <source>Auto Spin stopped: it has played the %1 spins you asked for.</source>
        <translation>Giri automatici fermati: sono stati giocati i %1 giri richiesti.</translation>
    </message>
</context>
<context>
    <name>SpokenSpin</name>
    <message>
        <source>Sevens</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Tutta frutta</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linea %1: %2</translation>
    </message>
    <message>
        <source>Line %1: no win</source>
        <translation>Linea %1: nessuna vincita</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Nessuna vincita.</translation>
    </message>
    <message>
        <source>Won %1.</source>
        <translation>Vinti %1.</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Triple Bar</source>
        <translation>Bar triplo</translation>
    </message>
    <message>
        <source>Double Bar</source>
        <translation>Bar doppio</translation>
    </message>
    <message>
        <source>Single Bar</source>
        <translation>Bar singolo</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>Anguria</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prugna</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Uva</translation>
    </message>
    <message>
        <source>Any Bar</source>
        <translation>Bar qualsiasi</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Ciliegia</translation>
    </message>
    <message>
        <source>Triple Seven</source>
        <translation>Triplo sette</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Limone</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vuoto</translation>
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
Avviato senza opzioni, il gioco apre la sua finestra e si gioca.
Le opzioni di Qt (-platform, -display, -style, -session, ...) vengono passate a Qt.

Ambiente:
  VELMORA_HOME  cartella del file di gioco VELMO.INI (predefinita ~/.config/velmora)
  VELMORA_SEED  un numero intero: dà una partita riproducibile

Stato di uscita: 0 il gioco è terminato o è stato mostrato l&apos;aiuto, 2 riga di comando errata.
</translation>
    </message>
    <message>
        <source>Velmora Video Slots: a video slot machine with nine spinning wheels and eight pay lines,
played for play money.</source>
        <translation>Velmora Video Slots: una video slot con nove rulli e otto linee di pagamento,
che si gioca con denaro finto.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>%1 Try &apos;velmora --help&apos;.</source>
        <translation>%1 Prova «velmora --help».</translation>
    </message>
    <message>
        <source>A second start on the folder of a running game brings that game forward and exits with
0, or says that the game is already open and exits with 1 when it cannot be reached.
</source>
        <translation>Un secondo avvio nella cartella di una partita in corso porta in primo piano quella partita ed
esce con 0, oppure dice che il gioco è già aperto ed esce con 1 se non è raggiungibile.
</translation>
    </message>
</context>
<context>
    <name>velmora-sim</name>
    <message>
        <source>Plays paid spins of the Velmora Video Slots machine headless, with its real spin plan,
evaluation and free rolls, taking every win, and reports the pay-back.</source>
        <translation>Gioca senza finestra giri pagati della macchina Velmora Video Slots, con il suo vero piano di
rotazione, la valutazione e i giri gratis, incassa ogni vincita e riporta la percentuale di ritorno.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Paid spins to play, 1 to 10^12 (default 1000000).</source>
        <translation>Giri pagati da giocare, da 1 a 10^12 (predefinito 1000000).</translation>
    </message>
    <message>
        <source>Coins per paid spin, 1 to 64, placed as eights then single coins and dealt over the pay lines as the game deals them (default 8).</source>
        <translation>Gettoni per giro pagato, da 1 a 64, puntati a otto a otto e poi uno alla volta e distribuiti sulle linee di pagamento come li distribuisce il gioco (predefinito 8).</translation>
    </message>
    <message>
        <source>Dollars per coin: 1, 0.5, 0.25, 0.1 or 0.05 (default 0.25).</source>
        <translation>Dollari per gettone: 1, 0.5, 0.25, 0.1 o 0.05 (predefinito 0.25).</translation>
    </message>
    <message>
        <source>Seed, 0 to 2^64-1: thread t draws from the stream of seed S + t and ignores the game&apos;s time-of-day reseeds, so the same seed and thread count give the same result. Without a seed the game&apos;s own generator runs, reseeded from the time as in play, and no two runs agree.</source>
        <translation>Seme, da 0 a 2^64-1: il thread t estrae dal flusso del seme S + t e ignora le reinizializzazioni del gioco sull&apos;ora, così lo stesso seme e lo stesso numero di thread danno lo stesso risultato. Senza seme gira il generatore del gioco, reinizializzato sull&apos;ora come nel gioco, e non ci sono due esecuzioni uguali.</translation>
    </message>
    <message>
        <source>Machines playing at once, 1 to 1024 (default: one for each CPU this process may run on, as its affinity mask allows).</source>
        <translation>Macchine che giocano insieme, da 1 a 1024 (predefinito: una per ogni CPU su cui questo processo può girare, secondo la sua maschera di affinità).</translation>
    </message>
    <message>
        <source>Works the pay-back out exactly instead of playing: from the machine&apos;s strips, lines and pays and the stops its spin plan gives, for --coins coins on every paid spin; with the share of each source, the hit frequency, the rolls per 1000 paid spins and the odds of each award; and how much the machine swings: the standard deviation of one paid spin sequence&apos;s return in wagers (the volatility index; the paid spin&apos;s own win exact, the rest estimated from seeded runs, with its standard error) and the chance that a session of 100 or 1,000 paid spins ends ahead (seeded new games). --spins, --seed, --threads and --coin-value do not apply.</source>
        <translation>Calcola il ritorno esatto invece di giocare: dai rulli, dalle linee e dalle vincite della macchina e dagli arresti che dà il suo piano di rotazione, per --coins gettoni a ogni giro pagato; con la quota di ogni fonte, la frequenza di vincita, i giri gratis ogni 1000 giri pagati e la probabilità di ogni vincita; e quanto oscilla la macchina: la deviazione standard del ritorno di una sequenza di giri pagati, in puntate (l&apos;indice di volatilità; la vincita propria del giro pagato esatta, il resto stimato da esecuzioni con seme, con il suo errore standard) e la probabilità che una sessione di 100 o 1.000 giri pagati finisca in attivo (nuove partite con seme). --spins, --seed, --threads e --coin-value non si applicano.</translation>
    </message>
    <message>
        <source>One JSON object on standard output instead of the report.</source>
        <translation>Un oggetto JSON sull&apos;output standard invece del rapporto.</translation>
    </message>
    <message>
        <source>Also writes the last ten spin sequences of the first machine&apos;s run to FILE, in the game&apos;s history file format (VELMOHIS.json).</source>
        <translation>Scrive anche le ultime dieci sequenze di giri della prima macchina in FILE, nel formato del file della cronologia del gioco (VELMOHIS.json).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--%1 must be %2.</source>
        <translation>--%1 deve essere %2.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000000000</source>
        <translation>un numero intero da 1 a 1000000000000</translation>
    </message>
    <message>
        <source>a whole number from 1 to 64</source>
        <translation>un numero intero da 1 a 64</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>un numero intero da 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>un numero intero da 1 a 1024</translation>
    </message>
    <message>
        <source>--coin-value must be one of 1, 0.5, 0.25, 0.1, 0.05.</source>
        <translation>--coin-value deve essere uno tra 1, 0.5, 0.25, 0.1, 0.05.</translation>
    </message>
    <message>
        <source>--history needs a file name.</source>
        <translation>--history richiede un nome di file.</translation>
    </message>
    <message>
        <source>%1 Try &apos;velmora-sim --help&apos;.</source>
        <translation>%1 Prova «velmora-sim --help».</translation>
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
I crediti non finiscono mai: la macchina prende in prestito $1000 ogni volta che una puntata
supererebbe i crediti; il prestito non conta né come vincita né come perdita.
«Pay-back» è il totale pagato / il totale puntato; il jackpot ancora in gioco alla fine è
mostrato a parte. «Hit frequency» è la quota dei giri pagati la cui valutazione paga (in
JSON una frazione da 0 a 1). «Spins per second» conta i giri pagati. «Bell pools won» conta
le volte in cui le campane sono finite, jackpot vuoti compresi (sotto gli 8 gettoni nel
jackpot non va nulla).

Stato di uscita: 0 fatto, il rapporto scritto; 1 la simulazione è fallita (una macchina si è
fermata con un errore, i suoi thread non sono partiti, o il file della cronologia o del
grafico non è stato scritto); 2 opzioni errate.
</translation>
    </message>
    <message>
        <source>Also draws the session chart of the first machine&apos;s run (its credits after every paid spin sequence, Borrows marked) as an SVG image, as the game&apos;s File &gt; Session Chart draws it.</source>
        <translation>Disegna anche il grafico della sessione della prima macchina (i suoi crediti dopo ogni sequenza di giri pagati, con i prestiti segnati) come immagine SVG, come lo disegna File &gt; Grafico della sessione nel gioco.</translation>
    </message>
    <message>
        <source>--chart needs a file name ending in .svg.</source>
        <translation>--chart richiede un nome di file che termini con .svg.</translation>
    </message>
    <message>
        <source>--exact plays no spins: --spins, --seed, --threads, --coin-value, --history and --chart do not apply.</source>
        <translation>--exact non gioca giri: --spins, --seed, --threads, --coin-value, --history e --chart non si applicano.</translation>
    </message>
    <message>
        <source>%1 is in the folder of a running game (process %2); nothing written.</source>
        <translation>%1 si trova nella cartella di una partita in corso (processo %2); non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>FILE.svg</source>
        <translation>FILE.svg</translation>
    </message>
</context>
<context>
    <name>velmora::About</name>
    <message>
        <source>Customer Service</source>
        <translation>Servizio clienti</translation>
    </message>
    <message>
        <source>Telephone:  %1</source>
        <translation>Telefono:  %1</translation>
    </message>
    <message>
        <source>Fax:  %1</source>
        <translation>Fax:  %1</translation>
    </message>
    <message>
        <source>Electronic mail:</source>
        <translation>Posta elettronica:</translation>
    </message>
    <message>
        <source>Support:  %1</source>
        <translation>Assistenza:  %1</translation>
    </message>
    <message>
        <source>Orders:  %1</source>
        <translation>Ordini:  %1</translation>
    </message>
    <message>
        <source>Visit the Velmora Games web site for the latest versions of all of our programs, new games and free updates:</source>
        <translation>Visita il sito di Velmora Games per le ultime versioni di tutti i nostri programmi, nuovi giochi e aggiornamenti gratuiti:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programma</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Azienda</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>velmora::CardGame</name>
    <message>
        <source>Double or Nothing</source>
        <translation>Lascia o raddoppia</translation>
    </message>
    <message>
        <source>Winnings:</source>
        <translation>Vincita:</translation>
    </message>
    <message>
        <source>The Last 6 Cards</source>
        <translation>Le ultime 6 carte</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Regole:</translation>
    </message>
    <message>
        <source>You guess whether the next card will be higher or lower than 7 (aces count as 1).  You win if you guess correctly.  You lose if you guess incorrectly or if the next card is a 7.</source>
        <translation>Indovina se la prossima carta sarà più alta o più bassa di 7 (l&apos;asso vale 1).  Se indovini, vinci.  Perdi se sbagli o se la carta successiva è un 7.</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Più alta</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Raddoppia</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Più bassa</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Incassa</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>Vinta!</translation>
    </message>
    <message>
        <source>Guess result</source>
        <translation>Esito della scelta</translation>
    </message>
    <message>
        <source>Card in play: not dealt yet</source>
        <translation>Carta in gioco: non ancora distribuita</translation>
    </message>
    <message>
        <source>Card in play: face down</source>
        <translation>Carta in gioco: coperta</translation>
    </message>
    <message>
        <source>Card in play: %1</source>
        <translation>Carta in gioco: %1</translation>
    </message>
    <message>
        <source>Cards played: %1</source>
        <translation>Carte giocate: %1</translation>
    </message>
    <message>
        <source>Cards played: none</source>
        <translation>Carte giocate: nessuna</translation>
    </message>
    <message>
        <source>The Last 6 Cards: %1</source>
        <translation>Le ultime 6 carte: %1</translation>
    </message>
    <message>
        <source>Winnings: %1</source>
        <translation>Vincita: %1</translation>
    </message>
</context>
<context>
    <name>velmora::CustomBanner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation>Cambia il testo del banner</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Testo del banner</translation>
    </message>
</context>
<context>
    <name>velmora::HelpViewer</name>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>That link leads outside the manual, so it was not opened.</source>
        <translation>Quel collegamento porta fuori dal manuale, quindi non è stato aperto.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;The pages of the manual should be in the folder &lt;b&gt;%1&lt;/b&gt;, beside the program, but its contents page is not there. Installing the game again puts them back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Il manuale manca&lt;/h2&gt;&lt;p&gt;Le pagine del manuale dovrebbero trovarsi nella cartella &lt;b&gt;%1&lt;/b&gt;, accanto al programma, ma il sommario non c&apos;è. Reinstallando il gioco vengono ripristinate.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Velmora Manual</source>
        <translation>Manuale di Velmora</translation>
    </message>
    <message>
        <source>Velmora Manual - %1</source>
        <translation>Manuale di Velmora - %1</translation>
    </message>
</context>
<context>
    <name>velmora::History</name>
    <message>
        <source>Taken</source>
        <translation>Incassata</translation>
    </message>
    <message>
        <source>Taken automatically</source>
        <translation>Incassata in automatico</translation>
    </message>
    <message>
        <source>Double or Nothing: kept %1</source>
        <translation>Lascia o raddoppia: tenuti %1</translation>
    </message>
    <message>
        <source>Double or Nothing: lost</source>
        <translation>Lascia o raddoppia: persa</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Nessuna vincita</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Cronologia di gioco</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successiva</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>No spins played in this game yet.</source>
        <translation>Nessun giro ancora giocato in questa partita.</translation>
    </message>
    <message>
        <source>Spin #%1</source>
        <translation>Giro n. %1</translation>
    </message>
    <message>
        <source>d MMM yyyy  HH:mm:ss</source>
        <translation>d MMM yyyy  HH:mm:ss</translation>
    </message>
    <message>
        <source>1 coin</source>
        <translation>1 gettone</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 gettoni</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Tutta frutta</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Total Won:</source>
        <translation>Vincita totale:</translation>
    </message>
    <message>
        <source>Coin value %1</source>
        <translation>Valore gettone %1</translation>
    </message>
    <message>
        <source>Wager %1</source>
        <translation>Puntata %1</translation>
    </message>
    <message>
        <source>Bells %1</source>
        <translation>Campane %1</translation>
    </message>
    <message>
        <source>Cherries %1</source>
        <translation>Ciliegie %1</translation>
    </message>
    <message>
        <source>Credits before</source>
        <translation>Crediti prima</translation>
    </message>
    <message>
        <source>after</source>
        <translation>dopo</translation>
    </message>
    <message>
        <source>Cherry Roll</source>
        <translation>Giri gratis Ciliegia</translation>
    </message>
    <message>
        <source>Bar Roll</source>
        <translation>Giri gratis Bar</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>tenuti %1</translation>
    </message>
    <message>
        <source>doubled, lost</source>
        <translation>raddoppiata, persa</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>Double or Nothing:  %1</source>
        <translation>Lascia o raddoppia:  %1</translation>
    </message>
    <message>
        <source>Double or Nothing (roll %1):  %2</source>
        <translation>Lascia o raddoppia (giro gratis %1):  %2</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Won %1.</source>
        <translation>Vinti %1.</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Nessuna vincita.</translation>
    </message>
    <message>
        <source>Spin #%1, %2.</source>
        <translation>Giro n. %1, %2.</translation>
    </message>
    <message>
        <source>Coin value %1, wager %2.</source>
        <translation>Valore gettone %1, puntata %2.</translation>
    </message>
    <message>
        <source>Total Won: %1.</source>
        <translation>Vincita totale: %1.</translation>
    </message>
    <message>
        <source>Total Won: %1, %2.</source>
        <translation>Vincita totale: %1, %2.</translation>
    </message>
    <message>
        <source>Bells %1 to %2, Cherries %3 to %4.</source>
        <translation>Campane da %1 a %2, ciliegie da %3 a %4.</translation>
    </message>
    <message>
        <source>Credits before %1, after %2.</source>
        <translation>Crediti prima %1, dopo %2.</translation>
    </message>
    <message>
        <source>Roll %1: %2</source>
        <translation>Giro gratis %1: %2</translation>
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
        <translation>giusto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>Double or Nothing: %1.</source>
        <translation>Lascia o raddoppia: %1.</translation>
    </message>
    <message>
        <source>Double or Nothing (roll %1): %2.</source>
        <translation>Lascia o raddoppia (giro gratis %1): %2.</translation>
    </message>
    <message>
        <source>Spin #%1: record not kept.</source>
        <translation>Giro n. %1: non salvato.</translation>
    </message>
    <message>
        <source>record not kept</source>
        <translation>non salvato</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcuts</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Cosa fanno</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>velmora::LoadSave</name>
    <message>
        <source>Save a Game</source>
        <translation>Salva una partita</translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation>Carica una partita</translation>
    </message>
    <message>
        <source>Name of Game:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The game on the table has been played.  Load the chosen game in its place?</source>
        <translation>La partita in corso è stata giocata.  Caricare al suo posto la partita scelta?</translation>
    </message>
</context>
<context>
    <name>velmora::PayChart</name>
    <message>
        <source>Payoff Chart</source>
        <translation>Tabella vincite</translation>
    </message>
    <message>
        <source>&amp;Bonus Chart</source>
        <translation>Tabella &amp;bonus</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Payoff Chart</source>
        <translation>Tabella &amp;vincite</translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation>Linee vincenti</translation>
    </message>
    <message>
        <source>Winning Screens</source>
        <translation>Schermate vincenti</translation>
    </message>
    <message>
        <source>One 7</source>
        <translation>Un 7</translation>
    </message>
    <message>
        <source>Two 7s</source>
        <translation>Due 7</translation>
    </message>
    <message>
        <source>Three 7s</source>
        <translation>Tre 7</translation>
    </message>
    <message>
        <source>Four 7s</source>
        <translation>Quattro 7</translation>
    </message>
    <message>
        <source>Five 7s</source>
        <translation>Cinque 7</translation>
    </message>
    <message>
        <source>Six 7s</source>
        <translation>Sei 7</translation>
    </message>
    <message>
        <source>Seven 7s</source>
        <translation>Sette 7</translation>
    </message>
    <message>
        <source>Eight 7s</source>
        <translation>Otto 7</translation>
    </message>
    <message>
        <source>Nine 7s</source>
        <translation>Nove 7</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Tutta frutta</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>square</source>
        <translation>casella</translation>
    </message>
    <message>
        <source>Added to Bell Pool</source>
        <translation>Aggiunto al jackpot</translation>
    </message>
    <message>
        <source>Times Coins In</source>
        <translation>Volte la puntata</translation>
    </message>
    <message>
        <source>Bonus Chart</source>
        <translation>Tabella bonus</translation>
    </message>
    <message>
        <source>Screen Bonus</source>
        <translation>Bonus schermo</translation>
    </message>
    <message>
        <source>Cherry Rolls</source>
        <translation>Giri Ciliegia</translation>
    </message>
    <message>
        <source>Bar Rolls</source>
        <translation>Giri Bar</translation>
    </message>
    <message>
        <source>Each</source>
        <translation>Ogni</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>paga</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>puntata</translation>
    </message>
</context>
<context>
    <name>velmora::Payoffs</name>
    <message>
        <source>%1 -- Spin #%2 Results</source>
        <translation>%1 -- Risultati del giro n. %2</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Raddoppia</translation>
    </message>
    <message>
        <source>&amp;Take</source>
        <translation>&amp;Incassa</translation>
    </message>
    <message>
        <source>Your Winnings</source>
        <translation>Le tue vincite</translation>
    </message>
    <message>
        <source>Total Won:</source>
        <translation>Vincita:</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>%1 Seven pays %2 times your total last wager of %3.</source>
        <translation>%1 sette paga %2 volte la tua ultima puntata totale di %3.</translation>
    </message>
    <message>
        <source>%1 Sevens pays %2 times your total last wager of %3.</source>
        <translation>%1 sette pagano %2 volte la tua ultima puntata totale di %3.</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Frutta</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>%1 Sevens pays %2 times your total wager of %3.</source>
        <translation>%1 sette pagano %2 volte la tua puntata totale di %3.</translation>
    </message>
    <message>
        <source>Pays %1 times your total wager of %2.</source>
        <translation>Paga %1 volte la tua puntata totale di %2.</translation>
    </message>
    <message>
        <source>Sevens: %1</source>
        <translation>Sette: %1</translation>
    </message>
    <message>
        <source>All Fruit: %1</source>
        <translation>Frutta: %1</translation>
    </message>
    <message>
        <source>Bell Pool: %1</source>
        <translation>Jackpot: %1</translation>
    </message>
    <message>
        <source>Total Won: %1</source>
        <translation>Vincita: %1</translation>
    </message>
</context>
<context>
    <name>velmora::SessionChart</name>
    <message>
        <source>Session Chart</source>
        <translation>Grafico della sessione</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Giri:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <translation>Tempo di gioco:</translation>
    </message>
    <message>
        <source>Amount bet:</source>
        <translation>Importo puntato:</translation>
    </message>
    <message>
        <source>Amount won:</source>
        <translation>Importo vinto:</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Risultato netto:</translation>
    </message>
    <message>
        <source>Pay-back so far:</source>
        <translation>Ritorno finora:</translation>
    </message>
    <message>
        <source>Long-run pay-back:</source>
        <translation>Ritorno a lungo termine:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>no bet in use</source>
        <translation>nessuna puntata in corso</translation>
    </message>
    <message>
        <source>%1 at 1 coin</source>
        <translation>%1 con 1 gettone</translation>
    </message>
    <message>
        <source>%1 at %2 coins</source>
        <translation>%1 con %2 gettoni</translation>
    </message>
</context>
<context>
    <name>velmora::Slots</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Game &amp;History</source>
        <translation>&amp;Cronologia di gioco</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Bet Amount</source>
        <translation>Valore del gettone</translation>
    </message>
    <message>
        <source>Digit Colors</source>
        <translation>Colore delle cifre</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Pay Lines</source>
        <translation>Linee di pagamento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Testo del banner</translation>
    </message>
    <message>
        <source>Spin Speed</source>
        <translation>Velocità dei rulli</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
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
        <translation>Suono</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Banca</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Prendi in prestito</translation>
    </message>
    <message>
        <source>Auto Spin</source>
        <translation>Giri automatici</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Payoff Charts</source>
        <translation>Tabelle delle vincite</translation>
    </message>
    <message>
        <source>To Win Pool:  3</source>
        <translation>Al jackpot:  3</translation>
    </message>
    <message>
        <source>For Bonus:  6</source>
        <translation>Al bonus:  6</translation>
    </message>
    <message>
        <source>7 FREE Spins</source>
        <translation>7 GIRI GRATIS</translation>
    </message>
    <message>
        <source>Slot machine</source>
        <translation>Slot machine</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Gira</translation>
    </message>
    <message>
        <source>Bet 1</source>
        <translation>Punta 1</translation>
    </message>
    <message>
        <source>Bet 8</source>
        <translation>Punta 8</translation>
    </message>
    <message>
        <source>Spin outcome</source>
        <translation>Esito del giro</translation>
    </message>
    <message>
        <source>The wheels have not been spun in this game yet.</source>
        <translation>I rulli non hanno ancora girato in questa partita.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>The game on the table has been played.  Start a new game in its place?</source>
        <translation>La partita in corso è stata giocata.  Iniziare una nuova partita al suo posto?</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <translation>&amp;Gioco automatico</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Session &amp;Chart</source>
        <translation>&amp;Grafico della sessione</translation>
    </message>
    <message>
        <source>Reality Check</source>
        <translation>Promemoria di sessione</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>Ogni 15 minuti</translation>
    </message>
    <message>
        <source>Every 30 Minutes</source>
        <translation>Ogni 30 minuti</translation>
    </message>
    <message>
        <source>Every 60 Minutes</source>
        <translation>Ogni 60 minuti</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Continua a giocare</translation>
    </message>
</context>
<context>
    <name>velmora::Stats</name>
    <message>
        <source>Spins:</source>
        <translation>Giri:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crediti:</translation>
    </message>
    <message>
        <source>Borrowed:</source>
        <translation>Prestiti:</translation>
    </message>
    <message>
        <source>Total Bets:</source>
        <translation>Puntate:</translation>
    </message>
    <message>
        <source>Won/Lost:</source>
        <translation>Bilancio:</translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <translation>Vincite:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normali:</translation>
    </message>
    <message>
        <source>Card Game:</source>
        <translation>Carte:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>Cherry Rolls:</source>
        <translation>Giri Ciliegia:</translation>
    </message>
    <message>
        <source>Bar Rolls:</source>
        <translation>Giri Bar:</translation>
    </message>
    <message>
        <source>Bell Pool:</source>
        <translation>Jackpot:</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Statistiche di gioco</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>velmora::WinStop</name>
    <message>
        <source>Win Stop Value</source>
        <translation>Stop su vincita</translation>
    </message>
    <message>
        <source>If you would like the game to pause when you win over a certain amount on a spin, then fill in that value below.  For example:  if you would like the game to pause when you win $1,000 or more on a spin, then fill in 1000 below.  If you do not want the game to pause no matter how much you win, then enter 0 below.</source>
        <translation>Se vuoi che il gioco si fermi quando vinci più di una certa somma in un giro, scrivi qui sotto quella somma.  Per esempio:  perché si fermi con una vincita di $1,000 o più, scrivi 1000.  Se non vuoi che si fermi mai, qualunque sia la vincita, scrivi 0.</translation>
    </message>
    <message>
        <source>Win Stop Value:</source>
        <translation>Stop con vincita:</translation>
    </message>
    <message>
        <source>Loss Limit:</source>
        <translation>Limite di perdita:</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Giri:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
