<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze vytvořit. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Chyba zápisu do proudu</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze otevřít. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze přečíst. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Do souboru „%1“ nelze zapisovat. %2</translation>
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
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zavřít bez uložení</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>Nastavení tam nelze uložit. Zavřete hru bez uložení nastavení, nebo zvolte Zrušit, hra zůstane otevřená a zavřete ji znovu, až složka soubor přijme.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 už patří k příkazu %2.</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Tuto klávesu nelze uložit do souboru s volbami; zvolte jinou.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O hře</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>%1 potřebuje klávesu: než tuto smažete, přiřaďte jinou.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Rychlý pád</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Ukončit hru</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Nejlepší hráči</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(žádná)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Kříž nahoru</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Kříž dolů</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Kříž doleva</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Kříž doprava</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Původní klávesy</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>Hra sama opakuje podržený pohyb</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Další klávesa</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Tlačítko ovladače</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> pohybů za sekundu</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Prodleva:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Podržená doleva a doprava</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Enter nebo mezerník na klávese čeká na novou klávesu (Escape ponechá starou); Delete ji smaže.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Ovládání…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>Volby platí, ale nepodařilo se je uložit: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Stiskněte klávesu…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Hru spustíš klávesou F2</lengthvariant>
            <lengthvariant>F2 – start</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Pozastaveno</lengthvariant>
            <lengthvariant>Pauza</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Konec hry!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Další tvar:</lengthvariant>
            <lengthvariant>Další:</lengthvariant>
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
        <translation>Značky &amp;tvarů</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>&amp;Stín dopadu</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Chyba. Spusť hru znovu...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Konec hry!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Zadej své jméno (7 znaků):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>Nejlepší skóre nelze uložit do %1: %2<byte value="xd"/>
Tvůj záznam zůstává; hra to zkusí znovu při dalším záznamu a při zavření.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>Nejlepší skóre nelze uložit do %1: %2<byte value="xd"/>
Dříve neuložené záznamy jsou ztraceny.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>10 nejlepších hráčů:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Zdrojový kód, poznámky a aktualizace: vlastní repozitář hry</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Vytvořil tým Dravex Brikon, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hře</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>&amp;Ukončit hru</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>Nej&amp;lepší hráči</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Pozastavit</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Rychlost</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Velikost bloků</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Barvy tvarů</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Tvary s pře&amp;chodem</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>&amp;Orámované bloky</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>&amp;Zvýraznit dráhu tvaru</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>Barvy poza&amp;dí</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Hrát zvuky</translation>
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
        <translation>&amp;Jasnější</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>J&amp;asné</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Tmavé</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>Zcela &amp;náhodné</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>Č&amp;erná</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Vínová</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Zelená</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>Tmavě &amp;modrá</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>neověřeno: chybí záznam</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>neověřeno: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>ověřeno</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>je to záznam jiné položky</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>&amp;Přehrát poslední hru</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>Uložit poslední hru &amp;jako...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Zatím nebyla dokončena žádná hra.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Uložit poslední hru</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Záznamy (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>Poslední hru nelze uložit do %1.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>Přehrát nebo dvojklik přehraje záznam položky</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>windows-1252</source>
        <extracomment>Never shown: the Windows ANSI code page of this language, as names are stored in the score file: windows-1250 (Czech, Polish), windows-1251 (Russian, Ukrainian), windows-1254 (Turkish), windows-31j (Japanese), windows-936 (Chinese), windows-1252 (the others).</extracomment>
        <translation>windows-1250</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>The name the query proposes after a good game; at most 7 letters (fewer in Chinese and Japanese), or the game proposes &quot;Player&quot;.</extracomment>
        <translation>Hráč</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>Soubor voleb je příliš velký na čtení; hra používá výchozí volby.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>Řádek %1 souboru voleb nelze přečíst; hra pro to, co nastavoval, používá výchozí hodnotu.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>Soubor voleb přiřazuje jednu klávesu dvěma příkazům nebo nechává příkaz bez klávesy; tam platí původní klávesy.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Soubor voleb nelze otevřít (%1); hra používá výchozí volby.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>Volby nelze zapsat do „%1“.</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - záznam</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pozastaveno</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>zde končí: záznam obsahuje tah, který hra nepřijme</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>skončeno</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Mezerník pozastaví, 1 2 4 8 nastaví rychlost, Esc ukončí</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S zobrazí či skryje stín dopadu, M značky tvarů</translation>
    </message>
</context>
</TS>
