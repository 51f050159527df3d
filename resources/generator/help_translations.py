"""The help pages in the players' languages: prismval.<language>.htm and prismvalb.<language>.htm
beside the English ones, in German (de), French (fr) and Spanish (es). The game opens the page of
the language its windows speak. Each page names the menus, buttons and access keys as the
translated windows show them."""

from .cells import BLOCK_TILES, MARK_WORDS, RIDE_TILES, tile_canvas
from .help_pages import data_png, help_page

LANGUAGES = ("de", "fr", "es")

# The colour table: its headings, the colours' names and their marks.
TABLE = {
    "de": ("Stein", "Farbe", "Sein Zeichen"),
    "fr": ("Pièce", "Couleur", "Son symbole"),
    "es": ("Ficha", "Color", "Su marca"),
}
COLOURS = {
    "white": ("Weiß", "Blanc", "Blanco"),
    "black": ("Schwarz", "Noir", "Negro"),
    "brown": ("Braun", "Marron", "Marrón"),
    "blue": ("Blau", "Bleu", "Azul"),
    "red": ("Rot", "Rouge", "Rojo"),
    "yellow": ("Gelb", "Jaune", "Amarillo"),
    "green": ("Grün", "Vert", "Verde"),
    "purple": ("Violett", "Violet", "Morado"),
    "blue-green": ("Blaugrün", "Bleu-vert", "Verde azulado"),
    "pink": ("Rosa", "Rose", "Rosa"),
    "orange": ("Orange", "Orange", "Naranja"),
}
MARKS = {
    "dot": ("ein runder Punkt", "un point rond", "un punto redondo"),
    "cross": ("ein schräges Kreuz (x)", "une croix en diagonale (x)", "una cruz en diagonal (x)"),
    "square": ("ein Quadrat", "un carré", "un cuadrado"),
    "diamond": ("eine Raute", "un losange", "un rombo"),
    "triangle": ("ein Dreieck", "un triangle", "un triángulo"),
    "star": ("ein Stern", "une étoile", "una estrella"),
    "plus": ("ein Pluszeichen (+)", "un signe plus (+)", "un signo más (+)"),
    "ring": ("ein Ring", "un anneau", "un anillo"),
    "bars": ("zwei Balken (=)", "deux barres (=)", "dos barras (=)"),
}
assert set(MARKS) == set(MARK_WORDS)


# The keys both windows share, after the one that starts a new game of the window's own mode.
SHORTCUTS = {
    "de": """<tr><td><kbd>Strg</kbd>+<kbd>N</kbd></td><td>%s</td></tr>
<tr><td><kbd>F1</kbd></td><td>diese Seite</td></tr>
<tr><td><kbd>Strg</kbd>+<kbd>Q</kbd></td><td>beendet das Spiel</td></tr>""",
    "fr": """<tr><td><kbd>Ctrl</kbd>+<kbd>N</kbd></td><td>%s</td></tr>
<tr><td><kbd>F1</kbd></td><td>cette page</td></tr>
<tr><td><kbd>Ctrl</kbd>+<kbd>Q</kbd></td><td>quitte le jeu</td></tr>""",
    "es": """<tr><td><kbd>Ctrl</kbd>+<kbd>N</kbd></td><td>%s</td></tr>
<tr><td><kbd>F1</kbd></td><td>esta página</td></tr>
<tr><td><kbd>Ctrl</kbd>+<kbd>Q</kbd></td><td>cierra el juego</td></tr>""",
}
UNDO_KEYS = {
    "de": """<tr><td><kbd>Strg</kbd>+<kbd>Z</kbd></td><td>nimmt Ihren letzten Zug zurück wie der Pfeilknopf
(solange er zu sehen ist)</td></tr>""",
    "fr": """<tr><td><kbd>Ctrl</kbd>+<kbd>Z</kbd></td><td>annule votre dernier coup, comme le bouton à la
flèche (tant qu'il est affiché)</td></tr>""",
    "es": """<tr><td><kbd>Ctrl</kbd>+<kbd>Z</kbd></td><td>deshace su última jugada, como el botón de la
flecha (mientras se ve)</td></tr>""",
}
NEW_GAME = {
    "de": ("legt ein neues Spielfeld aus", "beginnt ein neues Spiel Blöcke"),
    "fr": ("distribue un nouveau plateau", "commence une nouvelle partie de Blocs"),
    "es": ("reparte un tablero nuevo", "empieza una partida nueva de Bloques"),
}
NAME_NOTE = {
    "de": """Die Liste behält zehn Buchstaben Ihres Namens, in Großbuchstaben: Ein längerer Name wird nach
dem zehnten Buchstaben abgeschnitten, ein kürzerer mit Punkten aufgefüllt (aus <b>Anna</b> wird
<b>ANNA......</b>).""",
    "fr": """La liste garde dix lettres de votre nom, en majuscules&nbsp;: un nom plus long est coupé après
sa dixième lettre, et un nom plus court est complété par des points (<b>Anna</b> devient
<b>ANNA......</b>).""",
    "es": """La lista guarda diez letras de su nombre, en mayúsculas: un nombre más largo se corta tras la
décima letra, y uno más corto se completa con puntos (<b>Ana</b> se guarda como
<b>ANA.......</b>).""",
}


def colour_table(tiles, size, lang):
    which = LANGUAGES.index(lang)
    rows = []
    for _, name, base, mark, mrgb in tiles:
        img = data_png(tile_canvas(size, base, mark, mrgb))
        colour = COLOURS[name][which]
        rows.append('<tr><td><img class="tile" src="%s" width="%d" height="%d" alt="%s"></td>'
                    '<td>%s</td><td>%s</td></tr>' % (img, size, size, colour, colour, MARKS[mark][which]))
    return ('<table><tr><th>%s</th><th>%s</th><th>%s</th></tr>\n' % TABLE[lang] +
            "\n".join(rows) + "</table>")


RIDE = {}
BLOCKS = {}

RIDE["de"] = ("Vuz Ezer", "Prismvale: Räumen Sie das Spielfeld, eine Farbgruppe nach der anderen", """
<h2>Das Ziel</h2>
<div class="card">
<p>Das Spielfeld hat 26 Spalten und 20 Zeilen mit farbigen Steinen. Entfernen Sie sie in Gruppen und
versuchen Sie, das ganze Feld leer zu räumen. Je größer die Gruppen, desto mehr Punkte gibt es.</p>
</div>

<h2>So wird gespielt</h2>
<div class="card">
<ul>
<li><b>Klicken Sie auf einen Stein</b>, der mindestens einen Stein derselben Farbe berührt. Steine
berühren sich, wenn sie nebeneinander oder übereinander liegen; Ecken (Diagonalen) zählen nicht.</li>
<li>Die ganze zusammenhängende Gruppe dieser Farbe verschwindet auf einmal, wie groß sie auch ist.</li>
<li>Die Steine über den Lücken fallen nach unten. Wird eine Spalte leer, rücken alle Spalten rechts
davon um eine Stelle nach links. (Die Ausnahme ist die Spalte ganz links: Ist sie einmal leer, bleibt
sie leer, und nichts rückt in sie nach.)</li>
<li>Ein Klick auf einen Stein ohne gleichfarbigen Nachbarn entfernt nichts.</li>
</ul>
</div>

<h2>Punkte</h2>
<div class="card">
<p>Jeder Stein der Gruppe <b>außer dem angeklickten</b> bringt so viele Punkte, wie Farben im Spiel
sind (6 bis 9). Eine Gruppe aus <i>n</i> Steinen bringt also
<span class="score">Farben &times; (n &minus; 1)</span>.</p>
<table>
<tr><th>Gruppe</th><th>6 Farben</th><th>9 Farben</th></tr>
<tr><td>2 Steine</td><td>6</td><td>9</td></tr>
<tr><td>5 Steine</td><td>24</td><td>36</td></tr>
<tr><td>10 Steine</td><td>54</td><td>81</td></tr>
</table>
<p>Räumen Sie das Feld ganz leer, erhalten Sie <span class="score">5000 Bonuspunkte</span>, und auf
dem Spielfeld erscheint <b>Sieg!</b>.</p>
</div>

<h2>Einen Zug zurücknehmen</h2>
<div class="card">
<p>Nach jedem Zug erscheint oben links im Fenster ein kleiner Knopf mit einem gebogenen Pfeil. Ein
Klick darauf stellt das Spielfeld wieder her, wie es vor Ihrem letzten Zug war. Sie können nur einen
Zug zurücknehmen, und die Punkte dieses Zuges <b>bleiben Ihnen erhalten</b>.</p>
</div>

<h2>Das Ende eines Spiels</h2>
<div class="card">
<p>Das Spiel ist vorbei, wenn das Feld leer ist oder keine zwei benachbarten Steine mehr dieselbe
Farbe haben. (Zwei Steine nebeneinander ganz oben in der obersten Zeile zählen nicht als Zug.) Gehört
Ihr Ergebnis zu den 15 besten, werden Sie nach Ihrem Namen gefragt, und die Bestenliste erscheint.
Danach fragt das Spiel, ob Sie noch einmal spielen möchten.</p>
</div>

<h2>Die Farben</h2>
<div class="card">
<p>Jede Farbe trägt ihr eigenes Zeichen, so dass sich alle neun auch allein an der Form unterscheiden
lassen.</p>
%s
</div>

<h2>Optionen</h2>
<div class="card">
<p>Wählen Sie <b>Optionen</b> in der Menüleiste:</p>
<ul>
<li><b>Anzahl der Farben</b>: 6, 7, 8 oder 9, dann das zugehörige <b>OK</b>. Sofort beginnt ein
neues Spiel. Weniger Farben ergeben größere Gruppen, aber jeder Stein bringt weniger Punkte. Das erste
Spiel hat 9 Farben.</li>
<li><b>Hintergrund</b>: Mischen Sie mit den Reglern für Rot, Grün und Blau eine Farbe für das Fenster
und drücken Sie <b>OK</b>.</li>
<li><b>Bild</b>: <b>Keins</b> entfernt das Bild hinter dem Spielfeld sofort; der Knopf <b>...</b>
wählt dann eine einfache Farbe dafür. <b>Normal</b> und danach <b>OK</b> holt das Bild zurück.</li>
<li><b>Mauszeiger</b>: der normale Zeiger, eine <b>Hand</b> oder ein <b>Block</b>. Mit dem
Block-Zeiger verschwinden die Steine mit einem hölzernen Klopfen statt mit einem Glockenton.</li>
<li><b>Musik</b> und <b>Effekte</b>: schalten die Hintergrundmusik und die Klangeffekte ein
(<b>Ein</b>) oder aus (<b>Aus</b>).</li>
<li><b>Anwenden</b> übernimmt die Hintergrundfarbe und die Anzahl der Farben (und beginnt ein neues
Spiel); <b>OK</b> und <b>Abbrechen</b> schließen das Fenster. Musik, Klang, Mauszeiger und
<b>Keins</b> wirken, sobald Sie sie anklicken.</li>
</ul>
</div>

<h2>Menüs</h2>
<div class="card">
<table>
<tr><td><b>Neues Spiel &gt; Vuz Ezer</b></td>
<td>legt ein neues Spielfeld aus (das laufende Spiel wird verworfen)</td></tr>
<tr><td><b>Neues Spiel &gt; Blöcke</b></td><td>wechselt zum anderen Spiel, Blöcke</td></tr>
<tr><td><b>Optionen</b></td><td>die oben beschriebenen Optionen</td></tr>
<tr><td><b>Bestenliste</b></td><td>zeigt die 15 besten Ergebnisse</td></tr>
<tr><td><b>Hilfe &gt; Anleitung</b></td><td>diese Seite</td></tr>
<tr><td><b>Hilfe &gt; Über Prismvale</b></td><td>die Version des Spiels</td></tr>
<tr><td><b>Beenden</b></td><td>beendet das Spiel</td></tr>
</table>
<p>Auch der Knopf <b>Neu</b> neben dem Spielfeld legt ein neues Spielfeld aus.</p>
</div>

<h2>Tasten</h2>
<div class="card">
<table class="keys">
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd> <kbd>&uarr;</kbd> <kbd>&darr;</kbd></td>
<td>bewegen die Tastaturmarke über das Spielfeld</td></tr>
<tr><td><kbd>Leertaste</kbd> oder <kbd>Eingabe</kbd></td><td>klickt den Stein unter der Marke an</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>S</kbd></td><td>das Menü Neues Spiel</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>O</kbd></td><td>Optionen</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>B</kbd></td><td>die Bestenliste</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>H</kbd>, dann <kbd>A</kbd> oder <kbd>B</kbd></td>
<td>diese Seite oder das Fenster Über Prismvale</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>E</kbd></td><td>beendet das Spiel</td></tr>
</table>
</div>

<h2>Starten und wechseln</h2>
<div class="card">
<p>Prismvale öffnet sich mit einem kleinen Startfenster: Wählen Sie <b>Vuz Ezer</b> (oder drücken
Sie einfach <kbd>Eingabe</kbd>), <b>Blöcke</b>, <b>Info</b> oder <b>Ende</b>. Wechseln Sie über das
Menü zu Blöcke, wird das laufende Spiel ohne Rückfrage und ohne Eintrag in die Bestenliste verworfen;
Ihre Optionen, etwa die Anzahl der Farben, bleiben, wie Sie sie eingestellt haben. Schließen Sie das
Fenster, endet das Programm.</p>
</div>

<div class="card tip"><b>Tipp:</b> Nehmen Sie nicht jedes Paar, das Sie sehen. Entfernen Sie zuerst
kleine Gruppen anderer Farben, damit große Gruppen einer Farbe zusammenwachsen, und räumen Sie diese
dann mit einem Klick ab.</div>
""")

RIDE["fr"] = ("Vuz Ezer", "Prismvale : videz le plateau, un groupe de couleur après l'autre", """
<h2>Le but</h2>
<div class="card">
<p>Le plateau compte 26 colonnes et 20 rangées de pièces colorées. Retirez-les par groupes et tentez
de vider tout le plateau. Plus les groupes que vous retirez sont grands, plus vous marquez de
points.</p>
</div>

<h2>Comment jouer</h2>
<div class="card">
<ul>
<li><b>Cliquez sur une pièce</b> qui touche au moins une pièce de la même couleur. Deux pièces se
touchent quand elles sont côte à côte ou l'une au-dessus de l'autre&nbsp;; les coins (diagonales) ne
comptent pas.</li>
<li>Tout le groupe de cette couleur qui se touche disparaît d'un coup, quelle que soit sa
taille.</li>
<li>Les pièces au-dessus des trous tombent. Quand une colonne se vide, toutes les colonnes à sa droite
glissent d'une place vers la gauche. (La colonne la plus à gauche fait exception&nbsp;: une fois vide,
elle reste vide et rien ne vient la remplir.)</li>
<li>Un clic sur une pièce sans voisine de la même couleur ne retire rien.</li>
</ul>
</div>

<h2>Le score</h2>
<div class="card">
<p>Chaque pièce du groupe <b>sauf celle sur laquelle vous avez cliqué</b> vaut autant de points qu'il
y a de couleurs en jeu (6 à 9). Un groupe de <i>n</i> pièces rapporte donc
<span class="score">couleurs &times; (n &minus; 1)</span>.</p>
<table>
<tr><th>Groupe</th><th>6 couleurs</th><th>9 couleurs</th></tr>
<tr><td>2 pièces</td><td>6</td><td>9</td></tr>
<tr><td>5 pièces</td><td>24</td><td>36</td></tr>
<tr><td>10 pièces</td><td>54</td><td>81</td></tr>
</table>
<p>Videz complètement le plateau et vous recevez un <span class="score">bonus de 5000 points</span>,
et le mot <b>Gagné&nbsp;!</b> apparaît sur le plateau.</p>
</div>

<h2>Annuler un coup</h2>
<div class="card">
<p>Après chaque coup, un petit bouton avec une flèche courbe apparaît en haut à gauche de la fenêtre.
Cliquez dessus pour remettre le plateau comme il était avant votre dernier coup. Vous ne pouvez annuler
qu'un seul coup, et les points de ce coup <b>restent acquis</b>.</p>
</div>

<h2>La fin de la partie</h2>
<div class="card">
<p>La partie est finie quand le plateau est vide, ou quand plus aucune paire de pièces voisines n'a la
même couleur. (Deux pièces côte à côte dans la rangée du haut ne comptent pas comme un coup.) Si votre
score fait partie des 15 meilleurs, le jeu vous demande votre nom et affiche les meilleurs scores.
Ensuite, il vous demande si vous voulez rejouer.</p>
</div>

<h2>Les couleurs</h2>
<div class="card">
<p>Chaque couleur porte son propre symbole&nbsp;: on distingue les neuf rien qu'à leur forme.</p>
%s
</div>

<h2>Options</h2>
<div class="card">
<p>Choisissez <b>Options</b> dans la barre de menus&nbsp;:</p>
<ul>
<li><b>Nombre de couleurs</b>&nbsp;: 6, 7, 8 ou 9, puis son bouton <b>OK</b>. Une nouvelle partie
commence aussitôt. Moins de couleurs donnent de plus grands groupes, mais chaque pièce vaut moins de
points. La première partie se joue avec 9 couleurs.</li>
<li><b>Arrière-plan</b>&nbsp;: composez une couleur pour la fenêtre avec les curseurs rouge, vert et
bleu, puis appuyez sur <b>OK</b>.</li>
<li><b>Image</b>&nbsp;: <b>Sans</b> retire aussitôt l'image derrière le plateau&nbsp;; le bouton
<b>...</b> choisit alors une couleur unie à sa place. <b>Normale</b> suivi de <b>OK</b> remet
l'image.</li>
<li><b>Curseur</b>&nbsp;: le pointeur habituel, une <b>Main</b> ou un <b>Bloc</b>. Avec le curseur
Bloc, les pièces disparaissent dans un coup sourd de bois au lieu d'un carillon.</li>
<li><b>Musique</b> et <b>Effets</b>&nbsp;: activent (<b>Oui</b>) ou coupent (<b>Non</b>) la musique
de fond et les effets sonores.</li>
<li><b>Appliquer</b> prend la couleur d'arrière-plan et le nombre de couleurs (et commence une
nouvelle partie)&nbsp;; <b>OK</b> et <b>Annuler</b> ferment la fenêtre. La musique, le son, le
curseur et <b>Sans</b> agissent dès que vous cliquez dessus.</li>
</ul>
</div>

<h2>Menus</h2>
<div class="card">
<table>
<tr><td><b>Nouvelle partie &gt; Vuz Ezer</b></td>
<td>distribue un nouveau plateau (la partie en cours est abandonnée)</td></tr>
<tr><td><b>Nouvelle partie &gt; Blocs</b></td><td>passe à l'autre jeu, Blocs</td></tr>
<tr><td><b>Options</b></td><td>les options décrites plus haut</td></tr>
<tr><td><b>Meilleurs scores</b></td><td>affiche les 15 meilleurs résultats</td></tr>
<tr><td><b>Aide &gt; Comment jouer</b></td><td>cette page</td></tr>
<tr><td><b>Aide &gt; À propos</b></td><td>la version du jeu</td></tr>
<tr><td><b>Quitter</b></td><td>quitte le jeu</td></tr>
</table>
<p>Le bouton <b>Jouer</b> à côté du plateau distribue lui aussi un nouveau plateau.</p>
</div>

<h2>Touches</h2>
<div class="card">
<table class="keys">
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd> <kbd>&uarr;</kbd> <kbd>&darr;</kbd></td>
<td>déplacent le curseur du clavier sur le plateau</td></tr>
<tr><td><kbd>Espace</kbd> ou <kbd>Entrée</kbd></td><td>cliquent sur la pièce sous le curseur</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>P</kbd></td><td>le menu Nouvelle partie</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>O</kbd></td><td>Options</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>M</kbd></td><td>les meilleurs scores</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>A</kbd>, puis <kbd>C</kbd> ou <kbd>P</kbd></td>
<td>cette page, ou la fenêtre À propos</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>Q</kbd></td><td>quitte le jeu</td></tr>
</table>
</div>

<h2>Lancer et changer de jeu</h2>
<div class="card">
<p>Prismvale s'ouvre sur un petit lanceur&nbsp;: choisissez <b>Vuz Ezer</b> (ou appuyez simplement
sur <kbd>Entrée</kbd>), <b>Blocs</b>, <b>Infos</b> ou <b>Quitter</b>. Passer à Blocs depuis le menu
abandonne la partie en cours sans rien demander et sans entrée dans les meilleurs scores&nbsp;; vos
options, comme le nombre de couleurs, restent telles que vous les avez réglées. Fermer la fenêtre
termine le programme.</p>
</div>

<div class="card tip"><b>Astuce&nbsp;:</b> ne prenez pas chaque paire que vous voyez. Retirez d'abord
de petits groupes d'autres couleurs pour que de grands groupes d'une même couleur se rejoignent, puis
prenez-les d'un seul clic.</div>
""")

RIDE["es"] = ("Vuz Ezer", "Prismvale: vacíe el tablero, un grupo de color tras otro", """
<h2>El objetivo</h2>
<div class="card">
<p>El tablero tiene 26 columnas y 20 filas de fichas de colores. Retírelas por grupos e intente vaciar
todo el tablero. Cuanto más grandes sean los grupos que retire, más puntos ganará.</p>
</div>

<h2>Cómo se juega</h2>
<div class="card">
<ul>
<li><b>Haga clic en una ficha</b> que toque al menos otra ficha del mismo color. Dos fichas se tocan
cuando están una al lado de la otra o una encima de la otra; las esquinas (diagonales) no cuentan.</li>
<li>Todo el grupo unido de ese color desaparece de una vez, sea del tamaño que sea.</li>
<li>Las fichas que quedan encima de los huecos caen. Cuando una columna se vacía, todas las columnas a
su derecha se desplazan un lugar a la izquierda. (La columna del extremo izquierdo es la excepción: una
vez vacía, sigue vacía y nada se desplaza hacia ella.)</li>
<li>Un clic en una ficha sin vecina del mismo color no retira nada.</li>
</ul>
</div>

<h2>Puntuación</h2>
<div class="card">
<p>Cada ficha del grupo <b>salvo la que ha pulsado</b> vale tantos puntos como colores hay en juego
(de 6 a 9). Un grupo de <i>n</i> fichas da, por tanto,
<span class="score">colores &times; (n &minus; 1)</span>.</p>
<table>
<tr><th>Grupo</th><th>6 colores</th><th>9 colores</th></tr>
<tr><td>2 fichas</td><td>6</td><td>9</td></tr>
<tr><td>5 fichas</td><td>24</td><td>36</td></tr>
<tr><td>10 fichas</td><td>54</td><td>81</td></tr>
</table>
<p>Si vacía el tablero por completo recibe una <span class="score">bonificación de 5000 puntos</span>
y en el tablero aparece <b>¡Victoria!</b>.</p>
</div>

<h2>Deshacer una jugada</h2>
<div class="card">
<p>Tras cada jugada aparece un pequeño botón con una flecha curva en la esquina superior izquierda de
la ventana. Púlselo para dejar el tablero como estaba antes de su última jugada. Solo puede deshacer
una jugada, y los puntos de esa jugada <b>se quedan en su marcador</b>.</p>
</div>

<h2>El final de la partida</h2>
<div class="card">
<p>La partida termina cuando el tablero está vacío o cuando ya no quedan dos fichas vecinas del mismo
color. (Dos fichas juntas en la fila superior no cuentan como jugada.) Si su puntuación está entre las
15 mejores, el juego le pide su nombre y muestra la lista de récords. Después le pregunta si quiere
volver a jugar.</p>
</div>

<h2>Los colores</h2>
<div class="card">
<p>Cada color lleva su propia marca, así que los nueve se distinguen solo por la forma.</p>
%s
</div>

<h2>Opciones</h2>
<div class="card">
<p>Elija <b>Opciones</b> en la barra de menús:</p>
<ul>
<li><b>Número de colores</b>: 6, 7, 8 o 9, y luego su botón <b>Aceptar</b>. Empieza enseguida una
partida nueva. Con menos colores los grupos son mayores, pero cada ficha vale menos puntos. La primera
partida usa 9 colores.</li>
<li><b>Fondo</b>: mezcle un color para la ventana con los deslizadores rojo, verde y azul y pulse
<b>Aceptar</b>.</li>
<li><b>Imagen</b>: <b>Nada</b> quita al instante la imagen de detrás del tablero; el botón
<b>...</b> elige entonces un color liso para ese fondo. <b>Normal</b> seguido de <b>Aceptar</b>
recupera la imagen.</li>
<li><b>Cursor</b>: el puntero normal, una <b>Mano</b> o un <b>Bloque</b>. Con el cursor Bloque, las
fichas desaparecen con un golpe de madera en lugar de una campanilla.</li>
<li><b>Música</b> y <b>Efectos</b>: activan (<b>Sí</b>) o desactivan (<b>No</b>) la música de fondo y
los efectos de sonido.</li>
<li><b>Aplicar</b> usa el color de fondo y el número de colores (y empieza una partida nueva);
<b>Aceptar</b> y <b>Cancelar</b> cierran la ventana. La música, el sonido, el cursor y <b>Nada</b>
actúan en cuanto los pulsa.</li>
</ul>
</div>

<h2>Menús</h2>
<div class="card">
<table>
<tr><td><b>Nueva partida &gt; Vuz Ezer</b></td>
<td>reparte un tablero nuevo (la partida en curso se descarta)</td></tr>
<tr><td><b>Nueva partida &gt; Bloques</b></td><td>cambia al otro juego, Bloques</td></tr>
<tr><td><b>Opciones</b></td><td>las opciones descritas arriba</td></tr>
<tr><td><b>Récords</b></td><td>muestra los 15 mejores resultados</td></tr>
<tr><td><b>Ayuda &gt; Cómo se juega</b></td><td>esta página</td></tr>
<tr><td><b>Ayuda &gt; Acerca de</b></td><td>la versión del juego</td></tr>
<tr><td><b>Salir</b></td><td>cierra el juego</td></tr>
</table>
<p>El botón <b>Nueva</b> junto al tablero también reparte un tablero nuevo.</p>
</div>

<h2>Teclas</h2>
<div class="card">
<table class="keys">
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd> <kbd>&uarr;</kbd> <kbd>&darr;</kbd></td>
<td>mueven el cursor del teclado por el tablero</td></tr>
<tr><td><kbd>Espacio</kbd> o <kbd>Intro</kbd></td><td>pulsan la ficha que está bajo el cursor</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>P</kbd></td><td>el menú Nueva partida</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>O</kbd></td><td>Opciones</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>R</kbd></td><td>la lista de récords</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>A</kbd>, luego <kbd>C</kbd> o <kbd>A</kbd></td>
<td>esta página, o la ventana Acerca de</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>S</kbd></td><td>cierra el juego</td></tr>
</table>
</div>

<h2>Empezar y cambiar de juego</h2>
<div class="card">
<p>Prismvale se abre con un pequeño lanzador: elija <b>Vuz Ezer</b> (o simplemente pulse
<kbd>Intro</kbd>), <b>Bloques</b>, <b>Info</b> o <b>Salir</b>. Cambiar a Bloques desde el menú descarta
la partida en curso sin preguntar y sin entrada en los récords; sus opciones, como el número de
colores, se quedan como las dejó. Al cerrar la ventana termina el programa.</p>
</div>

<div class="card tip"><b>Consejo:</b> no se lance a por cada pareja que vea. Retire antes pequeños
grupos de otros colores para que se junten grupos grandes de un mismo color, y llévese luego esos
grupos de un solo clic.</div>
""")

BLOCKS["de"] = ("Blöcke", "Prismvale: Bringen Sie drei Farben auf der Spiellinie zusammen", """
<h2>Das Ziel</h2>
<div class="card">
<p>Das Spielfeld hat 8 Spalten und 15 Zeilen. Seine mittlere Zeile, markiert durch den Pfeil neben dem
Feld, ist die <b>Spiellinie</b>. Über und unter ihr sind Blöcke gestapelt. Bringen Sie drei oder mehr
Blöcke einer Farbe auf der Spiellinie nebeneinander, um sie zu entfernen, und halten Sie das Feld so
lange wie möglich frei.</p>
</div>

<h2>Tasten</h2>
<div class="card">
<table class="keys">
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd></td><td>bewegen die Auswahl (den roten Rahmen) entlang
der Spiellinie</td></tr>
<tr><td><kbd>&uarr;</kbd></td><td>schiebt die gewählte Spalte um eine Zeile nach oben: Der Block direkt
unter der Spiellinie rückt auf sie, und der Block der Spiellinie kommt auf den Stapel darüber. Das geht
nur, wenn das oberste Feld der Spalte frei ist und direkt unter der Spiellinie ein Block liegt.</td></tr>
<tr><td><kbd>&darr;</kbd></td><td>schiebt die gewählte Spalte um eine Zeile nach unten, spiegelbildlich.
Das unterste Feld der Spalte muss frei sein, und direkt über der Spiellinie muss ein Block liegen.</td></tr>
<tr><td><kbd>Leertaste</kbd></td><td>dreht die ganze Spiellinie um ein Feld nach rechts; der Block am
rechten Ende kommt links wieder herein.</td></tr>
</table>
</div>

<h2>Reihen und Punkte</h2>
<div class="card">
<p>Drei oder mehr Blöcke einer Farbe nebeneinander auf der Spiellinie bilden eine Reihe. Jede Dreiergruppe
darin bringt <span class="score">15 Punkte</span>:</p>
<table class="nums">
<tr><th>Nebeneinander</th><td>3</td><td>4</td><td>5</td><td>6</td><td>7</td><td>8</td></tr>
<tr><th>Punkte</th><td>15</td><td>30</td><td>45</td><td>60</td><td>75</td><td>90</td></tr>
</table>
<p>Einen Augenblick später (0,3 Sekunden) verschwindet die Reihe. Die Blöcke über jedem entfernten Block
rutschen eine Zeile nach, und leere Felder der Spiellinie füllen sich mit neuen Blöcken (nie mit roten).
Entsteht dadurch eine neue Reihe, wird auch sie gewertet und entfernt, und so fort: Ketten lohnen sich.
Solange eine Reihe auf ihr Verschwinden wartet, tun die Tasten nichts.</p>
</div>

<h2>Wachstum</h2>
<div class="card">
<p>Sobald Sie Ihre erste Reihe entfernt haben, wachsen neue Blöcke an die äußeren Enden der Stapel: über
der Spiellinie nach oben, unter ihr nach unten. Je höher Ihre Punktzahl, desto schneller wachsen sie
(bei jedem Versuch wird ein freies Feld gewählt, und dort wächst ein Block, wenn es an das Ende eines
Stapels grenzt):</p>
<table class="nums">
<tr><th>Punkte über</th><td>Start</td><td>500</td><td>1000</td><td>1500</td><td>2000</td>
<td>2500</td><td>3000</td><td>3500</td><td>4000</td></tr>
<tr><th>Sekunden je Versuch</th><td>0,35</td><td>0,30</td><td>0,25</td><td>0,20</td>
<td>0,15</td><td>0,10</td><td>0,09</td><td>0,07</td><td>0,05</td></tr>
</table>
<p>Vor Ihrer ersten Reihe wächst nichts: Planen Sie die Eröffnung in Ruhe.</p>
</div>

<h2>Das Ende eines Spiels</h2>
<div class="card">
<p>Ist das Feld voll (höchstens noch ein Feld frei), ist das Spiel vorbei. Gehört Ihr Ergebnis zu den
15 besten, werden Sie nach Ihrem Namen gefragt, und die Bestenliste erscheint; danach fragt das Spiel,
ob Sie noch einmal spielen möchten. Die Punktzahl reicht bis höchstens 32760.</p>
</div>

<h2>Die Farben</h2>
<div class="card">
<p>Jede Farbe trägt ihr eigenes Zeichen, so dass sich alle sieben auch allein an der Form unterscheiden
lassen.</p>
%s
</div>

<h2>Optionen</h2>
<div class="card">
<p><b>Optionen</b> in der Menüleiste öffnet eine kleine Tafel neben dem Spielfeld; das Spiel läuft weiter,
solange sie offen ist.</p>
<ul>
<li><b>Effekte</b> Ein / Aus: die Klangeffekte, sofort.</li>
<li><b>Musik</b> Ein / Aus, dann <b>OK</b>: OK startet die Musik von vorn oder hält sie an, wenn sie
ausgeschaltet ist.</li>
<li><b>Abbrechen</b> schließt die Tafel nur.</li>
</ul>
</div>

<h2>Menüs</h2>
<div class="card">
<table>
<tr><td><b>Neues Spiel &gt; Blöcke</b></td>
<td>beginnt ein neues Spiel Blöcke (das laufende wird verworfen)</td></tr>
<tr><td><b>Neues Spiel &gt; Vuz Ezer</b></td><td>wechselt zum anderen Spiel, Vuz Ezer</td></tr>
<tr><td><b>Optionen</b></td><td>die Optionstafel</td></tr>
<tr><td><b>Hilfe &gt; Anleitung</b></td><td>diese Seite</td></tr>
<tr><td><b>Hilfe &gt; Über Prismvale</b></td><td>die Version des Spiels</td></tr>
<tr><td><b>Beenden</b></td><td>beendet das Spiel</td></tr>
</table>
<p>Mit der Tastatur: <kbd>Alt</kbd>+<kbd>N</kbd> öffnet Neues Spiel, <kbd>Alt</kbd>+<kbd>H</kbd>
und dann <kbd>B</kbd> das Fenster Über Prismvale, und <kbd>Alt</kbd>+<kbd>E</kbd> beendet. Ein Wechsel
zu Vuz Ezer verwirft das laufende Spiel Blöcke ohne Rückfrage und ohne Eintrag in die Bestenliste, und
wer das Fenster schließt, beendet das Programm.</p>
</div>

<div class="card tip"><b>Tipp:</b> Schon das Startfeld kann drei Gleiche auf der Spiellinie haben. Sie
werden gewertet, sobald Sie zum ersten Mal <kbd>&uarr;</kbd>, <kbd>&darr;</kbd> oder
<kbd>Leertaste</kbd> drücken.</div>
""")

BLOCKS["fr"] = ("Blocs", "Prismvale : alignez trois couleurs sur la ligne de jeu", """
<h2>Le but</h2>
<div class="card">
<p>Le plateau compte 8 colonnes et 15 rangées. Sa rangée du milieu, marquée par la flèche à côté du
plateau, est la <b>ligne de jeu</b>. Des blocs sont empilés au-dessus et au-dessous. Alignez trois
blocs ou plus d'une même couleur sur la ligne de jeu pour les retirer, et empêchez le plateau de se
remplir le plus longtemps possible.</p>
</div>

<h2>Touches</h2>
<div class="card">
<table class="keys">
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd></td><td>déplacent le sélecteur (le cadre rouge) le long de
la ligne de jeu</td></tr>
<tr><td><kbd>&uarr;</kbd></td><td>pousse la colonne choisie d'une rangée vers le haut&nbsp;: le bloc
juste sous la ligne de jeu y monte, et le bloc de la ligne de jeu rejoint la pile du dessus. Cela ne
marche que si la case du haut de la colonne est libre et qu'un bloc se trouve juste sous la ligne de
jeu.</td></tr>
<tr><td><kbd>&darr;</kbd></td><td>pousse la colonne choisie d'une rangée vers le bas, en miroir. La case
du bas de la colonne doit être libre et un bloc doit se trouver juste au-dessus de la ligne de
jeu.</td></tr>
<tr><td><kbd>Espace</kbd></td><td>fait tourner toute la ligne de jeu d'une case vers la droite&nbsp;; le
bloc de l'extrémité droite revient à gauche.</td></tr>
</table>
</div>

<h2>Lignes et score</h2>
<div class="card">
<p>Trois blocs ou plus d'une même couleur côte à côte sur la ligne de jeu forment une ligne. Chaque
série de trois qu'elle contient rapporte <span class="score">15 points</span>&nbsp;:</p>
<table class="nums">
<tr><th>Alignés</th><td>3</td><td>4</td><td>5</td><td>6</td><td>7</td><td>8</td></tr>
<tr><th>Points</th><td>15</td><td>30</td><td>45</td><td>60</td><td>75</td><td>90</td></tr>
</table>
<p>Un instant plus tard (0,3 seconde), la ligne disparaît. Les blocs au-dessus de chaque bloc retiré
descendent d'une rangée, et les cases vides de la ligne de jeu se remplissent de nouveaux blocs (jamais
rouges). Si une nouvelle ligne se forme ainsi, elle est comptée et retirée à son tour, et ainsi de
suite&nbsp;: les enchaînements paient. Tant qu'une ligne attend de disparaître, les touches ne font
rien.</p>
</div>

<h2>La pousse</h2>
<div class="card">
<p>Dès que vous avez retiré votre première ligne, de nouveaux blocs poussent aux extrémités des
piles&nbsp;: vers le haut au-dessus de la ligne de jeu, vers le bas au-dessous. Plus votre score est
élevé, plus ils poussent vite (à chaque essai une case libre est tirée au sort, et un bloc y pousse si
elle touche le bout d'une pile)&nbsp;:</p>
<table class="nums">
<tr><th>Score au-delà de</th><td>début</td><td>500</td><td>1000</td><td>1500</td><td>2000</td>
<td>2500</td><td>3000</td><td>3500</td><td>4000</td></tr>
<tr><th>Secondes par essai</th><td>0,35</td><td>0,30</td><td>0,25</td><td>0,20</td>
<td>0,15</td><td>0,10</td><td>0,09</td><td>0,07</td><td>0,05</td></tr>
</table>
<p>Rien ne pousse avant votre première ligne&nbsp;: prenez le temps de préparer l'ouverture.</p>
</div>

<h2>La fin de la partie</h2>
<div class="card">
<p>Quand le plateau est plein (il reste au plus une case libre), la partie est finie. Si votre score
fait partie des 15 meilleurs, le jeu vous demande votre nom et affiche les meilleurs scores&nbsp;; il
vous demande ensuite si vous voulez rejouer. Le score monte au plus à 32760.</p>
</div>

<h2>Les couleurs</h2>
<div class="card">
<p>Chaque couleur porte son propre symbole&nbsp;: on distingue les sept rien qu'à leur forme.</p>
%s
</div>

<h2>Options</h2>
<div class="card">
<p><b>Options</b> dans la barre de menus ouvre un petit panneau à côté du plateau&nbsp;; la partie
continue pendant qu'il est ouvert.</p>
<ul>
<li><b>Effets</b> Oui / Non&nbsp;: les effets sonores, aussitôt.</li>
<li><b>Musique</b> Oui / Non, puis <b>OK</b>&nbsp;: OK relance la musique depuis le début, ou l'arrête
si elle est coupée.</li>
<li><b>Annuler</b> ferme simplement le panneau.</li>
</ul>
</div>

<h2>Menus</h2>
<div class="card">
<table>
<tr><td><b>Nouvelle partie &gt; Blocs</b></td>
<td>commence une nouvelle partie de Blocs (celle en cours est abandonnée)</td></tr>
<tr><td><b>Nouvelle partie &gt; Vuz Ezer</b></td><td>passe à l'autre jeu, Vuz Ezer</td></tr>
<tr><td><b>Options</b></td><td>le panneau d'options</td></tr>
<tr><td><b>Aide &gt; Comment jouer&nbsp;?</b></td><td>cette page</td></tr>
<tr><td><b>Aide &gt; À propos</b></td><td>la version du jeu</td></tr>
<tr><td><b>Quitter</b></td><td>quitte le jeu</td></tr>
</table>
<p>Au clavier&nbsp;: <kbd>Alt</kbd>+<kbd>N</kbd> ouvre Nouvelle partie, <kbd>Alt</kbd>+<kbd>A</kbd>
puis <kbd>P</kbd> la fenêtre À propos, et <kbd>Alt</kbd>+<kbd>Q</kbd> quitte. Passer à Vuz Ezer
abandonne la partie de Blocs en cours sans rien demander et sans entrée dans les meilleurs scores, et
fermer la fenêtre termine le programme.</p>
</div>

<div class="card tip"><b>Astuce&nbsp;:</b> le plateau de départ peut déjà aligner trois blocs identiques
sur la ligne de jeu. Ils sont comptés dès que vous appuyez pour la première fois sur
<kbd>&uarr;</kbd>, <kbd>&darr;</kbd> ou <kbd>Espace</kbd>.</div>
""")

BLOCKS["es"] = ("Bloques", "Prismvale: junte tres colores en la línea de juego", """
<h2>El objetivo</h2>
<div class="card">
<p>El tablero tiene 8 columnas y 15 filas. Su fila central, marcada por la flecha junto al tablero, es
la <b>línea de juego</b>. Por encima y por debajo de ella se apilan bloques. Junte tres o más bloques
de un color en la línea de juego para retirarlos, y evite que el tablero se llene durante el mayor
tiempo posible.</p>
</div>

<h2>Teclas</h2>
<div class="card">
<table class="keys">
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd></td><td>mueven el selector (el marco rojo) a lo largo de la
línea de juego</td></tr>
<tr><td><kbd>&uarr;</kbd></td><td>empuja la columna elegida una fila hacia arriba: el bloque justo
debajo de la línea de juego sube a ella, y el bloque de la línea de juego pasa a la pila de arriba. Solo
funciona si la casilla superior de la columna está libre y hay un bloque justo debajo de la línea de
juego.</td></tr>
<tr><td><kbd>&darr;</kbd></td><td>empuja la columna elegida una fila hacia abajo, como en un espejo. La
casilla inferior de la columna debe estar libre y debe haber un bloque justo encima de la línea de
juego.</td></tr>
<tr><td><kbd>Espacio</kbd></td><td>gira toda la línea de juego una casilla a la derecha; el bloque del
extremo derecho vuelve a entrar por la izquierda.</td></tr>
</table>
</div>

<h2>Líneas y puntuación</h2>
<div class="card">
<p>Tres o más bloques de un color, juntos en la línea de juego, forman una línea. Cada serie de tres
dentro de ella vale <span class="score">15 puntos</span>:</p>
<table class="nums">
<tr><th>Seguidos</th><td>3</td><td>4</td><td>5</td><td>6</td><td>7</td><td>8</td></tr>
<tr><th>Puntos</th><td>15</td><td>30</td><td>45</td><td>60</td><td>75</td><td>90</td></tr>
</table>
<p>Un momento después (0,3 segundos) la línea desaparece. Los bloques que hay sobre cada bloque
retirado bajan una fila, y las casillas vacías de la línea de juego se llenan con bloques nuevos (nunca
rojos). Si así se forma una línea nueva, también puntúa y se retira, y así sucesivamente: las cadenas
compensan. Mientras una línea espera a desaparecer, las teclas no hacen nada.</p>
</div>

<h2>Crecimiento</h2>
<div class="card">
<p>En cuanto retira su primera línea, empiezan a crecer bloques nuevos en los extremos exteriores de las
pilas: hacia arriba sobre la línea de juego y hacia abajo bajo ella. Cuanto más alta es su puntuación,
más deprisa crecen (en cada intento se elige una casilla libre, y allí crece un bloque si toca el
extremo de una pila):</p>
<table class="nums">
<tr><th>Puntos por encima de</th><td>inicio</td><td>500</td><td>1000</td><td>1500</td><td>2000</td>
<td>2500</td><td>3000</td><td>3500</td><td>4000</td></tr>
<tr><th>Segundos por intento</th><td>0,35</td><td>0,30</td><td>0,25</td><td>0,20</td>
<td>0,15</td><td>0,10</td><td>0,09</td><td>0,07</td><td>0,05</td></tr>
</table>
<p>Nada crece antes de su primera línea, así que tómese su tiempo para planear la apertura.</p>
</div>

<h2>El final de la partida</h2>
<div class="card">
<p>Cuando el tablero está lleno (queda como mucho una casilla libre), la partida termina. Si su
puntuación está entre las 15 mejores, el juego le pide su nombre y muestra la lista de récords; después
le pregunta si quiere volver a jugar. La puntuación llega como máximo a 32760.</p>
</div>

<h2>Los colores</h2>
<div class="card">
<p>Cada color lleva su propia marca, así que los siete se distinguen solo por la forma.</p>
%s
</div>

<h2>Opciones</h2>
<div class="card">
<p><b>Opciones</b> en la barra de menús abre un pequeño panel junto al tablero; la partida sigue
mientras está abierto.</p>
<ul>
<li><b>Efectos</b> Sí / No: los efectos de sonido, al instante.</li>
<li><b>Música</b> Sí / No, y luego <b>Aceptar</b>: Aceptar vuelve a empezar la música desde el
principio, o la detiene si está desactivada.</li>
<li><b>Cancelar</b> solo cierra el panel.</li>
</ul>
</div>

<h2>Menús</h2>
<div class="card">
<table>
<tr><td><b>Nueva partida &gt; Bloques</b></td>
<td>empieza una partida nueva de Bloques (la actual se descarta)</td></tr>
<tr><td><b>Nueva partida &gt; Vuz Ezer</b></td><td>cambia al otro juego, Vuz Ezer</td></tr>
<tr><td><b>Opciones</b></td><td>el panel de opciones</td></tr>
<tr><td><b>Ayuda &gt; ¿Cómo se juega?</b></td><td>esta página</td></tr>
<tr><td><b>Ayuda &gt; Acerca de</b></td><td>la versión del juego</td></tr>
<tr><td><b>Salir</b></td><td>cierra el juego</td></tr>
</table>
<p>Con el teclado: <kbd>Alt</kbd>+<kbd>N</kbd> abre Nueva partida, <kbd>Alt</kbd>+<kbd>A</kbd> y luego
<kbd>A</kbd> la ventana Acerca de, y <kbd>Alt</kbd>+<kbd>S</kbd> sale. Cambiar a Vuz Ezer descarta la
partida de Bloques en curso sin preguntar y sin entrada en los récords, y cerrar la ventana termina el
programa.</p>
</div>

<div class="card tip"><b>Consejo:</b> el tablero inicial puede tener ya tres iguales en la línea de
juego. Puntúan en cuanto pulse por primera vez <kbd>&uarr;</kbd>, <kbd>&darr;</kbd> o
<kbd>Espacio</kbd>.</div>
""")


def with_common_parts(body, lang, after_keys, new_game, end_sentence, extra_keys=""):
    """`body` with the keys every window shares after the row `after_keys`, and the note on names
    after `end_sentence`."""
    assert body.count(after_keys) == 1 and body.count(end_sentence) == 1, (lang, after_keys, end_sentence)
    body = body.replace(after_keys, after_keys + "\n" + extra_keys + SHORTCUTS[lang] % new_game)
    return body.replace(end_sentence, end_sentence + " " + NAME_NOTE[lang])


# The pause of Blocks, a row of its keys.
PAUSE_KEYS = {
    "de": """<tr><td><kbd>P</kbd> oder <kbd>Pause</kbd></td><td>hält das Spiel an und lässt es weiterlaufen. Es
hält auch von selbst an, wenn Sie das Fenster verkleinern oder zu einem anderen Programm wechseln (nicht
bei seinen eigenen Fenstern); dann zeigt das Feld nur „Pause — P drücken“, nichts wächst, keine Taste
bewegt etwas und die Musik pausiert. <kbd>P</kbd> oder ein Klick aufs Feld setzt es fort.</td></tr>""",
    "fr": """<tr><td><kbd>P</kbd> ou <kbd>Pause</kbd></td><td>met le jeu en pause et le relance. Il se met
aussi en pause tout seul quand vous réduisez sa fenêtre ou passez à un autre programme (pas pour ses
propres fenêtres)&nbsp;; le plateau n'affiche alors que «&nbsp;Pause — appuyez sur P&nbsp;», rien ne
pousse, aucune touche ne bouge rien et la musique s'arrête. <kbd>P</kbd> ou un clic sur le plateau le
relance.</td></tr>""",
    "es": """<tr><td><kbd>P</kbd> o <kbd>Pausa</kbd></td><td>pausa el juego y lo reanuda. También se pausa
solo cuando minimiza su ventana o pasa a otro programa (no con sus propias ventanas); el tablero muestra
entonces solo «En pausa — pulse P», nada crece, ninguna tecla mueve nada y la música se detiene.
<kbd>P</kbd> o un clic en el tablero lo reanuda.</td></tr>""",
}

# The last key row of the board and the sentence on playing again, in each page.
RIDE_ANCHORS = {
    "de": ("<td>klickt den Stein unter der Marke an</td></tr>", "ob Sie noch einmal spielen möchten."),
    "fr": ("<td>cliquent sur la pièce sous le curseur</td></tr>", "si vous voulez rejouer."),
    "es": ("<td>pulsan la ficha que está bajo el cursor</td></tr>", "si quiere\nvolver a jugar."),
}
BLOCKS_ANCHORS = {
    "de": ("rechten Ende kommt links wieder herein.</td></tr>", "Die Punktzahl reicht bis höchstens 32760."),
    "fr": ("bloc de l'extrémité droite revient à gauche.</td></tr>", "Le score monte au plus à 32760."),
    "es": ("extremo derecho vuelve a entrar por la izquierda.</td></tr>",
           "La puntuación llega como máximo a 32760."),
}


def pages():
    """Every translated page, by file name."""
    files = {}
    for lang in LANGUAGES:
        title, subtitle, body = RIDE[lang]
        body = with_common_parts(body, lang, RIDE_ANCHORS[lang][0], NEW_GAME[lang][0], RIDE_ANCHORS[lang][1],
                                 UNDO_KEYS[lang] + "\n")
        files["prismval.%s.htm" % lang] = help_page(title, subtitle, body % colour_table(RIDE_TILES, 34, lang),
                                                    lang)
        title, subtitle, body = BLOCKS[lang]
        body = with_common_parts(body, lang, BLOCKS_ANCHORS[lang][0], NEW_GAME[lang][1], BLOCKS_ANCHORS[lang][1],
                                 PAUSE_KEYS[lang] + "\n")
        files["prismvalb.%s.htm" % lang] = help_page(title, subtitle, body % colour_table(BLOCK_TILES, 50, lang),
                                                     lang)
    return files
