<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдалося створити файл «%1». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Помилка запису потоку</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдалося відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не вдалося прочитати файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не вдалося записати файл «%1». %2</translation>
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
        <translation>&amp;Переглянути</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Закрити без збереження</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>Налаштування не можна зберегти в цій теці. Закрийте гру без збереження або натисніть «Скасувати», щоб гра лишилася відкритою, і закрийте її знову, коли тека дозволить записати файл.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 вже призначено команді «%2».</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Цю клавішу не можна зберегти у файлі налаштувань; виберіть іншу.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>Команді «%1» потрібна клавіша: призначте іншу, перш ніж видалити цю.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Швидке падіння</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Завершити гру</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Найкращі гравці</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Хрестовина вгору</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Хрестовина вниз</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Хрестовина ліворуч</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Хрестовина праворуч</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Початкові клавіші</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>Гра сама повторює утримуваний рух</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Інша клавіша</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Кнопка геймпада</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> рухів за секунду</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Затримка:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Частота:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Утримання ліворуч і праворуч</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Enter або пробіл на клавіші чекає на нову клавішу (Escape залишає стару); Delete видаляє її.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Керування…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>Параметри застосовано, але зберегти їх не вдалося: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Натисніть клавішу…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation variants="yes">
            <lengthvariant>Рахунок</lengthvariant>
            <lengthvariant>Бали</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Натисніть F2, щоб почати</lengthvariant>
            <lengthvariant>F2 — почати</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Гру завершено!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Наступна фігура:</lengthvariant>
            <lengthvariant>Наступна:</lengthvariant>
            <lengthvariant>Далі:</lengthvariant>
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
        <translation>П&amp;означки фігур</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>Тінь пр&amp;иземлення</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Помилка. Перезапустіть гру...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Гру завершено!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Введіть ім’я (до 7 символів):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>Не вдалося зберегти таблицю рекордів у %1: %2<byte value="xd"/>
Ваш результат не втрачено; гра спробує ще раз під час наступного результату та під час закриття.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>Не вдалося зберегти таблицю рекордів у %1: %2<byte value="xd"/>
Результати, не збережені раніше, втрачено.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>10 найкращих гравців:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Вихідний код, нотатки й оновлення: власний репозиторій гри</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Створено командою Dravex Brikon, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Про &amp;гру</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>&amp;Завершити гру</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>Найкращі &amp;гравці</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Швидкість</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Розмір блока</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Кольори фігур</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Фігури з &amp;градієнтом</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>Блоки з р&amp;амкою</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>Під&amp;свічувати шлях фігури</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>Кольори &amp;тла</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Звуки</translation>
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
        <translation>&amp;Дуже яскраві</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>&amp;Яскраві</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Темні</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>Цілком &amp;випадкові</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Чорний</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Бордовий</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Зелений</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>Темно-&amp;синій</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>не перевірено: немає запису</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>не перевірено: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>перевірено</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>це запис іншого рядка таблиці</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>&amp;Переглянути останню гру</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>З&amp;берегти останню гру як...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Ще жодну гру не завершено.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Зберегти останню гру</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Записи ігор (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>Не вдалося зберегти останню гру до %1.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>«Переглянути» або подвійне клацання — перегляд запису гри</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>windows-1252</source>
        <extracomment>Never shown: the Windows ANSI code page of this language, as names are stored in the score file: windows-1250 (Czech, Polish), windows-1251 (Russian, Ukrainian), windows-1254 (Turkish), windows-31j (Japanese), windows-936 (Chinese), windows-1252 (the others).</extracomment>
        <translation>windows-1251</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>The name the query proposes after a good game; at most 7 letters (fewer in Chinese and Japanese), or the game proposes &quot;Player&quot;.</extracomment>
        <translation>Гравець</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>Файл параметрів завеликий для читання; гра використовує типові параметри.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>Не вдалося прочитати рядок %1 файлу параметрів; гра використовує для нього типове значення.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>Файл параметрів призначає одну клавішу двом командам або залишає команду без клавіші; там діють початкові клавіші.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Не вдалося відкрити файл параметрів (%1); гра використовує типові параметри.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>Не вдалося записати параметри до «%1».</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - запис гри</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>тут кінець: у записі є хід, якого гра не приймає</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>завершено</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Пробіл — пауза, 1 2 4 8 — швидкість, Esc — вихід</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S показує або ховає тінь приземлення, M — позначки фігур</translation>
    </message>
</context>
</TS>
