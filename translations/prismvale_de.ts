<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>New &amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuz Ezer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ighscore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ho&amp;w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About Prismvale 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Although this software is tested throughly there still might be some bugs

caused by using this software.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Vuz Ezer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Frmblocks</name>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuz Ezer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to play again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over, Would you like to play again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your name for the high-score board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your name for the High-Score board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be created:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be written:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be read:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your result cannot be saved in the high-score list &quot;%1&quot;:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score list could not be updated:
%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder for it: neither XDG_DATA_HOME nor HOME names one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; cannot be loaded.
Prismvale has to end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScFrmb</name>
    <message>
        <source>Highscore Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreListAccess</name>
    <message>
        <source>highlighted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scoreform</name>
    <message>
        <source>Highscore Vuz Ezer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prismvale::blocks::qt::BlocksAccess</name>
    <message>
        <source>black cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, Playline, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playline %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playline, left to right: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line: +%1, score: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game, score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prismvale::ride::qt::RideAccess</name>
    <message>
        <source>white dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brown square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue-green bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty, row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group of %1, +%2, clears the board +5000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group of %1, +%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2, column %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuz Ezer board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winner, score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game, score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move taken back, score: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
