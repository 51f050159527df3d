<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>New &amp;Game</source>
        <translation>Neues &amp;Spiel</translation>
    </message>
    <message>
        <source>Vuz Ezer</source>
        <translation>Vuz Ezer</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>H&amp;ighscore</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ho&amp;w</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Prismvale</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Score :</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieg!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Take back the last move (Ctrl+Z)</source>
        <translation>Den letzten Zug zurücknehmen (Strg+Z)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About Prismvale 1.2</source>
        <translation>Über Prismvale 1.2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>
Although this software is tested throughly there still might be some bugs

caused by using this software.</source>
        <translation>
Obwohl diese Software gründlich getestet wurde, kann sie noch Fehler enthalten,

die bei ihrer Benutzung auftreten.</translation>
    </message>
    <message>
        <source>About Prismvale</source>
        <translation>Über Prismvale</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Vuz Ezer</source>
        <translation>Vuz Ezer</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>Frmblocks</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Vuz Ezer</source>
        <translation>Vuz Ezer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How?</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Prismvale</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Prismvale &apos;BLOCKS&apos;</source>
        <translation>Prismvale &apos;BLÖCKE&apos;</translation>
    </message>
    <message>
        <source>Score :</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>  Playline</source>
        <translation>  Spiellinie</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>SoundFX</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Playline</source>
        <translation>Spiellinie</translation>
    </message>
    <message>
        <source>Paused — press P</source>
        <translation>Pause — P drücken</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Do you want to play again?</source>
        <translation>Möchten Sie noch einmal spielen?</translation>
    </message>
    <message>
        <source>Game Over, Would you like to play again?</source>
        <translation>Spiel vorbei! Möchten Sie noch einmal spielen?</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>Please enter your name for the high-score board.</source>
        <translation>Bitte geben Sie Ihren Namen für die Bestenliste ein.</translation>
    </message>
    <message>
        <source>Please enter your name for the High-Score board.</source>
        <translation>Bitte geben Sie Ihren Namen für die Bestenliste ein.</translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be created:
%2.</source>
        <translation>Die Bestenliste „%1“ kann nicht angelegt werden:
%2.</translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be written:
%2.</source>
        <translation>Die Bestenliste „%1“ kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be read:
%2.</source>
        <translation>Die Bestenliste „%1“ kann nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>Your result cannot be saved in the high-score list &quot;%1&quot;:
%2.</source>
        <translation>Ihr Ergebnis kann nicht in der Bestenliste „%1“ gespeichert werden:
%2.</translation>
    </message>
    <message>
        <source>The high-score list could not be updated:
%1.</source>
        <translation>Die Bestenliste konnte nicht aktualisiert werden:
%1.</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>there is no folder for it: neither XDG_DATA_HOME nor HOME names one</source>
        <translation>es gibt keinen Ordner dafür: weder XDG_DATA_HOME noch HOME nennt einen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; cannot be loaded.
Prismvale has to end.</source>
        <translation>Die Bilddatei „%1“ kann nicht geladen werden.
Prismvale muss beendet werden.</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Unerwarteter Fehler: %1</translation>
    </message>
    <message>
        <source>+%1 · clears the board +5000</source>
        <translation>+%1 · räumt das Feld +5000</translation>
    </message>
    <message>
        <source>another copy of the game is saving a result in it</source>
        <translation>eine andere Kopie des Spiels speichert gerade ein Ergebnis darin</translation>
    </message>
</context>
<context>
    <name>ScFrmb</name>
    <message>
        <source>Highscore Blocks</source>
        <translation>Bestenliste Blöcke</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>ScoreListAccess</name>
    <message>
        <source>highlighted</source>
        <translation>hervorgehoben</translation>
    </message>
</context>
<context>
    <name>Scoreform</name>
    <message>
        <source>Highscore Vuz Ezer</source>
        <translation>Bestenliste Vuz Ezer</translation>
    </message>
    <message>
        <source> Close</source>
        <translation> Schließen</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>ON</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>cursor</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>picture</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Number of Colors</source>
        <translation>Anzahl der Farben</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>SoundFX</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Colour of the board</source>
        <translation>Farbe des Spielfelds</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>prismvale::blocks::qt::BlocksAccess</name>
    <message>
        <source>black cross</source>
        <translation>schwarzes Kreuz</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>blaue Raute</translation>
    </message>
    <message>
        <source>pink dot</source>
        <translation>rosa Punkt</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>gelber Stern</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>oranges Quadrat</translation>
    </message>
    <message>
        <source>green plus</source>
        <translation>grünes Plus</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>rotes Dreieck</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation>unbekannte Farbe</translation>
    </message>
    <message>
        <source>Blocks board</source>
        <translation>Spielfeld Blöcke</translation>
    </message>
    <message>
        <source>%1, Playline, column %2</source>
        <translation>%1, Spiellinie, Spalte %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Playline</source>
        <translation>Spiellinie</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>Playline %1</source>
        <translation>Spiellinie %1</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Spalte %1, von oben nach unten: %2</translation>
    </message>
    <message>
        <source>Playline, left to right: %1</source>
        <translation>Spiellinie, von links nach rechts: %1</translation>
    </message>
    <message>
        <source>Line: +%1, score: %2</source>
        <translation>Reihe: +%1, Punkte: %2</translation>
    </message>
    <message>
        <source>New game, score: %1</source>
        <translation>Neues Spiel, Punkte: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
</context>
<context>
    <name>prismvale::ride::qt::RideAccess</name>
    <message>
        <source>white dot</source>
        <translation>weißer Punkt</translation>
    </message>
    <message>
        <source>black cross</source>
        <translation>schwarzes Kreuz</translation>
    </message>
    <message>
        <source>brown square</source>
        <translation>braunes Quadrat</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>blaue Raute</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>rotes Dreieck</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>gelber Stern</translation>
    </message>
    <message>
        <source>green plus</source>
        <translation>grünes Plus</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>violetter Ring</translation>
    </message>
    <message>
        <source>blue-green bars</source>
        <translation>blaugrüne Balken</translation>
    </message>
    <message>
        <source>empty, row %1, column %2</source>
        <translation>leer, Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation>unbekannte Farbe</translation>
    </message>
    <message>
        <source>alone</source>
        <translation>allein</translation>
    </message>
    <message>
        <source>group of %1, +%2, clears the board +5000</source>
        <translation>Gruppe aus %1, +%2, räumt das Feld +5000</translation>
    </message>
    <message>
        <source>group of %1, +%2</source>
        <translation>Gruppe aus %1, +%2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, %4</source>
        <translation>%1, Zeile %2, Spalte %3, %4</translation>
    </message>
    <message>
        <source>Vuz Ezer board</source>
        <translation>Spielfeld Vuz Ezer</translation>
    </message>
    <message>
        <source>Winner, score: %1</source>
        <translation>Gewonnen, Punkte: %1</translation>
    </message>
    <message>
        <source>New game, score: %1</source>
        <translation>Neues Spiel, Punkte: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Move taken back, score: %1</source>
        <translation>Zug zurückgenommen, Punkte: %1</translation>
    </message>
</context>
</TS>
