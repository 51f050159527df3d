<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Form1</name>
    <message>
        <source>New &amp;Game</source>
        <translation>Nouvelle &amp;partie</translation>
    </message>
    <message>
        <source>Vuz Ezer</source>
        <translation>Vuz Ezer</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>H&amp;ighscore</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Ho&amp;w</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Score :</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gagné !</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Take back the last move (Ctrl+Z)</source>
        <translation>Annuler le dernier coup (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About Prismvale 1.2</source>
        <translation>À propos de Prismvale 1.2</translation>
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
Bien que ce logiciel ait été testé avec soin, il peut encore contenir des bogues

qui apparaissent lors de son utilisation.</translation>
    </message>
    <message>
        <source>About Prismvale</source>
        <translation>À propos de Prismvale</translation>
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
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Infos</translation>
    </message>
</context>
<context>
    <name>Frmblocks</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Vuz Ezer</source>
        <translation>Vuz Ezer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How?</source>
        <translation>Comment jouer ?</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Prismvale &apos;BLOCKS&apos;</source>
        <translation>Prismvale &apos;BLOCS&apos;</translation>
    </message>
    <message>
        <source>Score :</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>  Playline</source>
        <translation>  Ligne</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>SoundFX</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Playline</source>
        <translation>Ligne de jeu</translation>
    </message>
    <message>
        <source>Paused — press P</source>
        <translation>Pause — appuyez sur P</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Do you want to play again?</source>
        <translation>Voulez-vous rejouer ?</translation>
    </message>
    <message>
        <source>Game Over, Would you like to play again?</source>
        <translation>Partie terminée ! Voulez-vous rejouer ?</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>Please enter your name for the high-score board.</source>
        <translation>Veuillez saisir votre nom pour le tableau des meilleurs scores.</translation>
    </message>
    <message>
        <source>Please enter your name for the High-Score board.</source>
        <translation>Veuillez saisir votre nom pour le tableau des meilleurs scores.</translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be created:
%2.</source>
        <translation>La liste des meilleurs scores « %1 » ne peut pas être créée :
%2.</translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be written:
%2.</source>
        <translation>La liste des meilleurs scores « %1 » ne peut pas être écrite :
%2.</translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be read:
%2.</source>
        <translation>La liste des meilleurs scores « %1 » ne peut pas être lue :
%2.</translation>
    </message>
    <message>
        <source>Your result cannot be saved in the high-score list &quot;%1&quot;:
%2.</source>
        <translation>Votre résultat ne peut pas être enregistré dans la liste des meilleurs scores « %1 » :
%2.</translation>
    </message>
    <message>
        <source>The high-score list could not be updated:
%1.</source>
        <translation>La liste des meilleurs scores n&apos;a pas pu être mise à jour :
%1.</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>there is no folder for it: neither XDG_DATA_HOME nor HOME names one</source>
        <translation>aucun dossier ne lui est attribué : ni XDG_DATA_HOME ni HOME n&apos;en indique un</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>« %1 » n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>le dossier « %1 » ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; cannot be loaded.
Prismvale has to end.</source>
        <translation>Le fichier image « %1 » ne peut pas être chargé.
Prismvale doit s&apos;arrêter.</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Erreur inattendue : %1</translation>
    </message>
    <message>
        <source>+%1 · clears the board +5000</source>
        <translation>+%1 · vide le plateau +5000</translation>
    </message>
    <message>
        <source>another copy of the game is saving a result in it</source>
        <translation>une autre copie du jeu est en train d&apos;y enregistrer un résultat</translation>
    </message>
</context>
<context>
    <name>ScFrmb</name>
    <message>
        <source>Highscore Blocks</source>
        <translation>Meilleurs scores Blocs</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
</context>
<context>
    <name>ScoreListAccess</name>
    <message>
        <source>highlighted</source>
        <translation>en surbrillance</translation>
    </message>
</context>
<context>
    <name>Scoreform</name>
    <message>
        <source>Highscore Vuz Ezer</source>
        <translation>Meilleurs scores Vuz Ezer</translation>
    </message>
    <message>
        <source> Close</source>
        <translation> Fermer</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>ON</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Sans</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>cursor</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>picture</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Number of Colors</source>
        <translation>Nombre de couleurs</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>SoundFX</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Colour of the board</source>
        <translation>Couleur du plateau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>prismvale::blocks::qt::BlocksAccess</name>
    <message>
        <source>black cross</source>
        <translation>croix noire</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>losange bleu</translation>
    </message>
    <message>
        <source>pink dot</source>
        <translation>point rose</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>étoile jaune</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>carré orange</translation>
    </message>
    <message>
        <source>green plus</source>
        <translation>plus vert</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>triangle rouge</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation>couleur inconnue</translation>
    </message>
    <message>
        <source>Blocks board</source>
        <translation>Plateau Blocs</translation>
    </message>
    <message>
        <source>%1, Playline, column %2</source>
        <translation>%1, ligne de jeu, colonne %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, rangée %2, colonne %3</translation>
    </message>
    <message>
        <source>Playline</source>
        <translation>Ligne de jeu</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>cases libres : %1</translation>
    </message>
    <message>
        <source>Playline %1</source>
        <translation>Ligne de jeu %1</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Colonne %1, de haut en bas : %2</translation>
    </message>
    <message>
        <source>Playline, left to right: %1</source>
        <translation>Ligne de jeu, de gauche à droite : %1</translation>
    </message>
    <message>
        <source>Line: +%1, score: %2</source>
        <translation>Ligne : +%1, score : %2</translation>
    </message>
    <message>
        <source>New game, score: %1</source>
        <translation>Nouvelle partie, score : %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
</context>
<context>
    <name>prismvale::ride::qt::RideAccess</name>
    <message>
        <source>white dot</source>
        <translation>point blanc</translation>
    </message>
    <message>
        <source>black cross</source>
        <translation>croix noire</translation>
    </message>
    <message>
        <source>brown square</source>
        <translation>carré marron</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>losange bleu</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>triangle rouge</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>étoile jaune</translation>
    </message>
    <message>
        <source>green plus</source>
        <translation>plus vert</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>anneau violet</translation>
    </message>
    <message>
        <source>blue-green bars</source>
        <translation>barres bleu-vert</translation>
    </message>
    <message>
        <source>empty, row %1, column %2</source>
        <translation>vide, rangée %1, colonne %2</translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation>couleur inconnue</translation>
    </message>
    <message>
        <source>alone</source>
        <translation>isolée</translation>
    </message>
    <message>
        <source>group of %1, +%2, clears the board +5000</source>
        <translation>groupe de %1, +%2, vide le plateau +5000</translation>
    </message>
    <message>
        <source>group of %1, +%2</source>
        <translation>groupe de %1, +%2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, %4</source>
        <translation>%1, rangée %2, colonne %3, %4</translation>
    </message>
    <message>
        <source>Vuz Ezer board</source>
        <translation>Plateau Vuz Ezer</translation>
    </message>
    <message>
        <source>Winner, score: %1</source>
        <translation>Gagné, score : %1</translation>
    </message>
    <message>
        <source>New game, score: %1</source>
        <translation>Nouvelle partie, score : %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Move taken back, score: %1</source>
        <translation>Coup annulé, score : %1</translation>
    </message>
</context>
</TS>
