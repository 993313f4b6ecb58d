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
        <source>Enter or a double click watches an entry&apos;s replay</source>
        <translation>Invio o un doppio clic riproduce il replay della voce</translation>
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
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 35 pixels at the smallest block size, 67 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Prossimo pezzo:</lengthvariant>
            <lengthvariant>Prossimo:</lengthvariant>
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
        <translation>I&amp;nformazioni</translation>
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
