<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>%1 of Clubs</source>
        <translation>%1 de trèfle</translation>
    </message>
    <message>
        <source>%1 of Hearts</source>
        <translation>%1 de cœur</translation>
    </message>
    <message>
        <source>%1 of Diamonds</source>
        <translation>%1 de carreau</translation>
    </message>
    <message>
        <source>%1 of Spades</source>
        <translation>%1 de pique</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velmora is not your grandmother&apos;s slot machine!  Velmora is a realistic simulation of the new breed of video slot machines sweeping the U.S.  Unlike traditional slot machines, Velmora has nine separate spinning wheels.  This results in eight separate pay lines.  There are also a variety of bonuses that actually bring strategy to slot machine play.</source>
        <translation>Velmora n&apos;est pas la machine à sous de votre grand-mère&#xa0;!  Velmora simule fidèlement la nouvelle génération de machines à sous vidéo qui déferle sur les États-Unis.  Contrairement aux machines classiques, Velmora possède neuf rouleaux indépendants, soit huit lignes de paiement distinctes.  S&apos;y ajoutent toutes sortes de bonus qui apportent enfin de la stratégie au jeu.</translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation>Bienvenue dans %1&#xa0;!</translation>
    </message>
    <message>
        <source>%1 (32-bit version)</source>
        <translation>%1 (version 32 bits)</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>The game could not be saved to %1 (%2).</source>
        <translation>La partie n&apos;a pas pu être enregistrée dans %1 (%2).</translation>
    </message>
    <message>
        <source>  You can go on playing, but the game is not kept until a save succeeds.</source>
        <translation>  Vous pouvez continuer à jouer, mais la partie ne sera conservée qu&apos;une fois un enregistrement réussi.</translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation>Partie non enregistrée</translation>
    </message>
    <message>
        <source>The game history could not be saved to %1 (%2).</source>
        <translation>L&apos;historique des parties n&apos;a pas pu être enregistré dans %1 (%2).</translation>
    </message>
    <message>
        <source>  You can go on playing, but the last spins are not kept until a save succeeds.</source>
        <translation>  Vous pouvez continuer à jouer, mais les derniers tours ne seront conservés qu&apos;une fois un enregistrement réussi.</translation>
    </message>
    <message>
        <source>History Not Saved</source>
        <translation>Historique non enregistré</translation>
    </message>
</context>
<context>
    <name>GameFolderGuard</name>
    <message>
        <source>The game is already open: process %1 plays the game in %2.  Close it before starting the game again.</source>
        <translation>Le jeu est déjà ouvert&#xa0;: le processus %1 joue la partie dans %2.  Fermez-le avant de relancer le jeu.</translation>
    </message>
    <message>
        <source>The game is already open: another process plays the game in %1.  Close it before starting the game again.</source>
        <translation>Le jeu est déjà ouvert&#xa0;: un autre processus joue la partie dans %1.  Fermez-le avant de relancer le jeu.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Every window</source>
        <translation>Toutes les fenêtres</translation>
    </message>
    <message>
        <source>Opens the manual</source>
        <translation>Ouvre le manuel</translation>
    </message>
    <message>
        <source>Moves to the next button or box (Shift+Tab back)</source>
        <translation>Passe au bouton ou au champ suivant (Maj+Tab pour revenir)</translation>
    </message>
    <message>
        <source>Presses the button that has the focus</source>
        <translation>Appuie sur le bouton qui a le focus</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Spin (with no coins placed, bets the last wager again)</source>
        <translation>Lancer (sans pièce misée, rejoue la dernière mise)</translation>
    </message>
    <message>
        <source>Bet 1 coin, when the key is released</source>
        <translation>Miser 1 pièce, au relâchement de la touche</translation>
    </message>
    <message>
        <source>Opens the Game History</source>
        <translation>Ouvre l&apos;historique des parties</translation>
    </message>
    <message>
        <source>Opens the File menu</source>
        <translation>Ouvre le menu Fichier</translation>
    </message>
    <message>
        <source>Opens the Options menu</source>
        <translation>Ouvre le menu Options</translation>
    </message>
    <message>
        <source>Quit: the game on the table is kept for next time</source>
        <translation>Quitter&#xa0;: la partie en cours est gardée pour la prochaine fois</translation>
    </message>
    <message>
        <source>Opens the View menu</source>
        <translation>Ouvre le menu Affichage</translation>
    </message>
    <message>
        <source>Full Screen on or off</source>
        <translation>Plein écran activé ou désactivé</translation>
    </message>
    <message>
        <source>Leaves Full Screen</source>
        <translation>Quitte le plein écran</translation>
    </message>
    <message>
        <source>Opens the Bank menu</source>
        <translation>Ouvre le menu Banque</translation>
    </message>
    <message>
        <source>Opens the Auto Play menu (also while the wheels turn)</source>
        <translation>Ouvre le menu Jeu auto (même pendant que les rouleaux tournent)</translation>
    </message>
    <message>
        <source>Opens the Help menu</source>
        <translation>Ouvre le menu Aide</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aide</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts (this list), while the menu is open</source>
        <translation>Raccourcis clavier (cette liste), tant que le menu est ouvert</translation>
    </message>
    <message>
        <source>Spin results</source>
        <translation>Résultats du tour</translation>
    </message>
    <message>
        <source>Take the win</source>
        <translation>Encaisser le gain</translation>
    </message>
    <message>
        <source>Double: risk the win in Double or Nothing</source>
        <translation>Doubler&#xa0;: risquer le gain à Quitte ou double</translation>
    </message>
    <message>
        <source>Double or Nothing</source>
        <translation>Quitte ou double</translation>
    </message>
    <message>
        <source>Presses the marked button (Tab moves the mark: Higher and Lower, Take and Double)</source>
        <translation>Appuie sur le bouton marqué (Tab alterne entre Plus haut et Plus bas, Encaisser et Doubler)</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>Previous (older) or Next (newer) spin sequence</source>
        <translation>Séquence de tours précédente (plus ancienne) ou suivante (plus récente)</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Ferme la fenêtre</translation>
    </message>
    <message>
        <source>Win Stop Value</source>
        <translation>Arrêt sur gain</translation>
    </message>
    <message>
        <source>OK: Auto Spin starts with the values typed</source>
        <translation>OK&#xa0;: le jeu automatique démarre avec les valeurs saisies</translation>
    </message>
    <message>
        <source>Change the Banner Text</source>
        <translation>Modifier le texte du bandeau</translation>
    </message>
    <message>
        <source>OK: the banner shows the text</source>
        <translation>OK&#xa0;: le bandeau affiche le texte</translation>
    </message>
    <message>
        <source>Cancel: the banner keeps its text</source>
        <translation>Annuler&#xa0;: le bandeau garde son texte</translation>
    </message>
    <message>
        <source>Load and Save</source>
        <translation>Charger et enregistrer</translation>
    </message>
    <message>
        <source>OK or Cancel</source>
        <translation>OK ou Annuler</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Payoff Charts</source>
        <translation>Tables des gains</translation>
    </message>
    <message>
        <source>The other chart, or Close</source>
        <translation>L&apos;autre table, ou Fermer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The program&apos;s or the company&apos;s text</source>
        <translation>Le texte du programme ou de la société</translation>
    </message>
    <message>
        <source>The internet text, or OK</source>
        <translation>Le texte Internet, ou OK</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Back to the page before</source>
        <translation>Retour à la page précédente</translation>
    </message>
    <message>
        <source>Forward again</source>
        <translation>De nouveau en avant</translation>
    </message>
    <message>
        <source>The contents page</source>
        <translation>Le sommaire</translation>
    </message>
    <message>
        <source>Puts the manual away</source>
        <translation>Range le manuel</translation>
    </message>
    <message>
        <source>the right Windows key</source>
        <translation>la touche Windows de droite</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Opens the Session Chart</source>
        <translation>Ouvre le graphique de la session</translation>
    </message>
</context>
<context>
    <name>MachineFace</name>
    <message>
        <source>Spins:</source>
        <translation>Tours&#xa0;:</translation>
    </message>
    <message>
        <source>Coin Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crédits&#xa0;:</translation>
    </message>
    <message>
        <source>Wager:</source>
        <translation>Mise&#xa0;:</translation>
    </message>
    <message>
        <source>Bell Pool:</source>
        <translation>Jackpot&#xa0;:</translation>
    </message>
    <message>
        <source>To Win Pool:  %1</source>
        <translation>Jackpot dans&#xa0;:  %1</translation>
    </message>
    <message>
        <source>For Bonus:  %1</source>
        <translation>Bonus dans&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Bell Pool: %1</source>
        <translation>Jackpot&#xa0;: %1</translation>
    </message>
    <message>
        <source>Coin Value: %1</source>
        <translation>Valeur de la pièce&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wager: %1</source>
        <translation>Mise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation>Crédits&#xa0;: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Tours&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Your credits cannot hold any more.  Nothing was borrowed.</source>
        <translation>Vos crédits ne peuvent pas augmenter davantage.  Rien n&apos;a été emprunté.</translation>
    </message>
    <message>
        <source>Borrow Not Allowed</source>
        <translation>Emprunt refusé</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>RealityCheck</name>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>You have played for %1 this session.

Spins: %2
Amount bet: %3
Net result: %4</source>
        <translation>Vous avez joué pendant %1 au cours de cette session.

Tours&#xa0;: %2
Montant misé&#xa0;: %3
Résultat net&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>SdlAudio</name>
    <message>
        <source>velmora: sound needs SDL %1 or later, and this system has SDL %2: the game plays without sound.</source>
        <translation>velmora&#xa0;: le son demande SDL %1 ou plus récent, et ce système a SDL %2&#xa0;: le jeu se joue sans son.</translation>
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
        <translation>Crédits après chaque tour</translation>
    </message>
    <message>
        <source>Starting balance</source>
        <translation>Solde de départ</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Emprunt</translation>
    </message>
    <message>
        <source>No spins of this game recorded yet.</source>
        <translation>Aucun tour joué dans cette partie pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Tours</translation>
    </message>
</context>
<context>
    <name>SpinControl</name>
    <message>
        <source>Place a bet before spinning!</source>
        <translation>Misez avant de lancer les rouleaux&#xa0;!</translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation>Aucune mise</translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation>Votre dernière mise dépasse vos crédits disponibles&#xa0;!  Empruntez des crédits ou placez une nouvelle mise.</translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation>Mise impossible</translation>
    </message>
    <message>
        <source>Auto Spin mode turned off due to lack of available credits.  Maybe you should borrow some credits!</source>
        <translation>Jeu automatique arrêté faute de crédits disponibles.  Vous devriez peut-être emprunter quelques crédits&#xa0;!</translation>
    </message>
    <message>
        <source>Auto Spin Off</source>
        <translation>Jeu automatique arrêté</translation>
    </message>
    <message>
        <source>You cannot wager more than 64 coins at a time.  At the current coin value of %1, your maximum bet is $%2.</source>
        <translation>Vous ne pouvez pas miser plus de 64 pièces à la fois.  Avec la valeur de pièce actuelle de %1, votre mise maximale est de $%2.</translation>
    </message>
    <message>
        <source>Wager Not Allowed</source>
        <translation>Mise refusée</translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation>Vous ne pouvez pas miser plus de crédits que vous n&apos;en avez&#xa0;!</translation>
    </message>
    <message>
        <source>Cherry Roll</source>
        <translation>Tour gratuit Cerise</translation>
    </message>
    <message>
        <source>Bar Roll</source>
        <translation>Tour gratuit Bar</translation>
    </message>
    <message>
        <source>Auto Spin stopped: you have lost $%1 since it started.</source>
        <translation>Jeu automatique arrêté&#xa0;: vous avez perdu $%1 depuis son lancement.</translation>
    </message>
    <message>
        <source>Auto Spin stopped: it has played the %1 spins you asked for.</source>
        <translation>Jeu automatique arrêté&#xa0;: les %1 tours demandés ont été joués.</translation>
    </message>
</context>
<context>
    <name>SpokenSpin</name>
    <message>
        <source>Sevens</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1: no win</source>
        <translation>Ligne %1&#xa0;: aucun gain</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Aucun gain.</translation>
    </message>
    <message>
        <source>Won %1.</source>
        <translation>%1 gagnés.</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Triple Bar</source>
        <translation>Triple bar</translation>
    </message>
    <message>
        <source>Double Bar</source>
        <translation>Double bar</translation>
    </message>
    <message>
        <source>Single Bar</source>
        <translation>Bar simple</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>Pastèque</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Raisin</translation>
    </message>
    <message>
        <source>Any Bar</source>
        <translation>Bar quelconque</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Cerise</translation>
    </message>
    <message>
        <source>Triple Seven</source>
        <translation>Triple sept</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Citron</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vide</translation>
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
Lancé sans option, le jeu ouvre sa fenêtre et se joue.
Les options propres à Qt (-platform, -display, -style, -session, ...) sont transmises à Qt.

Environnement:
  VELMORA_HOME  dossier du fichier de jeu VELMO.INI (par défaut ~/.config/velmora)
  VELMORA_SEED  un nombre entier: donne une partie reproductible

Code de sortie: 0 le jeu s&apos;est terminé ou l&apos;aide a été affichée, 2 ligne de commande incorrecte.
</translation>
    </message>
    <message>
        <source>Velmora Video Slots: a video slot machine with nine spinning wheels and eight pay lines,
played for play money.</source>
        <translation>Velmora Video Slots: une machine à sous vidéo à neuf rouleaux et huit lignes de paiement,
jouée avec de l&apos;argent fictif.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>%1 Try &apos;velmora --help&apos;.</source>
        <translation>%1 Essayez « velmora --help ».</translation>
    </message>
    <message>
        <source>A second start on the folder of a running game brings that game forward and exits with
0, or says that the game is already open and exits with 1 when it cannot be reached.
</source>
        <translation>Un second lancement sur le dossier d&apos;une partie en cours met cette partie au premier plan et
sort avec 0, ou indique que le jeu est déjà ouvert et sort avec 1 s&apos;il ne peut pas être joint.
</translation>
    </message>
</context>
<context>
    <name>velmora-sim</name>
    <message>
        <source>Plays paid spins of the Velmora Video Slots machine headless, with its real spin plan,
evaluation and free rolls, taking every win, and reports the pay-back.</source>
        <translation>Joue sans fenêtre des tours payants de la machine Velmora Video Slots, avec son vrai plan de
rotation, son évaluation et ses tours gratuits, encaisse chaque gain et indique le taux de retour.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Paid spins to play, 1 to 10^12 (default 1000000).</source>
        <translation>Tours payants à jouer, de 1 à 10^12 (par défaut 1000000).</translation>
    </message>
    <message>
        <source>Coins per paid spin, 1 to 64, placed as eights then single coins and dealt over the pay lines as the game deals them (default 8).</source>
        <translation>Pièces par tour payant, de 1 à 64, misées par huit puis une à une et réparties sur les lignes de paiement comme le jeu les répartit (par défaut 8).</translation>
    </message>
    <message>
        <source>Dollars per coin: 1, 0.5, 0.25, 0.1 or 0.05 (default 0.25).</source>
        <translation>Dollars par pièce: 1, 0.5, 0.25, 0.1 ou 0.05 (par défaut 0.25).</translation>
    </message>
    <message>
        <source>Seed, 0 to 2^64-1: thread t draws from the stream of seed S + t and ignores the game&apos;s time-of-day reseeds, so the same seed and thread count give the same result. Without a seed the game&apos;s own generator runs, reseeded from the time as in play, and no two runs agree.</source>
        <translation>Graine, de 0 à 2^64-1: le fil t tire du flux de la graine S + t et ignore les réinitialisations du jeu sur l&apos;heure, si bien que la même graine et le même nombre de fils donnent le même résultat. Sans graine, le générateur du jeu tourne, réinitialisé sur l&apos;heure comme en jeu, et deux passes ne concordent jamais.</translation>
    </message>
    <message>
        <source>Machines playing at once, 1 to 1024 (default: one for each CPU this process may run on, as its affinity mask allows).</source>
        <translation>Machines jouant en même temps, de 1 à 1024 (par défaut: une par processeur sur lequel ce processus peut tourner, selon son masque d&apos;affinité).</translation>
    </message>
    <message>
        <source>Works the pay-back out exactly instead of playing: from the machine&apos;s strips, lines and pays and the stops its spin plan gives, for --coins coins on every paid spin; with the share of each source, the hit frequency, the rolls per 1000 paid spins and the odds of each award; and how much the machine swings: the standard deviation of one paid spin sequence&apos;s return in wagers (the volatility index; the paid spin&apos;s own win exact, the rest estimated from seeded runs, with its standard error) and the chance that a session of 100 or 1,000 paid spins ends ahead (seeded new games). --spins, --seed, --threads and --coin-value do not apply.</source>
        <translation>Calcule le taux de retour exact au lieu de jouer: à partir des bandes, des lignes et des gains de la machine et des arrêts que donne son plan de rotation, pour --coins pièces à chaque tour payant; avec la part de chaque source, la fréquence des gains, les tours gratuits pour 1000 tours payants et la probabilité de chaque gain; et l&apos;ampleur des variations de la machine: l&apos;écart type du retour d&apos;une séquence de tours payants, en mises (l&apos;indice de volatilité; le gain propre du tour payant exact, le reste estimé par des passes avec graine, avec son erreur type) et la probabilité qu&apos;une session de 100 ou 1 000 tours payants finisse en gain (nouvelles parties avec graine). --spins, --seed, --threads et --coin-value ne s&apos;appliquent pas.</translation>
    </message>
    <message>
        <source>One JSON object on standard output instead of the report.</source>
        <translation>Un objet JSON sur la sortie standard au lieu du rapport.</translation>
    </message>
    <message>
        <source>Also writes the last ten spin sequences of the first machine&apos;s run to FILE, in the game&apos;s history file format (VELMOHIS.json).</source>
        <translation>Écrit aussi les dix dernières séquences de tours de la première machine dans FICHIER, au format du fichier d&apos;historique du jeu (VELMOHIS.json).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>--%1 must be %2.</source>
        <translation>--%1 doit être %2.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000000000</source>
        <translation>un nombre entier de 1 à 1000000000000</translation>
    </message>
    <message>
        <source>a whole number from 1 to 64</source>
        <translation>un nombre entier de 1 à 64</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>un nombre entier de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>un nombre entier de 1 à 1024</translation>
    </message>
    <message>
        <source>--coin-value must be one of 1, 0.5, 0.25, 0.1, 0.05.</source>
        <translation>--coin-value doit valoir 1, 0.5, 0.25, 0.1 ou 0.05.</translation>
    </message>
    <message>
        <source>--history needs a file name.</source>
        <translation>--history demande un nom de fichier.</translation>
    </message>
    <message>
        <source>%1 Try &apos;velmora-sim --help&apos;.</source>
        <translation>%1 Essayez « velmora-sim --help ».</translation>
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
Les crédits ne s&apos;épuisent jamais: la machine emprunte $1000 dès qu&apos;une mise dépasserait les
crédits; l&apos;emprunt ne compte ni comme un gain ni comme une perte.
« Pay-back » est le total versé / le total misé; le jackpot encore en jeu à la fin est
indiqué à part. « Hit frequency » est la part des tours payants dont l&apos;évaluation propre
paie (en JSON une fraction de 0 à 1). « Spins per second » compte les tours payants.
« Bell pools won » compte les fois où les cloches se sont épuisées, jackpots vides compris
(sous 8 pièces, rien ne va au jackpot).

Code de sortie: 0 terminé, le rapport écrit; 1 la simulation a échoué (une machine s&apos;est
arrêtée sur une erreur, ses fils n&apos;ont pas pu démarrer, ou le fichier d&apos;historique ou de
graphique n&apos;a pas pu être écrit); 2 options incorrectes.
</translation>
    </message>
    <message>
        <source>Also draws the session chart of the first machine&apos;s run (its credits after every paid spin sequence, Borrows marked) as an SVG image, as the game&apos;s File &gt; Session Chart draws it.</source>
        <translation>Dessine aussi le graphique de la session de la première machine (ses crédits après chaque séquence de tours payants, emprunts marqués) en image SVG, comme le dessine Fichier &gt; Graphique de la session dans le jeu.</translation>
    </message>
    <message>
        <source>--chart needs a file name ending in .svg.</source>
        <translation>--chart demande un nom de fichier se terminant par .svg.</translation>
    </message>
    <message>
        <source>--exact plays no spins: --spins, --seed, --threads, --coin-value, --history and --chart do not apply.</source>
        <translation>--exact ne joue aucun tour: --spins, --seed, --threads, --coin-value, --history et --chart ne s&apos;appliquent pas.</translation>
    </message>
    <message>
        <source>%1 is in the folder of a running game (process %2); nothing written.</source>
        <translation>%1 se trouve dans le dossier d&apos;une partie en cours (processus %2)&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>FILE.svg</source>
        <translation>FICHIER.svg</translation>
    </message>
</context>
<context>
    <name>velmora::About</name>
    <message>
        <source>Customer Service</source>
        <translation>Service clients</translation>
    </message>
    <message>
        <source>Telephone:  %1</source>
        <translation>Téléphone&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Fax:  %1</source>
        <translation>Fax&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Electronic mail:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>Support:  %1</source>
        <translation>Assistance&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Orders:  %1</source>
        <translation>Commandes&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Visit the Velmora Games web site for the latest versions of all of our programs, new games and free updates:</source>
        <translation>Rendez-vous sur le site de Velmora Games pour les dernières versions de tous nos programmes, de nouveaux jeux et des mises à jour gratuites&#xa0;:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programme</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Société</translation>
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
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>velmora::CardGame</name>
    <message>
        <source>Double or Nothing</source>
        <translation>Quitte ou double</translation>
    </message>
    <message>
        <source>Winnings:</source>
        <translation>Gains&#xa0;:</translation>
    </message>
    <message>
        <source>The Last 6 Cards</source>
        <translation>Les 6 dernières cartes</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Règles&#xa0;:</translation>
    </message>
    <message>
        <source>You guess whether the next card will be higher or lower than 7 (aces count as 1).  You win if you guess correctly.  You lose if you guess incorrectly or if the next card is a 7.</source>
        <translation>Devinez si la prochaine carte sera plus haute ou plus basse que 7 (l&apos;as vaut 1).  Bonne réponse, vous gagnez.  Vous perdez si vous vous trompez ou si la carte suivante est un 7.</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Plus haut</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Plus bas</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>Gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Guess result</source>
        <translation>Résultat du pari</translation>
    </message>
    <message>
        <source>Card in play: not dealt yet</source>
        <translation>Carte en jeu&#xa0;: pas encore distribuée</translation>
    </message>
    <message>
        <source>Card in play: face down</source>
        <translation>Carte en jeu&#xa0;: face cachée</translation>
    </message>
    <message>
        <source>Card in play: %1</source>
        <translation>Carte en jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cards played: %1</source>
        <translation>Cartes jouées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cards played: none</source>
        <translation>Cartes jouées&#xa0;: aucune</translation>
    </message>
    <message>
        <source>The Last 6 Cards: %1</source>
        <translation>Les 6 dernières cartes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Winnings: %1</source>
        <translation>Gains&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::CustomBanner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation>Modifier le texte du bandeau</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Texte du bandeau</translation>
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
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>That link leads outside the manual, so it was not opened.</source>
        <translation>Ce lien mène hors du manuel&#xa0;: il n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;The pages of the manual should be in the folder &lt;b&gt;%1&lt;/b&gt;, beside the program, but its contents page is not there. Installing the game again puts them back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Le manuel est introuvable&lt;/h2&gt;&lt;p&gt;Les pages du manuel devraient se trouver dans le dossier &lt;b&gt;%1&lt;/b&gt;, à côté du programme, mais le sommaire n&apos;y est pas. Réinstaller le jeu les remet en place.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Velmora Manual</source>
        <translation>Manuel de Velmora</translation>
    </message>
    <message>
        <source>Velmora Manual - %1</source>
        <translation>Manuel de Velmora - %1</translation>
    </message>
</context>
<context>
    <name>velmora::History</name>
    <message>
        <source>Taken</source>
        <translation>Encaissé</translation>
    </message>
    <message>
        <source>Taken automatically</source>
        <translation>Encaissé automatiquement</translation>
    </message>
    <message>
        <source>Double or Nothing: kept %1</source>
        <translation>Quitte ou double&#xa0;: %1 gardés</translation>
    </message>
    <message>
        <source>Double or Nothing: lost</source>
        <translation>Quitte ou double&#xa0;: perdu</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Aucun gain</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>No spins played in this game yet.</source>
        <translation>Aucun tour joué dans cette partie pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Spin #%1</source>
        <translation>Tour n°&#xa0;%1</translation>
    </message>
    <message>
        <source>d MMM yyyy  HH:mm:ss</source>
        <translation>d MMM yyyy  HH:mm:ss</translation>
    </message>
    <message>
        <source>1 coin</source>
        <translation>1 pièce</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 pièces</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Total Won:</source>
        <translation>Gain total&#xa0;:</translation>
    </message>
    <message>
        <source>Coin value %1</source>
        <translation>Valeur de pièce %1</translation>
    </message>
    <message>
        <source>Wager %1</source>
        <translation>Mise %1</translation>
    </message>
    <message>
        <source>Bells %1</source>
        <translation>Cloches %1</translation>
    </message>
    <message>
        <source>Cherries %1</source>
        <translation>Cerises %1</translation>
    </message>
    <message>
        <source>Credits before</source>
        <translation>Crédits avant</translation>
    </message>
    <message>
        <source>after</source>
        <translation>après</translation>
    </message>
    <message>
        <source>Cherry Roll</source>
        <translation>Tours gratuits Cerise</translation>
    </message>
    <message>
        <source>Bar Roll</source>
        <translation>Tours gratuits Bar</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>aucun gain</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>%1 gardés</translation>
    </message>
    <message>
        <source>doubled, lost</source>
        <translation>doublé, perdu</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Double or Nothing:  %1</source>
        <translation>Quitte ou double&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Double or Nothing (roll %1):  %2</source>
        <translation>Quitte ou double (tour gratuit %1)&#xa0;:  %2</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Won %1.</source>
        <translation>%1 gagnés.</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Aucun gain.</translation>
    </message>
    <message>
        <source>Spin #%1, %2.</source>
        <translation>Tour n°&#xa0;%1, %2.</translation>
    </message>
    <message>
        <source>Coin value %1, wager %2.</source>
        <translation>Valeur de pièce %1, mise %2.</translation>
    </message>
    <message>
        <source>Total Won: %1.</source>
        <translation>Gain total&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Total Won: %1, %2.</source>
        <translation>Gain total&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <source>Bells %1 to %2, Cherries %3 to %4.</source>
        <translation>Cloches de %1 à %2, cerises de %3 à %4.</translation>
    </message>
    <message>
        <source>Credits before %1, after %2.</source>
        <translation>Crédits avant %1, après %2.</translation>
    </message>
    <message>
        <source>Roll %1: %2</source>
        <translation>Tour gratuit %1&#xa0;: %2</translation>
    </message>
    <message>
        <source> to </source>
        <translation> à </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>right</source>
        <translation>gagné</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>perdu</translation>
    </message>
    <message>
        <source>Double or Nothing: %1.</source>
        <translation>Quitte ou double&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Double or Nothing (roll %1): %2.</source>
        <translation>Quitte ou double (tour gratuit %1)&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Spin #%1: record not kept.</source>
        <translation>Tour n°&#xa0;%1&#xa0;: non enregistré.</translation>
    </message>
    <message>
        <source>record not kept</source>
        <translation>non enregistré</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcuts</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Effet</translation>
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
        <translation>Enregistrer une partie</translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Name of Game:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The game on the table has been played.  Load the chosen game in its place?</source>
        <translation>La partie en cours a été jouée.  Charger la partie choisie à sa place&#xa0;?</translation>
    </message>
</context>
<context>
    <name>velmora::PayChart</name>
    <message>
        <source>Payoff Chart</source>
        <translation>Table des gains</translation>
    </message>
    <message>
        <source>&amp;Bonus Chart</source>
        <translation>Table des &amp;bonus</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Payoff Chart</source>
        <translation>Table des &amp;gains</translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation>Lignes gagnantes</translation>
    </message>
    <message>
        <source>Winning Screens</source>
        <translation>Écrans gagnants</translation>
    </message>
    <message>
        <source>One 7</source>
        <translation>Un 7</translation>
    </message>
    <message>
        <source>Two 7s</source>
        <translation>Deux 7</translation>
    </message>
    <message>
        <source>Three 7s</source>
        <translation>Trois 7</translation>
    </message>
    <message>
        <source>Four 7s</source>
        <translation>Quatre 7</translation>
    </message>
    <message>
        <source>Five 7s</source>
        <translation>Cinq 7</translation>
    </message>
    <message>
        <source>Six 7s</source>
        <translation>Six 7</translation>
    </message>
    <message>
        <source>Seven 7s</source>
        <translation>Sept 7</translation>
    </message>
    <message>
        <source>Eight 7s</source>
        <translation>Huit 7</translation>
    </message>
    <message>
        <source>Nine 7s</source>
        <translation>Neuf 7</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>square</source>
        <translation>case</translation>
    </message>
    <message>
        <source>Added to Bell Pool</source>
        <translation>Ajouté au jackpot</translation>
    </message>
    <message>
        <source>Times Coins In</source>
        <translation>Fois la mise</translation>
    </message>
    <message>
        <source>Bonus Chart</source>
        <translation>Table des bonus</translation>
    </message>
    <message>
        <source>Screen Bonus</source>
        <translation>Bonus écran</translation>
    </message>
    <message>
        <source>Cherry Rolls</source>
        <translation>Tours Cerise</translation>
    </message>
    <message>
        <source>Bar Rolls</source>
        <translation>Tours Bar</translation>
    </message>
    <message>
        <source>Each</source>
        <translation>Chaque</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>paie</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>la mise</translation>
    </message>
</context>
<context>
    <name>velmora::Payoffs</name>
    <message>
        <source>%1 -- Spin #%2 Results</source>
        <translation>%1 -- Résultats du tour n°&#xa0;%2</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Doubler</translation>
    </message>
    <message>
        <source>&amp;Take</source>
        <translation>&amp;Encaisser</translation>
    </message>
    <message>
        <source>Your Winnings</source>
        <translation>Vos gains</translation>
    </message>
    <message>
        <source>Total Won:</source>
        <translation>Gain total&#xa0;:</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>%1 Seven pays %2 times your total last wager of %3.</source>
        <translation>%1 sept paie %2 fois votre dernière mise totale de %3.</translation>
    </message>
    <message>
        <source>%1 Sevens pays %2 times your total last wager of %3.</source>
        <translation>%1 sept paient %2 fois votre dernière mise totale de %3.</translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>%1 Sevens pays %2 times your total wager of %3.</source>
        <translation>%1 sept paient %2 fois votre mise totale de %3.</translation>
    </message>
    <message>
        <source>Pays %1 times your total wager of %2.</source>
        <translation>Paie %1 fois votre mise totale de %2.</translation>
    </message>
    <message>
        <source>Sevens: %1</source>
        <translation>Sept&#xa0;: %1</translation>
    </message>
    <message>
        <source>All Fruit: %1</source>
        <translation>Fruits&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bell Pool: %1</source>
        <translation>Jackpot&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Won: %1</source>
        <translation>Gain total&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::SessionChart</name>
    <message>
        <source>Session Chart</source>
        <translation>Graphique de la session</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Tours&#xa0;:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <translation>Temps de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Amount bet:</source>
        <translation>Montant misé&#xa0;:</translation>
    </message>
    <message>
        <source>Amount won:</source>
        <translation>Montant gagné&#xa0;:</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Résultat net&#xa0;:</translation>
    </message>
    <message>
        <source>Pay-back so far:</source>
        <translation>Taux de retour actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Long-run pay-back:</source>
        <translation>Taux de retour à long terme&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>no bet in use</source>
        <translation>aucune mise en cours</translation>
    </message>
    <message>
        <source>%1 at 1 coin</source>
        <translation>%1 avec 1 pièce</translation>
    </message>
    <message>
        <source>%1 at %2 coins</source>
        <translation>%1 avec %2 pièces</translation>
    </message>
</context>
<context>
    <name>velmora::Slots</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Game &amp;History</source>
        <translation>&amp;Historique des parties</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Bet Amount</source>
        <translation>Valeur de la pièce</translation>
    </message>
    <message>
        <source>Digit Colors</source>
        <translation>Couleur des chiffres</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Pay Lines</source>
        <translation>Lignes de paiement</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bandeau</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Texte du bandeau</translation>
    </message>
    <message>
        <source>Spin Speed</source>
        <translation>Vitesse des rouleaux</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Banque</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Emprunter</translation>
    </message>
    <message>
        <source>Auto Spin</source>
        <translation>Tours automatiques</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Payoff Charts</source>
        <translation>Tables des gains</translation>
    </message>
    <message>
        <source>To Win Pool:  3</source>
        <translation>Jackpot dans&#xa0;:  3</translation>
    </message>
    <message>
        <source>For Bonus:  6</source>
        <translation>Bonus dans&#xa0;:  6</translation>
    </message>
    <message>
        <source>7 FREE Spins</source>
        <translation>7 TOURS OFFERTS</translation>
    </message>
    <message>
        <source>Slot machine</source>
        <translation>Machine à sous</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Bet 1</source>
        <translation>Miser 1</translation>
    </message>
    <message>
        <source>Bet 8</source>
        <translation>Miser 8</translation>
    </message>
    <message>
        <source>Spin outcome</source>
        <translation>Résultat du tour</translation>
    </message>
    <message>
        <source>The wheels have not been spun in this game yet.</source>
        <translation>Les rouleaux n&apos;ont pas encore tourné dans cette partie.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>The game on the table has been played.  Start a new game in its place?</source>
        <translation>La partie en cours a été jouée.  Commencer une nouvelle partie à sa place&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <translation>&amp;Jeu auto</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>Session &amp;Chart</source>
        <translation>&amp;Graphique de la session</translation>
    </message>
    <message>
        <source>Reality Check</source>
        <translation>Rappel de session</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>Toutes les 15 minutes</translation>
    </message>
    <message>
        <source>Every 30 Minutes</source>
        <translation>Toutes les 30 minutes</translation>
    </message>
    <message>
        <source>Every 60 Minutes</source>
        <translation>Toutes les 60 minutes</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Continuer à jouer</translation>
    </message>
</context>
<context>
    <name>velmora::Stats</name>
    <message>
        <source>Spins:</source>
        <translation>Tours&#xa0;:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crédits&#xa0;:</translation>
    </message>
    <message>
        <source>Borrowed:</source>
        <translation>Emprunté&#xa0;:</translation>
    </message>
    <message>
        <source>Total Bets:</source>
        <translation>Mises&#xa0;:</translation>
    </message>
    <message>
        <source>Won/Lost:</source>
        <translation>Bilan&#xa0;:</translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <translation>Gains&#xa0;:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normaux&#xa0;:</translation>
    </message>
    <message>
        <source>Card Game:</source>
        <translation>Cartes&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus&#xa0;:</translation>
    </message>
    <message>
        <source>Cherry Rolls:</source>
        <translation>Tours Cerise&#xa0;:</translation>
    </message>
    <message>
        <source>Bar Rolls:</source>
        <translation>Tours Bar&#xa0;:</translation>
    </message>
    <message>
        <source>Bell Pool:</source>
        <translation>Jackpot&#xa0;:</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Statistiques de la partie</translation>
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
        <translation>Arrêt sur gain</translation>
    </message>
    <message>
        <source>If you would like the game to pause when you win over a certain amount on a spin, then fill in that value below.  For example:  if you would like the game to pause when you win $1,000 or more on a spin, then fill in 1000 below.  If you do not want the game to pause no matter how much you win, then enter 0 below.</source>
        <translation>Pour que le jeu s&apos;interrompe quand un tour rapporte plus d&apos;un certain montant, indiquez ce montant ci-dessous.  Par exemple&#xa0;:  pour qu&apos;il s&apos;arrête sur un gain de $1,000 ou plus, indiquez 1000.  Pour qu&apos;il ne s&apos;arrête jamais, quel que soit le gain, indiquez 0.</translation>
    </message>
    <message>
        <source>Win Stop Value:</source>
        <translation>Arrêt sur gain&#xa0;:</translation>
    </message>
    <message>
        <source>Loss Limit:</source>
        <translation>Perte maximale&#xa0;:</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Tours&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
