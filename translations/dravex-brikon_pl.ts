<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Błąd zapisu strumienia</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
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
        <translation>&amp;Zobacz</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>Nie można tam zapisać ustawień. Zamknij bez ich zapisywania albo wybierz Anuluj, aby gra pozostała otwarta, i zamknij ją ponownie, gdy folder przyjmie plik.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 jest już przypisany do „%2”.</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Tego klawisza nie można zapisać w pliku opcji; wybierz inny.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>„%1” wymaga klawisza: przypisz inny, zanim usuniesz ten.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Szybkie opadanie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Przerwij grę</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Najlepsi gracze</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Krzyżak w górę</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Krzyżak w dół</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Krzyżak w lewo</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Krzyżak w prawo</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Pierwotne klawisze</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>Gra sama powtarza przytrzymany ruch</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Inny klawisz</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Przycisk pada</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> ruchów na sekundę</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Opóźnienie:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Częstość:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Przytrzymane w lewo i w prawo</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Enter lub spacja na klawiszu czeka na nowy klawisz (Escape zostawia stary); Delete go usuwa.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Sterowanie…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>Opcje obowiązują, ale nie udało się ich zapisać: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Naciśnij klawisz…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Naciśnij F2, aby zacząć</lengthvariant>
            <lengthvariant>F2 – start</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Następny klocek:</lengthvariant>
            <lengthvariant>Następny:</lengthvariant>
            <lengthvariant>Dalej:</lengthvariant>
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
        <translation>&amp;Znaki kształtów</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>&amp;Cień lądowania</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Błąd. Uruchom grę ponownie...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Podaj swoje imię (7 znaków):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>Nie udało się zapisać najlepszych wyników w %1: %2<byte value="xd"/>
Twój wynik został zachowany; gra spróbuje ponownie przy następnym wyniku i przy zamknięciu.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>Nie udało się zapisać najlepszych wyników w %1: %2<byte value="xd"/>
Wcześniej niezapisane wyniki zostały utracone.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>10 najlepszych graczy:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Źródła, uwagi i aktualizacje: repozytorium gry</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Autorzy: zespół Dravex Brikon, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>&amp;Przerwij grę</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>Najlepsi &amp;gracze</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Szybkość</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Rozmiar klocków</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Kolory klocków</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Klocki z &amp;gradientem</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>Klocki w ra&amp;mce</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>Po&amp;dświetlaj tor klocka</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>Kolory &amp;tła</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Odtwarzaj dźwięki</translation>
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
        <translation>&amp;Jaśniejsze</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>Ja&amp;sne</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Ciemne</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>Całkiem &amp;losowe</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Czarny</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Bordowy</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Zielony</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>&amp;Granatowy</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>niezweryfikowany: brak powtórki</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>niezweryfikowany: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>zweryfikowany</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>to powtórka innego wpisu</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>&amp;Obejrzyj ostatnią grę</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>Zapisz ostatnią grę &amp;jako...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Żadna gra nie została jeszcze ukończona.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Zapisz ostatnią grę</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Powtórki (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>Nie udało się zapisać ostatniej gry do %1.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>Zobacz lub dwuklik odtwarza powtórkę wpisu</translation>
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
        <translation>Gracz</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>Plik opcji jest zbyt duży, by go odczytać; gra używa opcji domyślnych.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>Nie udało się odczytać wiersza %1 pliku opcji; gra używa wartości domyślnej tego, co ustawiał.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>Plik opcji przypisuje jeden klawisz dwóm poleceniom lub zostawia polecenie bez klawisza; tam obowiązują pierwotne klawisze.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Nie udało się otworzyć pliku opcji (%1); gra używa opcji domyślnych.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>Nie udało się zapisać opcji do „%1”.</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - powtórka</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>wstrzymano</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>tu się kończy: powtórka zawiera ruch, którego gra nie przyjmuje</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>zakończono</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Spacja wstrzymuje, 1 2 4 8 zmieniają prędkość, Esc kończy</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S pokazuje lub ukrywa cień lądowania, M znaki kształtów</translation>
    </message>
</context>
</TS>
