<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet aanmaken. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fout bij het schrijven van de gegevensstroom</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet lezen. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Kan niet schrijven naar bestand &quot;%1&quot;. %2</translation>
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
        <translation>&amp;Bekijken</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Sluiten zonder opslaan</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>De instellingen kunnen daar niet worden opgeslagen. Sluit zonder ze op te slaan, of kies Annuleren om het spel open te houden en sluit het opnieuw zodra de map het bestand aanneemt.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 is al toegewezen aan ‘%2’.</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Die toets kan niet in het optiebestand worden bewaard; kies een andere.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>‘%1’ heeft een toets nodig: wijs eerst een andere toe voordat u deze wist.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Naar links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Naar rechts</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Snel laten vallen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Spel beëindigen</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Top 10 spelers</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>D-pad omhoog</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>D-pad omlaag</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>D-pad links</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>D-pad rechts</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Oorspronkelijke toetsen</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>Het spel herhaalt een vastgehouden beweging zelf</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Andere toets</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Controllerknop</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> bewegingen per seconde</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Vertraging:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Vastgehouden links en rechts</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Enter of spatie op een toets wacht op de nieuwe toets (Escape houdt de oude); Delete wist hem.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Besturing…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>De opties gelden, maar konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Druk op een toets…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Druk op F2 om te starten</lengthvariant>
            <lengthvariant>F2 om te starten</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Gepauzeerd</lengthvariant>
            <lengthvariant>Pauze</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spel voorbij!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Volgende vorm:</lengthvariant>
            <lengthvariant>Volgende:</lengthvariant>
            <lengthvariant>Dan:</lengthvariant>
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
        <translation>Vorm&amp;tekens</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>&amp;Landingsschaduw</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Fout. Start het spel opnieuw...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spel voorbij!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Voer je naam in (7 tekens):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>De beste scores konden niet worden opgeslagen in %1: %2<byte value="xd"/>
Je score blijft bewaard; het spel probeert het opnieuw bij de volgende score en bij het afsluiten.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>De beste scores konden niet worden opgeslagen in %1: %2<byte value="xd"/>
De scores die nog niet waren opgeslagen, zijn verloren.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>Top 10 spelers:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Broncode, notities en updates: de eigen repository van het spel</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Gemaakt door het Dravex Brikon-team, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>Spel &amp;beëindigen</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>&amp;Top 10 spelers</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Snelheid</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Blokgrootte</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Kleuren van de vormen</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Vormen met kleur&amp;verloop</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>&amp;Omrande blokken</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>Pad van de vorm &amp;markeren</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>&amp;Achtergrondkleuren</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Geluid afspelen</translation>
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
        <translation>&amp;Feller</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>F&amp;el</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Donker</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>Volledig &amp;willekeurig</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Zwart</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Kastanjebruin</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Groen</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>&amp;Marineblauw</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>niet geverifieerd: geen opname</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>niet geverifieerd: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>geverifieerd</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>dit is de herhaling van een andere vermelding</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>Laatste spel bekij&amp;ken</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>Laatste spel &amp;opslaan als...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Er is nog geen spel beëindigd.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Laatste spel opslaan</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Opnames (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>Het laatste spel kon niet worden opgeslagen in %1.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>Bekijken of een dubbelklik speelt de opname van de regel af</translation>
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
        <translation>Speler</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>Het optiebestand is te groot om te lezen; het spel gebruikt de standaardopties.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>Regel %1 van het optiebestand kon niet worden gelezen; het spel gebruikt de standaardwaarde voor wat die instelde.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>Het optiebestand wijst één toets aan twee opdrachten toe of laat een opdracht zonder toets; daar gelden de oorspronkelijke toetsen.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Het optiebestand kon niet worden geopend (%1); het spel gebruikt de standaardopties.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>De opties konden niet naar ‘%1’ worden geschreven.</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - opname</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>gepauzeerd</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>stopt hier: de opname bevat een zet die het spel niet aanneemt</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>afgelopen</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Spatie pauzeert, 1 2 4 8 kiezen de snelheid, Esc stopt</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S toont of verbergt de landingsschaduw, M de vormtekens</translation>
    </message>
</context>
</TS>
