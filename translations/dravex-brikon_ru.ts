<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удалось создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи потока</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удалось открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удалось прочитать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удалось записать файл «%1». %2</translation>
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
        <translation>&amp;Смотреть</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Закрыть без сохранения</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>Настройки нельзя сохранить в этой папке. Закройте игру без сохранения или нажмите «Отмена», чтобы оставить игру открытой, и закройте её снова, когда папка позволит записать файл.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 уже назначена команде «%2».</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Эту клавишу нельзя сохранить в файле настроек; выберите другую.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>Команде «%1» нужна клавиша: назначьте другую, прежде чем удалить эту.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Быстрое падение</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Завершить игру</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Лучшие игроки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Крестовина вверх</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Крестовина вниз</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Крестовина влево</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Крестовина вправо</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Исходные клавиши</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>Игра сама повторяет удерживаемое движение</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Другая клавиша</translation>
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
        <translation> движений в секунду</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Частота:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Удержание влево и вправо</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Enter или пробел на клавише ждёт новую клавишу (Escape оставляет старую); Delete удаляет её.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Управление…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>Параметры применены, но сохранить их не удалось: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Нажмите клавишу…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Нажмите F2 для начала</lengthvariant>
            <lengthvariant>F2 — начать</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Игра окончена!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Следующая фигура:</lengthvariant>
            <lengthvariant>Следующая:</lengthvariant>
            <lengthvariant>Далее</lengthvariant>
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
        <translation>&amp;Метки фигур</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>&amp;Тень приземления</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Ошибка. Перезапустите игру...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Игра окончена!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Введите имя (до 7 символов):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>Не удалось сохранить таблицу рекордов в %1: %2<byte value="xd"/>
Ваш результат не потерян; игра попробует ещё раз при следующем результате и при закрытии.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>Не удалось сохранить таблицу рекордов в %1: %2<byte value="xd"/>
Не сохранённые ранее результаты потеряны.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>10 лучших игроков:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Исходный код, заметки и обновления: собственный репозиторий игры</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Создано командой Dravex Brikon, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Об игре</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>&amp;Завершить игру</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>&amp;Лучшие игроки</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Скорость</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Размер блока</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Цвета фигур</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Фигуры с &amp;градиентом</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>&amp;Блоки с рамкой</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>Подсвечивать п&amp;уть фигуры</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>Цвета &amp;фона</translation>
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
        <translation>&amp;Очень яркие</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>&amp;Яркие</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Тёмные</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>Полностью &amp;случайные</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Чёрный</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Бордовый</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Зелёный</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>Тёмно-&amp;синий</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>не проверено: нет записи</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>не проверено: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>проверено</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>это запись другой строки таблицы</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>&amp;Смотреть последнюю игру</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>С&amp;охранить последнюю игру как...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Ещё ни одна игра не завершена.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Сохранить последнюю игру</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Записи игр (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>Не удалось сохранить последнюю игру в %1.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>«Смотреть» или двойной щелчок — просмотр записи игры</translation>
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
        <translation>Игрок</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>Файл параметров слишком велик для чтения; игра использует параметры по умолчанию.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>Не удалось прочитать строку %1 файла параметров; игра использует для неё значение по умолчанию.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>Файл параметров назначает одну клавишу двум командам или оставляет команду без клавиши; там действуют исходные клавиши.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Не удалось открыть файл параметров (%1); игра использует параметры по умолчанию.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>Не удалось записать параметры в «%1».</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - запись игры</translation>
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
        <translation>здесь конец: в записи есть ход, который игра не принимает</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>окончено</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Пробел — пауза, 1 2 4 8 — скорость, Esc — выход</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S показывает или скрывает тень приземления, M — метки фигур</translation>
    </message>
</context>
</TS>
