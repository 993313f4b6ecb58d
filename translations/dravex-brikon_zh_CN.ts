<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>数据流写入错误</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>无法读取文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>无法写入文件“%1”。%2</translation>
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
        <translation>观看(&amp;W)</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>不保存并关闭</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>无法在该处保存设置。可以不保存直接关闭，或选择“取消”让游戏保持打开，待文件夹可以写入文件后再关闭。</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 已分配给“%2”。</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>该按键无法保存到选项文件中；请选择另一个键。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>“%1”需要一个按键：请先分配另一个键，再清除这个键。</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>快速下落</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>结束本局</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>前十名</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>方向键上</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>方向键下</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>方向键左</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>方向键右</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>原始按键</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>由游戏自己重复按住的移动</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>另一个键</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>手柄按钮</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> 次/秒</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>延迟：</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>速率：</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>按住左右</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>在按键上按 Enter 或空格会等待新按键（Escape 保留原键）；Delete 清除它。</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>操作…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>选项已生效，但无法保存：%1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>请按一个键…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>得分</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>按 F2 键开始</lengthvariant>
            <lengthvariant>F2 开始</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>游戏结束！</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>下一个方块:</lengthvariant>
            <lengthvariant>下一个:</lengthvariant>
            <lengthvariant>下个:</lengthvariant>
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
        <translation>形状标记(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>落点阴影(&amp;L)</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>出错了。请重新启动游戏...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>游戏结束！</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>请输入你的名字（最多 7 个字符）：</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>无法将最高分保存到 %1：%2<byte value="xd"/>
你的成绩已保留；游戏会在下次记录成绩和关闭时再次尝试保存。</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>无法将最高分保存到 %1：%2<byte value="xd"/>
之前未能保存的成绩已丢失。</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>前十名玩家：</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>源代码、说明和更新：游戏自己的代码仓库</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>由 Dravex Brikon 团队制作，2026 年</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>结束本局(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>前十名(&amp;T)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>速度(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>方块大小(&amp;B)</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>方块配色(&amp;C)</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>渐变填充方块(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>方块带边框(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>高亮下落路径(&amp;H)</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>背景颜色(&amp;K)</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>播放声音(&amp;O)</translation>
    </message>
    <message>
        <source>0.1</source>
        <extracomment>Seconds per row, in the Speed submenu.</extracomment>
        <translation>0.1</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0.25</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <source>0.75</source>
        <translation>0.75</translation>
    </message>
    <message>
        <source>B&amp;righter</source>
        <extracomment>The colours of new shapes.</extracomment>
        <translation>更亮(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>明亮(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>暗色(&amp;D)</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>完全随机(&amp;U)</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>黑色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>栗色(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>绿色(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>藏青色(&amp;N)</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>未验证：没有回放</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>未验证：%1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>已验证</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>这是另一条记录的回放</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>观看上一局(&amp;W)</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>将上一局另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>还没有结束的游戏。</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>保存上一局</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>回放 (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>无法将上一局保存到 %1。</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>点击“观看”或双击即可观看该条目的回放</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>windows-1252</source>
        <extracomment>Never shown: the Windows ANSI code page of this language, as names are stored in the score file: windows-1250 (Czech, Polish), windows-1251 (Russian, Ukrainian), windows-1254 (Turkish), windows-31j (Japanese), windows-936 (Chinese), windows-1252 (the others).</extracomment>
        <translation>windows-936</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>The name the query proposes after a good game; at most 7 letters (fewer in Chinese and Japanese), or the game proposes &quot;Player&quot;.</extracomment>
        <translation>玩家</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>选项文件太大，无法读取；游戏使用默认选项。</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>无法读取选项文件的第 %1 行；游戏对其设置的内容使用默认值。</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>选项文件把一个键分配给两个命令，或让某个命令没有按键；这些地方使用原始按键。</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>无法打开选项文件（%1）；游戏使用默认选项。</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>无法将选项写入“%1”。</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - 回放</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1倍速</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>到此结束：回放中有游戏不接受的操作</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1，%2 分 - %3
空格键暂停，1 2 4 8 调节速度，Esc 结束</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S 显示或隐藏落点阴影，M 显示或隐藏形状标记</translation>
    </message>
</context>
</TS>
