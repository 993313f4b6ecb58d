<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan inte skapa filen ”%1”. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fel vid skrivning av dataström</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan inte öppna filen ”%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Kan inte läsa filen ”%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Kan inte skriva till filen ”%1”. %2</translation>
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
        <translation>&amp;Titta</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Stäng utan att spara</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>Inställningarna kan inte sparas där. Stäng utan att spara dem, eller välj Cancel för att låta spelet vara öppet och stäng det igen när mappen tar emot filen.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 används redan för ”%2”.</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Den tangenten kan inte sparas i inställningsfilen; välj en annan.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>”%1” behöver en tangent: tilldela en annan innan du tar bort den här.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Flytta vänster</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Flytta höger</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Vrid</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Snabbt fall</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Avbryt spelet</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Styrkors upp</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Styrkors ned</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Styrkors vänster</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Styrkors höger</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Ursprungliga tangenter</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>Spelet upprepar själv en nedhållen förflyttning</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Annan tangent</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Handkontrollsknapp</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> förflyttningar per sekund</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Fördröjning:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Takt:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Nedhållen vänster och höger</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Enter eller blanksteg på en tangent väntar på den nya tangenten (Escape behåller den gamla); Delete tar bort den.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Kontroller …</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>Alternativen gäller men kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Tryck på en tangent …</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Tryck på F2 för att börja</lengthvariant>
            <lengthvariant>F2 för att börja</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation>Pausat</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spelet är slut!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Nästa form:</lengthvariant>
            <lengthvariant>Nästa:</lengthvariant>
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
        <translation>Formmär&amp;ken</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>Landnings&amp;skugga</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Fel. Starta om spelet...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spelet är slut!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Ange ditt namn (7 tecken):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>Topplistan kunde inte sparas i %1: %2<byte value="xd"/>
Ditt resultat finns kvar; spelet försöker igen vid nästa resultat och när det avslutas.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>Topplistan kunde inte sparas i %1: %2<byte value="xd"/>
Resultat som inte sparats tidigare har gått förlorade.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>Topp 10 spelare:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Källkod, anteckningar och uppdateringar: spelets eget förråd</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Gjort av Dravex Brikon-teamet, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>Av&amp;bryt spelet</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>&amp;Topplista</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Paus</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Hastighet</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Blockstorlek</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Färger på formerna</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Former med &amp;toning</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>Block med &amp;ram</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>&amp;Markera formens väg</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>Bak&amp;grundsfärger</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Spela &amp;ljud</translation>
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
        <translation>&amp;Ljusare</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>L&amp;jusa</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Mörka</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>Helt &amp;slumpmässiga</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Svart</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Vinröd</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grön</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>&amp;Marinblå</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>ej verifierad: ingen repris</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>ej verifierad: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verifierad</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>det är repriset av en annan post</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>T&amp;itta på senaste spelet</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>&amp;Spara senaste spelet som...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Inget spel har avslutats ännu.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Spara senaste spelet</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Repriser (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>Det senaste spelet kunde inte sparas till %1.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>Titta eller ett dubbelklick spelar upp postens repris</translation>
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
        <translation>Spelare</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>Alternativfilen är för stor för att läsas; spelet använder standardalternativen.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>Rad %1 i alternativfilen kunde inte läsas; spelet använder standardvärdet för det den ställde in.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>Alternativfilen ger en tangent till två kommandon eller lämnar ett kommando utan tangent; där gäller de ursprungliga tangenterna.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Alternativfilen kunde inte öppnas (%1); spelet använder standardalternativen.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>Alternativen kunde inte skrivas till ”%1”.</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - repris</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausad</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>slutar här: reprisen innehåller ett drag som spelet inte godtar</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>slut</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Blanksteg pausar, 1 2 4 8 väljer hastighet, Esc avslutar</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S visar eller döljer landningsskuggan, M formmärkena</translation>
    </message>
</context>
</TS>
