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
        <source>Enter or a double click watches an entry&apos;s replay</source>
        <translation>Enter lub dwuklik odtwarza powtórkę wpisu</translation>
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
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 35 pixels at the smallest block size, 67 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Następny klocek:</lengthvariant>
            <lengthvariant>Następny:</lengthvariant>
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
