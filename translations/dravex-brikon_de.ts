<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht geschrieben werden. %2</translation>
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
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>Die Einstellungen können dort nicht gespeichert werden. Schließen Sie ohne zu speichern, oder wählen Sie Abbrechen, um das Spiel offen zu lassen, und schließen Sie es erneut, sobald der Ordner die Datei annimmt.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 ist bereits mit „%2“ belegt.</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Diese Taste lässt sich nicht in der Optionsdatei speichern; wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>„%1“ braucht eine Taste: Belegen Sie erst eine andere, bevor Sie diese löschen.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Schnell fallen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Spiel abbrechen</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Top 10 Spieler</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Steuerkreuz oben</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Steuerkreuz unten</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Steuerkreuz links</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Ursprüngliche Tasten</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>Das Spiel wiederholt eine gehaltene Bewegung selbst</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Weitere Taste</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Gamepad-Taste</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> Bewegungen pro Sekunde</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Verzögerung:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Gehaltenes Links und Rechts</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Eingabe oder Leertaste auf einer Taste wartet auf die neue Taste (Escape behält die alte); Entf löscht sie.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Steuerung …</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>Die Optionen gelten, konnten aber nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Taste drücken …</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Zum Starten F2 drücken</lengthvariant>
            <lengthvariant>Start mit F2</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Nächste Form:</lengthvariant>
            <lengthvariant>Nächste:</lengthvariant>
            <lengthvariant>Folgt:</lengthvariant>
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
        <translation>Form&amp;zeichen</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>Lande&amp;schatten</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Fehler. Bitte neu starten...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Dein Name (bis zu 7 Zeichen):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>Die Bestenliste konnte nicht in %1 gespeichert werden: %2<byte value="xd"/>
Dein Eintrag bleibt erhalten; das Spiel versucht es beim nächsten Eintrag und beim Beenden erneut.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>Die Bestenliste konnte nicht in %1 gespeichert werden: %2<byte value="xd"/>
Die zuvor nicht gespeicherten Einträge gehen verloren.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>Die 10 besten Spieler:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Quelltext, Hinweise und Updates: das eigene Repository des Spiels</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Vom Dravex-Brikon-Team, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>Spiel &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>&amp;Top 10 Spieler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Blockgröße</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Farben der Formen</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Formen mit Farb&amp;verlauf</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>Blöcke mit &amp;Rahmen</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>Weg der Form &amp;hervorheben</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>Hintergr&amp;undfarben</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Töne abspielen</translation>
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
        <translation>&amp;Heller</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>H&amp;ell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>&amp;Völlig zufällig</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Schwarz</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Weinrot</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>&amp;Marineblau</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>unbestätigt: keine Aufzeichnung</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>unbestätigt: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>die Aufzeichnung gehört zu einem anderen Eintrag</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>&amp;Letztes Spiel ansehen</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>Letztes Spiel &amp;speichern unter...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Es wurde noch kein Spiel beendet.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Letztes Spiel speichern</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Aufzeichnungen (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>Das letzte Spiel konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>Ansehen oder ein Doppelklick spielt die Aufzeichnung des Eintrags ab</translation>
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
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>Die Optionsdatei ist zu groß zum Lesen; das Spiel verwendet die Standardoptionen.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>Zeile %1 der Optionsdatei war nicht lesbar; das Spiel verwendet dafür den Standardwert.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>Die Optionsdatei belegt eine Taste doppelt oder lässt einen Befehl ohne Taste; dort gelten die ursprünglichen Tasten.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Die Optionsdatei ließ sich nicht öffnen (%1); das Spiel verwendet die Standardoptionen.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>Die Optionen konnten nicht nach „%1“ geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - Aufzeichnung</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>endet hier: die Aufzeichnung enthält einen Zug, den das Spiel nicht annimmt</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Leertaste hält an, 1 2 4 8 wählen das Tempo, Esc beendet</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S zeigt oder verbirgt den Landeschatten, M die Formzeichen</translation>
    </message>
</context>
</TS>
