<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura del flusso</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossibile leggere il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossibile scrivere il file «%1». %2</translation>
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
        <translation>&amp;Guarda</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Chiudi senza salvare</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>Le impostazioni non possono essere salvate lì. Chiudi senza salvarle, oppure scegli Annulla per lasciare aperto il gioco e chiudilo di nuovo quando la cartella accetterà il file.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 è già assegnato a «%2».</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Questo tasto non può essere salvato nel file delle opzioni; scegline un altro.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>«%1» richiede un tasto: assegnane un altro prima di cancellare questo.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Caduta rapida</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Termina partita</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Migliori giocatori</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Croce su</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Croce giù</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Croce sinistra</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Croce destra</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Tasti originali</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>Il gioco ripete da sé uno spostamento tenuto premuto</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Altro tasto</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Pulsante del gamepad</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> spostamenti al secondo</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Ritardo:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Sinistra e destra tenute premute</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Invio o Spazio su un tasto attende il nuovo tasto (Esc mantiene il vecchio); Canc lo cancella.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Comandi…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>Le opzioni sono in uso ma non è stato possibile salvarle: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Premi un tasto…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Premi F2 per iniziare</lengthvariant>
            <lengthvariant>F2 per iniziare</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>In pausa</lengthvariant>
            <lengthvariant>Pausa</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Prossimo pezzo:</lengthvariant>
            <lengthvariant>Prossimo:</lengthvariant>
            <lengthvariant>Dopo:</lengthvariant>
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
        <translation>Se&amp;gni delle forme</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>&amp;Ombra di atterraggio</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Errore. Riavvia il gioco...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Inserisci il tuo nome (7 caratteri):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>Impossibile salvare i migliori punteggi in %1: %2<byte value="xd"/>
Il tuo punteggio è conservato; il gioco riproverà con il prossimo punteggio e alla chiusura.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>Impossibile salvare i migliori punteggi in %1: %2<byte value="xd"/>
I punteggi non salvati in precedenza sono andati persi.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>I 10 migliori giocatori:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Sorgenti, note e aggiornamenti: il repository del gioco</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Realizzato dal team di Dravex Brikon, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nfo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>&amp;Termina partita</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>&amp;Migliori giocatori</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Velocità</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Dimensione dei blocchi</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Colori dei pezzi</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Pezzi con &amp;sfumatura</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>Blocchi con &amp;bordo</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>&amp;Evidenzia il percorso del pezzo</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>Colori di s&amp;fondo</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Riproduci suoni</translation>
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
        <translation>&amp;Più brillanti</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>&amp;Brillanti</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Scuri</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>Completamente &amp;casuali</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Nero</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Bordeaux</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>Blu &amp;marino</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>non verificato: nessun replay</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>non verificato: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificato</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>è il replay di un’altra voce</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>&amp;Guarda l&apos;ultima partita</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>&amp;Salva l&apos;ultima partita come...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Nessuna partita è ancora terminata.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Salva l&apos;ultima partita</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Replay (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>Impossibile salvare l&apos;ultima partita in %1.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>Guarda o un doppio clic riproduce il replay della voce</translation>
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
        <translation>Giocatore</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>Il file delle opzioni è troppo grande per essere letto; il gioco usa le opzioni predefinite.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>Non è stato possibile leggere la riga %1 del file delle opzioni; il gioco usa il valore predefinito di ciò che impostava.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>Il file delle opzioni assegna un tasto a due comandi o lascia un comando senza tasto; lì valgono i tasti originali.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Non è stato possibile aprire il file delle opzioni (%1); il gioco usa le opzioni predefinite.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>Non è stato possibile scrivere le opzioni in «%1».</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - replay</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>finisce qui: il replay contiene una mossa che il gioco non accetta</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>finito</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Spazio mette in pausa, 1 2 4 8 cambiano la velocità, Esc chiude</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S mostra o nasconde l&apos;ombra di atterraggio, M i segni delle forme</translation>
    </message>
</context>
</TS>
