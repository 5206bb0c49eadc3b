<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Game</name>
    <message>
        <source>Velmora is not your grandmother&apos;s slot machine!  Velmora is a realistic simulation of the new breed of video slot machines sweeping the U.S.  Unlike traditional slot machines, Velmora has nine separate spinning wheels.  This results in eight separate pay lines.  There are also a variety of bonuses that actually bring strategy to slot machine play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (32-bit version)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>The game could not be saved to %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  You can go on playing, but the game is not kept until a save succeeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MachineFace</name>
    <message>
        <source>Spins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coin Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wager:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell Pool:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Win Pool:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Bonus:  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpinControl</name>
    <message>
        <source>Place a bet before spinning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Wager Placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Wager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Spin mode turned off due to lack of available credits.  Maybe you should borrow some credits!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Spin Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot wager more than 64 coins at a time.  At the current coin value of %1, your maximum bet is $%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wager Not Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot wager more credits than you have!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cherry Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Spin stopped: you have lost $%1 since it started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Spin stopped: it has played the %1 spins you asked for.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Video Slots: a video slot machine with nine spinning wheels and eight pay lines,
played for play money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Try &apos;velmora --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::About</name>
    <message>
        <source>Customer Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orders:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the Velmora Games web site for the latest versions of all of our programs, new games and free updates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CardGame</name>
    <message>
        <source>Double or Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winnings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Last 6 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You guess whether the next card will be higher or lower than 7 (aces count as 1).  You win if you guess correctly.  You lose if you guess incorrectly or if the next card is a 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CustomBanner</name>
    <message>
        <source>Change the Banner Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::HelpViewer</name>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That link leads outside the manual, so it was not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;The pages of the manual should be in the folder &lt;b&gt;%1&lt;/b&gt;, beside the program, but its contents page is not there. Installing the game again puts them back.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Manual - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::History</name>
    <message>
        <source>Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double or Nothing: kept %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double or Nothing: lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spins played in this game yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d MMM yyyy  HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 coin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coin value %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wager %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bells %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cherries %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cherry Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doubled, lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double or Nothing:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double or Nothing (roll %1):  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::LoadSave</name>
    <message>
        <source>Save a Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of Game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::PayChart</name>
    <message>
        <source>Payoff Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bonus Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Payoff Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two 7s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three 7s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four 7s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five 7s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six 7s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven 7s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight 7s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine 7s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to Bell Pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times Coins In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cherry Rolls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar Rolls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::Payoffs</name>
    <message>
        <source>%1 -- Spin #%2 Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Winnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Seven pays %2 times your total last wager of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Sevens pays %2 times your total last wager of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Fruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell Pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Sevens pays %2 times your total wager of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pays %1 times your total wager of %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::Slots</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game &amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payoff Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Win Pool:  3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Bonus:  6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 FREE Spins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::Stats</name>
    <message>
        <source>Spins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrowed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Bets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won/Lost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payoffs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cherry Rolls:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar Rolls:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell Pool:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::WinStop</name>
    <message>
        <source>Win Stop Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you would like the game to pause when you win over a certain amount on a spin, then fill in that value below.  For example:  if you would like the the game to pause when you win $1,000 or more on a spin, then fill in 1000 below.  If you do not want the game to pause no matter how much you win, then enter 0 below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Stop Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
