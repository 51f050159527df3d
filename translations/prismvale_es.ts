<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Form1</name>
    <message>
        <source>New &amp;Game</source>
        <translation>Nueva &amp;partida</translation>
    </message>
    <message>
        <source>Vuz Ezer</source>
        <translation>Vuz Ezer</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>H&amp;ighscore</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Ho&amp;w</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Score :</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>¡Victoria!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Take back the last move (Ctrl+Z)</source>
        <translation>Deshacer la última jugada (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About Prismvale 1.2</source>
        <translation>Acerca de Prismvale 1.2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>
Although this software is tested throughly there still might be some bugs

caused by using this software.</source>
        <translation>
Aunque este programa se ha probado a fondo, aún puede contener errores

que aparezcan al usarlo.</translation>
    </message>
    <message>
        <source>About Prismvale</source>
        <translation>Acerca de Prismvale</translation>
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
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Vuz Ezer</source>
        <translation>Vuz Ezer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>How?</source>
        <translation>¿Cómo se juega?</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Prismvale &apos;BLOCKS&apos;</source>
        <translation>Prismvale &apos;BLOQUES&apos;</translation>
    </message>
    <message>
        <source>Score :</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>  Playline</source>
        <translation>  Línea</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>No</translation>
    </message>
    <message>
        <source>SoundFX</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Playline</source>
        <translation>Línea de juego</translation>
    </message>
    <message>
        <source>Paused — press P</source>
        <translation>En pausa — pulse P</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Do you want to play again?</source>
        <translation>¿Quiere volver a jugar?</translation>
    </message>
    <message>
        <source>Game Over, Would you like to play again?</source>
        <translation>Fin de la partida. ¿Quiere volver a jugar?</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>Please enter your name for the high-score board.</source>
        <translation>Escriba su nombre para la tabla de récords.</translation>
    </message>
    <message>
        <source>Please enter your name for the High-Score board.</source>
        <translation>Escriba su nombre para la tabla de récords.</translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be created:
%2.</source>
        <translation>No se puede crear la lista de récords «%1»:
%2.</translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be written:
%2.</source>
        <translation>No se puede escribir la lista de récords «%1»:
%2.</translation>
    </message>
    <message>
        <source>The high-score list &quot;%1&quot; cannot be read:
%2.</source>
        <translation>No se puede leer la lista de récords «%1»:
%2.</translation>
    </message>
    <message>
        <source>Your result cannot be saved in the high-score list &quot;%1&quot;:
%2.</source>
        <translation>No se puede guardar su resultado en la lista de récords «%1»:
%2.</translation>
    </message>
    <message>
        <source>The high-score list could not be updated:
%1.</source>
        <translation>No se ha podido actualizar la lista de récords:
%1.</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>there is no folder for it: neither XDG_DATA_HOME nor HOME names one</source>
        <translation>no hay ninguna carpeta para ella: ni XDG_DATA_HOME ni HOME indican una</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» no es una carpeta</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>no se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; cannot be loaded.
Prismvale has to end.</source>
        <translation>No se puede cargar el archivo de imagen «%1».
Prismvale tiene que cerrarse.</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Error inesperado: %1</translation>
    </message>
    <message>
        <source>+%1 · clears the board +5000</source>
        <translation>+%1 · vacía el tablero +5000</translation>
    </message>
    <message>
        <source>another copy of the game is saving a result in it</source>
        <translation>otra copia del juego está guardando un resultado en ella</translation>
    </message>
</context>
<context>
    <name>ScFrmb</name>
    <message>
        <source>Highscore Blocks</source>
        <translation>Récords de Bloques</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
</context>
<context>
    <name>ScoreListAccess</name>
    <message>
        <source>highlighted</source>
        <translation>resaltado</translation>
    </message>
</context>
<context>
    <name>Scoreform</name>
    <message>
        <source>Highscore Vuz Ezer</source>
        <translation>Récords de Vuz Ezer</translation>
    </message>
    <message>
        <source> Close</source>
        <translation> Cerrar</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>ON</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nada</translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Number of Colors</source>
        <translation>Número de colores</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> Aceptar</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>SoundFX</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Colour of the board</source>
        <translation>Color del tablero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>prismvale::blocks::qt::BlocksAccess</name>
    <message>
        <source>black cross</source>
        <translation>cruz negra</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>rombo azul</translation>
    </message>
    <message>
        <source>pink dot</source>
        <translation>punto rosa</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>estrella amarilla</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>cuadrado naranja</translation>
    </message>
    <message>
        <source>green plus</source>
        <translation>signo más verde</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>triángulo rojo</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation>color desconocido</translation>
    </message>
    <message>
        <source>Blocks board</source>
        <translation>Tablero de Bloques</translation>
    </message>
    <message>
        <source>%1, Playline, column %2</source>
        <translation>%1, línea de juego, columna %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>Playline</source>
        <translation>Línea de juego</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>libres: %1</translation>
    </message>
    <message>
        <source>Playline %1</source>
        <translation>Línea de juego %1</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Columna %1, de arriba abajo: %2</translation>
    </message>
    <message>
        <source>Playline, left to right: %1</source>
        <translation>Línea de juego, de izquierda a derecha: %1</translation>
    </message>
    <message>
        <source>Line: +%1, score: %2</source>
        <translation>Línea: +%1, puntos: %2</translation>
    </message>
    <message>
        <source>New game, score: %1</source>
        <translation>Nueva partida, puntos: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
</context>
<context>
    <name>prismvale::ride::qt::RideAccess</name>
    <message>
        <source>white dot</source>
        <translation>punto blanco</translation>
    </message>
    <message>
        <source>black cross</source>
        <translation>cruz negra</translation>
    </message>
    <message>
        <source>brown square</source>
        <translation>cuadrado marrón</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>rombo azul</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>triángulo rojo</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>estrella amarilla</translation>
    </message>
    <message>
        <source>green plus</source>
        <translation>signo más verde</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>anillo morado</translation>
    </message>
    <message>
        <source>blue-green bars</source>
        <translation>barras verde azulado</translation>
    </message>
    <message>
        <source>empty, row %1, column %2</source>
        <translation>vacía, fila %1, columna %2</translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation>color desconocido</translation>
    </message>
    <message>
        <source>alone</source>
        <translation>aislada</translation>
    </message>
    <message>
        <source>group of %1, +%2, clears the board +5000</source>
        <translation>grupo de %1, +%2, vacía el tablero +5000</translation>
    </message>
    <message>
        <source>group of %1, +%2</source>
        <translation>grupo de %1, +%2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, %4</source>
        <translation>%1, fila %2, columna %3, %4</translation>
    </message>
    <message>
        <source>Vuz Ezer board</source>
        <translation>Tablero de Vuz Ezer</translation>
    </message>
    <message>
        <source>Winner, score: %1</source>
        <translation>Victoria, puntos: %1</translation>
    </message>
    <message>
        <source>New game, score: %1</source>
        <translation>Nueva partida, puntos: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Move taken back, score: %1</source>
        <translation>Jugada deshecha, puntos: %1</translation>
    </message>
</context>
</TS>
