<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>%1 of Clubs</source>
        <translation>Kreuz-%1</translation>
    </message>
    <message>
        <source>%1 of Hearts</source>
        <translation>Herz-%1</translation>
    </message>
    <message>
        <source>%1 of Diamonds</source>
        <translation>Karo-%1</translation>
    </message>
    <message>
        <source>%1 of Spades</source>
        <translation>Pik-%1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velmora is not your grandmother&apos;s slot machine!  Velmora is a realistic simulation of the new breed of video slot machines sweeping the U.S.  Unlike traditional slot machines, Velmora has nine separate spinning wheels.  This results in eight separate pay lines.  There are also a variety of bonuses that actually bring strategy to slot machine play.</source>
        <translation>Velmora ist nicht der Spielautomat Ihrer Großmutter!  Velmora ist eine realistische Simulation der neuen Generation von Video-Spielautomaten, die gerade die USA erobern.  Anders als herkömmliche Automaten hat Velmora neun einzelne Walzen.  Daraus ergeben sich acht einzelne Gewinnlinien.  Dazu kommt eine Reihe von Boni, die dem Automatenspiel tatsächlich Strategie verleihen.</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation>Willkommen bei %1!</translation>
    </message>
    <message>
        <source>%1 (32-bit version)</source>
        <translation>%1 (32-Bit-Version)</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>The game could not be saved to %1 (%2).</source>
        <translation>Das Spiel konnte nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>  You can go on playing, but the game is not kept until a save succeeds.</source>
        <translation>  Sie können weiterspielen, aber das Spiel bleibt erst erhalten, wenn ein Speichern gelingt.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Spiel nicht gespeichert</translation>
    </message>
    <message>
        <source>The game history could not be saved to %1 (%2).</source>
        <translation>Der Spielverlauf konnte nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>  You can go on playing, but the last spins are not kept until a save succeeds.</source>
        <translation>  Sie können weiterspielen, aber die letzten Spiele bleiben erst erhalten, wenn ein Speichern gelingt.</translation>
    </message>
    <message>
        <source>History Not Saved</source>
        <translation>Verlauf nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>GameFolderGuard</name>
    <message>
        <source>The game is already open: process %1 plays the game in %2.  Close it before starting the game again.</source>
        <translation>Das Spiel ist bereits geöffnet: Prozess %1 spielt das Spiel in %2.  Schließen Sie es, bevor Sie das Spiel erneut starten.</translation>
    </message>
    <message>
        <source>The game is already open: another process plays the game in %1.  Close it before starting the game again.</source>
        <translation>Das Spiel ist bereits geöffnet: Ein anderer Prozess spielt das Spiel in %1.  Schließen Sie es, bevor Sie das Spiel erneut starten.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Every window</source>
        <translation>Jedes Fenster</translation>
    </message>
    <message>
        <source>Opens the manual</source>
        <translation>Öffnet das Handbuch</translation>
    </message>
    <message>
        <source>Moves to the next button or box (Shift+Tab back)</source>
        <translation>Geht zur nächsten Schaltfläche oder zum nächsten Feld (Umschalt+Tab zurück)</translation>
    </message>
    <message>
        <source>Presses the button that has the focus</source>
        <translation>Drückt die Schaltfläche mit dem Fokus</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Spin (with no coins placed, bets the last wager again)</source>
        <translation>Drehen (ohne gesetzte Münzen wird der letzte Einsatz wiederholt)</translation>
    </message>
    <message>
        <source>Bet 1 coin, when the key is released</source>
        <translation>1 Münze setzen, beim Loslassen der Taste</translation>
    </message>
    <message>
        <source>Opens the Game History</source>
        <translation>Öffnet den Spielverlauf</translation>
    </message>
    <message>
        <source>Opens the File menu</source>
        <translation>Öffnet das Menü Datei</translation>
    </message>
    <message>
        <source>Opens the Options menu</source>
        <translation>Öffnet das Menü Optionen</translation>
    </message>
    <message>
        <source>Quit: the game on the table is kept for next time</source>
        <translation>Beenden: Das laufende Spiel bleibt für das nächste Mal erhalten</translation>
    </message>
    <message>
        <source>Opens the View menu</source>
        <translation>Öffnet das Menü Ansicht</translation>
    </message>
    <message>
        <source>Full Screen on or off</source>
        <translation>Vollbild ein oder aus</translation>
    </message>
    <message>
        <source>Leaves Full Screen</source>
        <translation>Verlässt den Vollbildmodus</translation>
    </message>
    <message>
        <source>Opens the Bank menu</source>
        <translation>Öffnet das Menü Bank</translation>
    </message>
    <message>
        <source>Opens the Auto Play menu (also while the wheels turn)</source>
        <translation>Öffnet das Menü Automatik (auch während sich die Walzen drehen)</translation>
    </message>
    <message>
        <source>Opens the Help menu</source>
        <translation>Öffnet das Menü Hilfe</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menü Hilfe</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts (this list), while the menu is open</source>
        <translation>Tastenkürzel (diese Liste), solange das Menü offen ist</translation>
    </message>
    <message>
        <source>Spin results</source>
        <translation>Spielergebnis</translation>
    </message>
    <message>
        <source>Take the win</source>
        <translation>Gewinn nehmen</translation>
    </message>
    <message>
        <source>Double: risk the win in Double or Nothing</source>
        <translation>Verdoppeln: den Gewinn bei Doppelt oder nichts riskieren</translation>
    </message>
    <message>
        <source>Double or Nothing</source>
        <translation>Doppelt oder nichts</translation>
    </message>
    <message>
        <source>Presses the marked button (Tab moves the mark: Higher and Lower, Take and Double)</source>
        <translation>Drückt die markierte Schaltfläche (Tab wechselt zwischen Höher und Tiefer, Nehmen und Verdoppeln)</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Previous (older) or Next (newer) spin sequence</source>
        <translation>Vorherige (ältere) oder nächste (neuere) Spielfolge</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Schließt das Fenster</translation>
    </message>
    <message>
        <source>Win Stop Value</source>
        <translation>Gewinnstopp</translation>
    </message>
    <message>
        <source>OK: Auto Spin starts with the values typed</source>
        <translation>OK: Die Automatik startet mit den eingegebenen Werten</translation>
    </message>
    <message>
        <source>Change the Banner Text</source>
        <translation>Laufschrift ändern</translation>
    </message>
    <message>
        <source>OK: the banner shows the text</source>
        <translation>OK: Die Laufschrift zeigt den Text</translation>
    </message>
    <message>
        <source>Cancel: the banner keeps its text</source>
        <translation>Abbrechen: Die Laufschrift behält ihren Text</translation>
    </message>
    <message>
        <source>Load and Save</source>
        <translation>Laden und Speichern</translation>
    </message>
    <message>
        <source>OK or Cancel</source>
        <translation>OK oder Abbrechen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Payoff Charts</source>
        <translation>Gewinntabellen</translation>
    </message>
    <message>
        <source>The other chart, or Close</source>
        <translation>Die andere Tabelle oder Schließen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>The program&apos;s or the company&apos;s text</source>
        <translation>Der Text zum Programm oder zur Firma</translation>
    </message>
    <message>
        <source>The internet text, or OK</source>
        <translation>Der Internet-Text oder OK</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Back to the page before</source>
        <translation>Zurück zur vorigen Seite</translation>
    </message>
    <message>
        <source>Forward again</source>
        <translation>Wieder vor</translation>
    </message>
    <message>
        <source>The contents page</source>
        <translation>Die Inhaltsseite</translation>
    </message>
    <message>
        <source>Puts the manual away</source>
        <translation>Schließt das Handbuch</translation>
    </message>
    <message>
        <source>the right Windows key</source>
        <translation>die rechte Windows-Taste</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Opens the Session Chart</source>
        <translation>Öffnet das Sitzungsdiagramm</translation>
    </message>
</context>
<context>
    <name>MachineFace</name>
    <message>
        <source>Spins:</source>
        <translation>Spiele:</translation>
    </message>
    <message>
        <source>Coin Value:</source>
        <translation>Münzwert:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Guthaben:</translation>
    </message>
    <message>
        <source>Wager:</source>
        <translation>Einsatz:</translation>
    </message>
    <message>
        <source>Bell Pool:</source>
        <translation>Jackpot:</translation>
    </message>
    <message>
        <source>To Win Pool:  %1</source>
        <translation>Bis Jackpot:  %1</translation>
    </message>
    <message>
        <source>For Bonus:  %1</source>
        <translation>Bis Bonus:  %1</translation>
    </message>
    <message>
        <source>Bell Pool: %1</source>
        <translation>Jackpot: %1</translation>
    </message>
    <message>
        <source>Coin Value: %1</source>
        <translation>Münzwert: %1</translation>
    </message>
    <message>
        <source>Wager: %1</source>
        <translation>Einsatz: %1</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation>Guthaben: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Spiele: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Your credits cannot hold any more.  Nothing was borrowed.</source>
        <translation>Ihr Guthaben kann nicht weiter wachsen.  Es wurde nichts geliehen.</translation>
    </message>
    <message>
        <source>Borrow Not Allowed</source>
        <translation>Leihen nicht möglich</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>RealityCheck</name>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>You have played for %1 this session.

Spins: %2
Amount bet: %3
Net result: %4</source>
        <translation>Sie haben in dieser Sitzung %1 gespielt.

Spiele: %2
Einsätze: %3
Bilanz: %4</translation>
    </message>
</context>
<context>
    <name>SdlAudio</name>
    <message>
        <source>velmora: sound needs SDL %1 or later, and this system has SDL %2: the game plays without sound.</source>
        <translation>velmora: Der Ton braucht SDL %1 oder neuer, dieses System hat SDL %2: Das Spiel läuft ohne Ton.</translation>
    </message>
</context>
<context>
    <name>SessionChart</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 Min. %2 Sek.</translation>
    </message>
    <message>
        <source>Credits after each spin</source>
        <translation>Guthaben nach jedem Spiel</translation>
    </message>
    <message>
        <source>Starting balance</source>
        <translation>Startguthaben</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Geliehen</translation>
    </message>
    <message>
        <source>No spins of this game recorded yet.</source>
        <translation>In diesem Spiel wurde noch nicht gedreht.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Spiele</translation>
    </message>
</context>
<context>
    <name>SpinControl</name>
    <message>
        <source>Place a bet before spinning!</source>
        <translation>Setzen Sie, bevor Sie drehen!</translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation>Kein Einsatz</translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation>Ihr letzter Einsatz ist höher als Ihr Guthaben!  Leihen Sie sich mehr Guthaben oder setzen Sie neu.</translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation>Ungültiger Einsatz</translation>
    </message>
    <message>
        <source>Auto Spin mode turned off due to lack of available credits.  Maybe you should borrow some credits!</source>
        <translation>Automatik ausgeschaltet, weil das Guthaben nicht reicht.  Vielleicht sollten Sie sich etwas Guthaben leihen!</translation>
    </message>
    <message>
        <source>Auto Spin Off</source>
        <translation>Automatik aus</translation>
    </message>
    <message>
        <source>You cannot wager more than 64 coins at a time.  At the current coin value of %1, your maximum bet is $%2.</source>
        <translation>Sie können höchstens 64 Münzen auf einmal setzen.  Beim jetzigen Münzwert von %1 beträgt Ihr Höchsteinsatz $%2.</translation>
    </message>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Einsatz nicht erlaubt</translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation>Sie können nicht mehr setzen, als Sie Guthaben haben!</translation>
    </message>
    <message>
        <source>Cherry Roll</source>
        <translation>Kirsch-Freispiel</translation>
    </message>
    <message>
        <source>Bar Roll</source>
        <translation>Bar-Freispiel</translation>
    </message>
    <message>
        <source>Auto Spin stopped: you have lost $%1 since it started.</source>
        <translation>Automatik angehalten: Sie haben seit dem Start $%1 verloren.</translation>
    </message>
    <message>
        <source>Auto Spin stopped: it has played the %1 spins you asked for.</source>
        <translation>Automatik angehalten: Die gewünschten %1 Spiele sind gespielt.</translation>
    </message>
</context>
<context>
    <name>SpokenSpin</name>
    <message>
        <source>Sevens</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Nur Obst</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linie %1: %2</translation>
    </message>
    <message>
        <source>Line %1: no win</source>
        <translation>Linie %1: kein Gewinn</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Kein Gewinn.</translation>
    </message>
    <message>
        <source>Won %1.</source>
        <translation>%1 gewonnen.</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Triple Bar</source>
        <translation>Dreifach-Bar</translation>
    </message>
    <message>
        <source>Double Bar</source>
        <translation>Doppel-Bar</translation>
    </message>
    <message>
        <source>Single Bar</source>
        <translation>Einfach-Bar</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>Wassermelone</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Trauben</translation>
    </message>
    <message>
        <source>Any Bar</source>
        <translation>Beliebige Bar</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Kirsche</translation>
    </message>
    <message>
        <source>Triple Seven</source>
        <translation>Dreifach-Sieben</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Zitrone</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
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
Ohne Optionen gestartet, öffnet das Spiel sein Fenster und spielt.
Qts eigene Optionen (-platform, -display, -style, -session, ...) werden an Qt weitergegeben.

Umgebung:
  VELMORA_HOME  Ordner der Spieldatei VELMO.INI (Vorgabe ~/.config/velmora)
  VELMORA_SEED  eine ganze Zahl: gibt ein wiederholbares Spiel

Rückgabewert: 0 das Spiel wurde beendet oder die Hilfe gezeigt, 2 fehlerhafte Befehlszeile.
</translation>
    </message>
    <message>
        <source>Velmora Video Slots: a video slot machine with nine spinning wheels and eight pay lines,
played for play money.</source>
        <translation>Velmora Video Slots: ein Video-Spielautomat mit neun Walzen und acht Gewinnlinien,
gespielt um Spielgeld.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet sich.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>%1 Try &apos;velmora --help&apos;.</source>
        <translation>%1 Siehe „velmora --help“.</translation>
    </message>
    <message>
        <source>A second start on the folder of a running game brings that game forward and exits with
0, or says that the game is already open and exits with 1 when it cannot be reached.
</source>
        <translation>Ein zweiter Start im Ordner eines laufenden Spiels holt dieses Spiel nach vorn und endet mit 0,
oder meldet, dass das Spiel bereits geöffnet ist, und endet mit 1, wenn es nicht erreichbar ist.
</translation>
    </message>
</context>
<context>
    <name>velmora-sim</name>
    <message>
        <source>Plays paid spins of the Velmora Video Slots machine headless, with its real spin plan,
evaluation and free rolls, taking every win, and reports the pay-back.</source>
        <translation>Spielt bezahlte Spiele des Automaten Velmora Video Slots ohne Fenster, mit seinem echten
Drehplan, seiner Auswertung und seinen Freispielen, nimmt jeden Gewinn und meldet die Auszahlung.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet sich.</translation>
    </message>
    <message>
        <source>Paid spins to play, 1 to 10^12 (default 1000000).</source>
        <translation>Zu spielende bezahlte Spiele, 1 bis 10^12 (Vorgabe 1000000).</translation>
    </message>
    <message>
        <source>Coins per paid spin, 1 to 64, placed as eights then single coins and dealt over the pay lines as the game deals them (default 8).</source>
        <translation>Münzen je bezahltem Spiel, 1 bis 64, erst in Achtern, dann einzeln gesetzt und wie im Spiel auf die Gewinnlinien verteilt (Vorgabe 8).</translation>
    </message>
    <message>
        <source>Dollars per coin: 1, 0.5, 0.25, 0.1 or 0.05 (default 0.25).</source>
        <translation>Dollar je Münze: 1, 0.5, 0.25, 0.1 oder 0.05 (Vorgabe 0.25).</translation>
    </message>
    <message>
        <source>Seed, 0 to 2^64-1: thread t draws from the stream of seed S + t and ignores the game&apos;s time-of-day reseeds, so the same seed and thread count give the same result. Without a seed the game&apos;s own generator runs, reseeded from the time as in play, and no two runs agree.</source>
        <translation>Startwert, 0 bis 2^64-1: Thread t zieht aus dem Strom des Startwerts S + t und übergeht das Neusetzen nach der Uhrzeit, sodass derselbe Startwert mit derselben Zahl Threads dasselbe Ergebnis gibt. Ohne Startwert läuft der Zufallsgenerator des Spiels, wie beim Spielen nach der Uhrzeit neu gesetzt, und keine zwei Läufe stimmen überein.</translation>
    </message>
    <message>
        <source>Machines playing at once, 1 to 1024 (default: one for each CPU this process may run on, as its affinity mask allows).</source>
        <translation>Gleichzeitig spielende Automaten, 1 bis 1024 (Vorgabe: einer für jede CPU, auf der dieser Prozess laufen darf, wie seine Affinitätsmaske es erlaubt).</translation>
    </message>
    <message>
        <source>Works the pay-back out exactly instead of playing: from the machine&apos;s strips, lines and pays and the stops its spin plan gives, for --coins coins on every paid spin; with the share of each source, the hit frequency, the rolls per 1000 paid spins and the odds of each award; and how much the machine swings: the standard deviation of one paid spin sequence&apos;s return in wagers (the volatility index; the paid spin&apos;s own win exact, the rest estimated from seeded runs, with its standard error) and the chance that a session of 100 or 1,000 paid spins ends ahead (seeded new games). --spins, --seed, --threads and --coin-value do not apply.</source>
        <translation>Rechnet die Auszahlung genau aus, statt zu spielen: aus den Walzenstreifen, Linien und Gewinnen des Automaten und den Stopps, die sein Drehplan gibt, für --coins Münzen bei jedem bezahlten Spiel; mit dem Anteil jeder Quelle, der Trefferquote, den Freispielen je 1000 bezahlte Spiele und der Wahrscheinlichkeit jedes Gewinns; und wie stark der Automat schwankt: die Standardabweichung der Rückzahlung einer bezahlten Spielfolge in Einsätzen (der Volatilitätsindex; der eigene Gewinn des bezahlten Spiels genau, der Rest aus Läufen mit Startwert geschätzt, mit seinem Standardfehler) und die Wahrscheinlichkeit, dass eine Sitzung von 100 oder 1.000 bezahlten Spielen im Plus endet (neue Spiele mit Startwert). --spins, --seed, --threads und --coin-value gelten nicht.</translation>
    </message>
    <message>
        <source>One JSON object on standard output instead of the report.</source>
        <translation>Ein JSON-Objekt auf der Standardausgabe statt des Berichts.</translation>
    </message>
    <message>
        <source>Also writes the last ten spin sequences of the first machine&apos;s run to FILE, in the game&apos;s history file format (VELMOHIS.json).</source>
        <translation>Schreibt außerdem die letzten zehn Spielfolgen des ersten Automaten in DATEI, im Format der Verlaufsdatei des Spiels (VELMOHIS.json).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--%1 must be %2.</source>
        <translation>--%1 muss %2 sein.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000000000</source>
        <translation>eine ganze Zahl von 1 bis 1000000000000</translation>
    </message>
    <message>
        <source>a whole number from 1 to 64</source>
        <translation>eine ganze Zahl von 1 bis 64</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>eine ganze Zahl von 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>eine ganze Zahl von 1 bis 1024</translation>
    </message>
    <message>
        <source>--coin-value must be one of 1, 0.5, 0.25, 0.1, 0.05.</source>
        <translation>--coin-value muss einer der Werte 1, 0.5, 0.25, 0.1, 0.05 sein.</translation>
    </message>
    <message>
        <source>--history needs a file name.</source>
        <translation>--history braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>%1 Try &apos;velmora-sim --help&apos;.</source>
        <translation>%1 Siehe „velmora-sim --help“.</translation>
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
Das Guthaben geht nie aus: Der Automat leiht sich $1000, sobald ein Einsatz das Guthaben
übersteigen würde; Leihen zählt weder als Gewinn noch als Verlust.
„Pay-back“ ist insgesamt ausgezahlt / insgesamt gesetzt; der am Ende noch gefüllte Jackpot
wird getrennt gezeigt. „Hit frequency“ ist der Anteil der bezahlten Spiele, deren eigene
Auswertung zahlt (in JSON ein Bruch von 0 bis 1). „Spins per second“ zählt bezahlte Spiele.
„Bell pools won“ zählt, wie oft die Glocken ausgingen, leere Jackpots eingeschlossen (unter
8 Münzen fließt nichts in den Jackpot).

Rückgabewert: 0 fertig, der Bericht geschrieben; 1 die Simulation ist gescheitert (ein
Automat hielt mit einem Fehler an, seine Threads ließen sich nicht starten oder die
Verlaufs- oder Diagrammdatei ließ sich nicht schreiben); 2 fehlerhafte Optionen.
</translation>
    </message>
    <message>
        <source>Also draws the session chart of the first machine&apos;s run (its credits after every paid spin sequence, Borrows marked) as an SVG image, as the game&apos;s File &gt; Session Chart draws it.</source>
        <translation>Zeichnet außerdem das Sitzungsdiagramm des Laufs des ersten Automaten (sein Guthaben nach jeder bezahlten Spielfolge, mit markiertem Leihen) als SVG-Bild, so wie es Datei &gt; Sitzungsdiagramm im Spiel zeichnet.</translation>
    </message>
    <message>
        <source>--chart needs a file name ending in .svg.</source>
        <translation>--chart braucht einen Dateinamen mit der Endung .svg.</translation>
    </message>
    <message>
        <source>--exact plays no spins: --spins, --seed, --threads, --coin-value, --history and --chart do not apply.</source>
        <translation>--exact spielt keine Spiele: --spins, --seed, --threads, --coin-value, --history und --chart gelten nicht.</translation>
    </message>
    <message>
        <source>%1 is in the folder of a running game (process %2); nothing written.</source>
        <translation>%1 liegt im Ordner eines laufenden Spiels (Prozess %2); nichts geschrieben.</translation>
    </message>
    <message>
        <source>FILE.svg</source>
        <translation>DATEI.svg</translation>
    </message>
</context>
<context>
    <name>velmora::About</name>
    <message>
        <source>Customer Service</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>Telephone:  %1</source>
        <translation>Telefon:  %1</translation>
    </message>
    <message>
        <source>Fax:  %1</source>
        <translation>Fax:  %1</translation>
    </message>
    <message>
        <source>Electronic mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Support:  %1</source>
        <translation>Support:  %1</translation>
    </message>
    <message>
        <source>Orders:  %1</source>
        <translation>Bestellungen:  %1</translation>
    </message>
    <message>
        <source>Visit the Velmora Games web site for the latest versions of all of our programs, new games and free updates:</source>
        <translation>Besuchen Sie die Website von Velmora Games für die neuesten Versionen all unserer Programme, neue Spiele und kostenlose Updates:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programm</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Firma</translation>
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
        <translation>Über Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::CardGame</name>
    <message>
        <source>Double or Nothing</source>
        <translation>Doppelt oder nichts</translation>
    </message>
    <message>
        <source>Winnings:</source>
        <translation>Gewinn:</translation>
    </message>
    <message>
        <source>The Last 6 Cards</source>
        <translation>Die letzten 6 Karten</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Regeln:</translation>
    </message>
    <message>
        <source>You guess whether the next card will be higher or lower than 7 (aces count as 1).  You win if you guess correctly.  You lose if you guess incorrectly or if the next card is a 7.</source>
        <translation>Raten Sie, ob die nächste Karte höher oder tiefer als 7 ist (Ass zählt 1).  Richtig geraten: Sie gewinnen.  Falsch geraten oder eine 7: Sie verlieren.</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Tiefer</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>Gewinn!</translation>
    </message>
    <message>
        <source>Guess result</source>
        <translation>Ergebnis des Tipps</translation>
    </message>
    <message>
        <source>Card in play: not dealt yet</source>
        <translation>Karte im Spiel: noch nicht gegeben</translation>
    </message>
    <message>
        <source>Card in play: face down</source>
        <translation>Karte im Spiel: verdeckt</translation>
    </message>
    <message>
        <source>Card in play: %1</source>
        <translation>Karte im Spiel: %1</translation>
    </message>
    <message>
        <source>Cards played: %1</source>
        <translation>Gespielte Karten: %1</translation>
    </message>
    <message>
        <source>Cards played: none</source>
        <translation>Gespielte Karten: keine</translation>
    </message>
    <message>
        <source>The Last 6 Cards: %1</source>
        <translation>Die letzten 6 Karten: %1</translation>
    </message>
    <message>
        <source>Winnings: %1</source>
        <translation>Gewinn: %1</translation>
    </message>
</context>
<context>
    <name>velmora::CustomBanner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation>Laufschrift ändern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Text der Laufschrift</translation>
    </message>
</context>
<context>
    <name>velmora::HelpViewer</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>That link leads outside the manual, so it was not opened.</source>
        <translation>Dieser Link führt aus dem Handbuch hinaus und wurde daher nicht geöffnet.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;The pages of the manual should be in the folder &lt;b&gt;%1&lt;/b&gt;, beside the program, but its contents page is not there. Installing the game again puts them back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Das Handbuch fehlt&lt;/h2&gt;&lt;p&gt;Die Seiten des Handbuchs sollten im Ordner &lt;b&gt;%1&lt;/b&gt; neben dem Programm liegen, doch die Inhaltsseite ist nicht da. Eine erneute Installation des Spiels stellt sie wieder her.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Velmora Manual</source>
        <translation>Velmora-Handbuch</translation>
    </message>
    <message>
        <source>Velmora Manual - %1</source>
        <translation>Velmora-Handbuch - %1</translation>
    </message>
</context>
<context>
    <name>velmora::History</name>
    <message>
        <source>Taken</source>
        <translation>Genommen</translation>
    </message>
    <message>
        <source>Taken automatically</source>
        <translation>Automatisch genommen</translation>
    </message>
    <message>
        <source>Double or Nothing: kept %1</source>
        <translation>Doppelt oder nichts: %1 behalten</translation>
    </message>
    <message>
        <source>Double or Nothing: lost</source>
        <translation>Doppelt oder nichts: verloren</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>No spins played in this game yet.</source>
        <translation>In diesem Spiel wurde noch nicht gedreht.</translation>
    </message>
    <message>
        <source>Spin #%1</source>
        <translation>Spiel Nr. %1</translation>
    </message>
    <message>
        <source>d MMM yyyy  HH:mm:ss</source>
        <translation>d. MMM yyyy  HH:mm:ss</translation>
    </message>
    <message>
        <source>1 coin</source>
        <translation>1 Münze</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 Münzen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Nur Obst</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Total Won:</source>
        <translation>Gewinn:</translation>
    </message>
    <message>
        <source>Coin value %1</source>
        <translation>Münzwert %1</translation>
    </message>
    <message>
        <source>Wager %1</source>
        <translation>Einsatz %1</translation>
    </message>
    <message>
        <source>Bells %1</source>
        <translation>Glocken %1</translation>
    </message>
    <message>
        <source>Cherries %1</source>
        <translation>Kirschen %1</translation>
    </message>
    <message>
        <source>Credits before</source>
        <translation>Guthaben vor</translation>
    </message>
    <message>
        <source>after</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>Cherry Roll</source>
        <translation>Kirsch-Freispiele</translation>
    </message>
    <message>
        <source>Bar Roll</source>
        <translation>Bar-Freispiele</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>kein Gewinn</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>doubled, lost</source>
        <translation>verdoppelt, verloren</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Double or Nothing:  %1</source>
        <translation>Doppelt oder nichts:  %1</translation>
    </message>
    <message>
        <source>Double or Nothing (roll %1):  %2</source>
        <translation>Doppelt oder nichts (Freispiel %1):  %2</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Tiefer</translation>
    </message>
    <message>
        <source>Won %1.</source>
        <translation>%1 gewonnen.</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Kein Gewinn.</translation>
    </message>
    <message>
        <source>Spin #%1, %2.</source>
        <translation>Spiel Nr. %1, %2.</translation>
    </message>
    <message>
        <source>Coin value %1, wager %2.</source>
        <translation>Münzwert %1, Einsatz %2.</translation>
    </message>
    <message>
        <source>Total Won: %1.</source>
        <translation>Gewinn: %1.</translation>
    </message>
    <message>
        <source>Total Won: %1, %2.</source>
        <translation>Gewinn: %1, %2.</translation>
    </message>
    <message>
        <source>Bells %1 to %2, Cherries %3 to %4.</source>
        <translation>Glocken %1 auf %2, Kirschen %3 auf %4.</translation>
    </message>
    <message>
        <source>Credits before %1, after %2.</source>
        <translation>Guthaben vorher %1, nachher %2.</translation>
    </message>
    <message>
        <source>Roll %1: %2</source>
        <translation>Freispiel %1: %2</translation>
    </message>
    <message>
        <source> to </source>
        <translation> auf </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Double or Nothing: %1.</source>
        <translation>Doppelt oder nichts: %1.</translation>
    </message>
    <message>
        <source>Double or Nothing (roll %1): %2.</source>
        <translation>Doppelt oder nichts (Freispiel %1): %2.</translation>
    </message>
    <message>
        <source>Spin #%1: record not kept.</source>
        <translation>Spiel Nr. %1: nicht gespeichert.</translation>
    </message>
    <message>
        <source>record not kept</source>
        <translation>nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcuts</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie tun</translation>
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
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Name of Game:</source>
        <translation>Name des Spiels:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The game on the table has been played.  Load the chosen game in its place?</source>
        <translation>Das laufende Spiel wurde gespielt.  Das gewählte Spiel stattdessen laden?</translation>
    </message>
</context>
<context>
    <name>velmora::PayChart</name>
    <message>
        <source>Payoff Chart</source>
        <translation>Gewinntabelle</translation>
    </message>
    <message>
        <source>&amp;Bonus Chart</source>
        <translation>&amp;Bonustabelle</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Payoff Chart</source>
        <translation>&amp;Gewinntabelle</translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation>Gewinnlinien</translation>
    </message>
    <message>
        <source>Winning Screens</source>
        <translation>Gewinnbilder</translation>
    </message>
    <message>
        <source>One 7</source>
        <translation>Eine 7</translation>
    </message>
    <message>
        <source>Two 7s</source>
        <translation>Zwei 7</translation>
    </message>
    <message>
        <source>Three 7s</source>
        <translation>Drei 7</translation>
    </message>
    <message>
        <source>Four 7s</source>
        <translation>Vier 7</translation>
    </message>
    <message>
        <source>Five 7s</source>
        <translation>Fünf 7</translation>
    </message>
    <message>
        <source>Six 7s</source>
        <translation>Sechs 7</translation>
    </message>
    <message>
        <source>Seven 7s</source>
        <translation>Sieben 7</translation>
    </message>
    <message>
        <source>Eight 7s</source>
        <translation>Acht 7</translation>
    </message>
    <message>
        <source>Nine 7s</source>
        <translation>Neun 7</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Nur Obst</translation>
    </message>
    <message>
        <source>center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Added to Bell Pool</source>
        <translation>In den Jackpot</translation>
    </message>
    <message>
        <source>Times Coins In</source>
        <translation>Mal Einsatz</translation>
    </message>
    <message>
        <source>Bonus Chart</source>
        <translation>Bonustabelle</translation>
    </message>
    <message>
        <source>Screen Bonus</source>
        <translation>Bildbonus</translation>
    </message>
    <message>
        <source>Cherry Rolls</source>
        <translation>Kirsch-Freispiele</translation>
    </message>
    <message>
        <source>Bar Rolls</source>
        <translation>Bar-Freispiele</translation>
    </message>
    <message>
        <source>Each</source>
        <translation>Jede</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>zahlt</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>Einsatz</translation>
    </message>
</context>
<context>
    <name>velmora::Payoffs</name>
    <message>
        <source>%1 -- Spin #%2 Results</source>
        <translation>%1 -- Ergebnis von Spiel Nr. %2</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>&amp;Take</source>
        <translation>&amp;Nehmen</translation>
    </message>
    <message>
        <source>Your Winnings</source>
        <translation>Ihr Gewinn</translation>
    </message>
    <message>
        <source>Total Won:</source>
        <translation>Gewinn:</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>%1 Seven pays %2 times your total last wager of %3.</source>
        <translation>%1 Sieben zahlt das %2-Fache des letzten Einsatzes von %3.</translation>
    </message>
    <message>
        <source>%1 Sevens pays %2 times your total last wager of %3.</source>
        <translation>%1 Siebenen zahlen das %2-Fache des letzten Einsatzes von %3.</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Nur Obst</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>%1 Sevens pays %2 times your total wager of %3.</source>
        <translation>%1 Siebenen zahlen das %2-Fache des Einsatzes von %3.</translation>
    </message>
    <message>
        <source>Pays %1 times your total wager of %2.</source>
        <translation>Zahlt das %1-Fache des Einsatzes von %2.</translation>
    </message>
    <message>
        <source>Sevens: %1</source>
        <translation>Sieben: %1</translation>
    </message>
    <message>
        <source>All Fruit: %1</source>
        <translation>Nur Obst: %1</translation>
    </message>
    <message>
        <source>Bell Pool: %1</source>
        <translation>Jackpot: %1</translation>
    </message>
    <message>
        <source>Total Won: %1</source>
        <translation>Gewinn: %1</translation>
    </message>
</context>
<context>
    <name>velmora::SessionChart</name>
    <message>
        <source>Session Chart</source>
        <translation>Sitzungsdiagramm</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Spiele:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>Amount bet:</source>
        <translation>Einsätze:</translation>
    </message>
    <message>
        <source>Amount won:</source>
        <translation>Gewinne:</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Bilanz:</translation>
    </message>
    <message>
        <source>Pay-back so far:</source>
        <translation>Auszahlungsquote bisher:</translation>
    </message>
    <message>
        <source>Long-run pay-back:</source>
        <translation>Auszahlungsquote auf Dauer:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>no bet in use</source>
        <translation>kein Einsatz gesetzt</translation>
    </message>
    <message>
        <source>%1 at 1 coin</source>
        <translation>%1 bei 1 Münze</translation>
    </message>
    <message>
        <source>%1 at %2 coins</source>
        <translation>%1 bei %2 Münzen</translation>
    </message>
</context>
<context>
    <name>velmora::Slots</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Game &amp;History</source>
        <translation>Spiel&amp;verlauf</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Bet Amount</source>
        <translation>Münzwert</translation>
    </message>
    <message>
        <source>Digit Colors</source>
        <translation>Ziffernfarbe</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Pay Lines</source>
        <translation>Gewinnlinien</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Laufschrift</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Text der Laufschrift</translation>
    </message>
    <message>
        <source>Spin Speed</source>
        <translation>Walzentempo</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Leihen</translation>
    </message>
    <message>
        <source>Auto Spin</source>
        <translation>Automatisch drehen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Payoff Charts</source>
        <translation>Gewinntabellen</translation>
    </message>
    <message>
        <source>To Win Pool:  3</source>
        <translation>Bis Jackpot:  3</translation>
    </message>
    <message>
        <source>For Bonus:  6</source>
        <translation>Bis Bonus:  6</translation>
    </message>
    <message>
        <source>7 FREE Spins</source>
        <translation>7 FREISPIELE</translation>
    </message>
    <message>
        <source>Slot machine</source>
        <translation>Spielautomat</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Bet 1</source>
        <translation>1 setzen</translation>
    </message>
    <message>
        <source>Bet 8</source>
        <translation>8 setzen</translation>
    </message>
    <message>
        <source>Spin outcome</source>
        <translation>Ergebnis des Spiels</translation>
    </message>
    <message>
        <source>The wheels have not been spun in this game yet.</source>
        <translation>In diesem Spiel wurden die Walzen noch nicht gedreht.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>The game on the table has been played.  Start a new game in its place?</source>
        <translation>Das laufende Spiel wurde gespielt.  Stattdessen ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <translation>A&amp;utomatik</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Session &amp;Chart</source>
        <translation>Sitzungs&amp;diagramm</translation>
    </message>
    <message>
        <source>Reality Check</source>
        <translation>Realitätscheck</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>Alle 15 Minuten</translation>
    </message>
    <message>
        <source>Every 30 Minutes</source>
        <translation>Alle 30 Minuten</translation>
    </message>
    <message>
        <source>Every 60 Minutes</source>
        <translation>Alle 60 Minuten</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Weiterspielen</translation>
    </message>
</context>
<context>
    <name>velmora::Stats</name>
    <message>
        <source>Spins:</source>
        <translation>Spiele:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Guthaben:</translation>
    </message>
    <message>
        <source>Borrowed:</source>
        <translation>Geliehen:</translation>
    </message>
    <message>
        <source>Total Bets:</source>
        <translation>Einsätze:</translation>
    </message>
    <message>
        <source>Won/Lost:</source>
        <translation>Bilanz:</translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <translation>Gewinne:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Card Game:</source>
        <translation>Kartenspiel:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>Cherry Rolls:</source>
        <translation>Kirschspiele:</translation>
    </message>
    <message>
        <source>Bar Rolls:</source>
        <translation>Barspiele:</translation>
    </message>
    <message>
        <source>Bell Pool:</source>
        <translation>Jackpot:</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Spielstatistik</translation>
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
        <translation>Gewinnstopp</translation>
    </message>
    <message>
        <source>If you would like the game to pause when you win over a certain amount on a spin, then fill in that value below.  For example:  if you would like the game to pause when you win $1,000 or more on a spin, then fill in 1000 below.  If you do not want the game to pause no matter how much you win, then enter 0 below.</source>
        <translation>Soll das Spiel anhalten, wenn Sie bei einem Spiel mehr als einen bestimmten Betrag gewinnen, tragen Sie diesen Betrag unten ein.  Zum Beispiel:  Soll es bei einem Gewinn ab $1,000 anhalten, tragen Sie 1000 ein.  Soll es nie anhalten, egal wie viel Sie gewinnen, tragen Sie 0 ein.</translation>
    </message>
    <message>
        <source>Win Stop Value:</source>
        <translation>Gewinnstopp ab:</translation>
    </message>
    <message>
        <source>Loss Limit:</source>
        <translation>Verlustgrenze:</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Spiele:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
