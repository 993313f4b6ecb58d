<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura en el flujo</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>La configuración no se puede guardar ahí. Cierra sin guardarla, o pulsa Cancelar para dejar el juego abierto y ciérralo de nuevo cuando la carpeta acepte el archivo.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 ya está asignada a «%2».</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Esa tecla no se puede guardar en el archivo de opciones; elija otra.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>«%1» necesita una tecla: asigne otra antes de borrar esta.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Caída rápida</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Terminar partida</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Mejores jugadores</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Cruceta abajo</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Cruceta izquierda</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Cruceta derecha</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Teclas originales</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>El juego repite por sí mismo un movimiento mantenido</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Otra tecla</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Botón del mando</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> movimientos por segundo</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Retardo:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Izquierda y derecha mantenidas</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Intro o Espacio sobre una tecla espera la nueva (Escape conserva la anterior); Supr la borra.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Controles…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>Las opciones se aplican, pero no se pudieron guardar: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Pulse una tecla…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Pulsa F2 para empezar</lengthvariant>
            <lengthvariant>F2 para empezar</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>En pausa</lengthvariant>
            <lengthvariant>Pausa</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Siguiente pieza:</lengthvariant>
            <lengthvariant>Siguiente:</lengthvariant>
            <lengthvariant>Sig.:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The score line: %1 is the label (&quot;Score&quot;), %2 the score.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TDrawingAidsMenu</name>
    <message>
        <source>Shape &amp;marks</source>
        <translation>M&amp;arcas de las piezas</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>S&amp;ombra de caída</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Error. Reinicia el juego...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Escribe tu nombre (7 caracteres):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>No se pudieron guardar las mejores puntuaciones en %1: %2<byte value="xd"/>
Tu puntuación se conserva; el juego lo volverá a intentar con la próxima puntuación y al cerrarse.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>No se pudieron guardar las mejores puntuaciones en %1: %2<byte value="xd"/>
Se han perdido las puntuaciones que no se habían guardado.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>Los 10 mejores jugadores:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Código, notas y actualizaciones: el repositorio del juego</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Hecho por el equipo de Dravex Brikon, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>&amp;Terminar partida</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>&amp;Mejores jugadores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Tamaño de bloque</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Colores de las piezas</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Piezas con &amp;degradado</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>Bloques con &amp;marco</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>&amp;Resaltar el recorrido de la pieza</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>Colores de &amp;fondo</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Reproducir &amp;sonidos</translation>
    </message>
    <message>
        <source>0.1</source>
        <extracomment>Seconds per row, in the Speed submenu.</extracomment>
        <translation>0,1</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0,25</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0,5</translation>
    </message>
    <message>
        <source>0.75</source>
        <translation>0,75</translation>
    </message>
    <message>
        <source>B&amp;righter</source>
        <extracomment>The colours of new shapes.</extracomment>
        <translation>&amp;Más brillantes</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>&amp;Brillantes</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuros</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>Totalmente &amp;aleatorios</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Negro</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Granate</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>&amp;Azul marino</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>sin verificar: no hay repetición</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>sin verificar: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificada</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>la repetición es de otra entrada</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>&amp;Ver la última partida</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>&amp;Guardar la última partida como...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Todavía no ha terminado ninguna partida.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Guardar la última partida</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Repeticiones (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>No se pudo guardar la última partida en %1.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>Ver o un doble clic reproduce la repetición de la entrada</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>windows-1252</source>
        <extracomment>Never shown: the Windows ANSI code page of this language, as names are stored in the score file: windows-1250 (Czech, Polish), windows-1251 (Russian, Ukrainian), windows-1254 (Turkish), windows-31j (Japanese), windows-936 (Chinese), windows-1252 (the others).</extracomment>
        <translation>windows-1252</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>The name the query proposes after a good game; at most 7 letters (fewer in Chinese and Japanese), or the game proposes &quot;Player&quot;.</extracomment>
        <translation>Jugador</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>El archivo de opciones es demasiado grande para leerlo; el juego usa las opciones predeterminadas.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>No se pudo leer la línea %1 del archivo de opciones; el juego usa el valor predeterminado de lo que fijaba.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>El archivo de opciones asigna una tecla a dos órdenes o deja una orden sin tecla; allí rigen las teclas originales.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>No se pudo abrir el archivo de opciones (%1); el juego usa las opciones predeterminadas.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>No se pudieron escribir las opciones en «%1».</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - repetición</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>termina aquí: la repetición contiene un movimiento que el juego no acepta</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Espacio pausa, 1 2 4 8 cambian la velocidad, Esc termina</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S muestra u oculta la sombra de caída, M las marcas de las piezas</translation>
    </message>
</context>
</TS>
