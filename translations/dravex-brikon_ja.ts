<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>ストリームの書き込みエラーです</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を読み込めません。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」に書き込めません。%2</translation>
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
        <translation>再生(&amp;W)</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>保存せずに閉じる</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>設定をそこに保存できません。保存せずに閉じるか、キャンセルを選んでゲームを開いたままにし、フォルダーにファイルを書き込めるようになってからもう一度閉じてください。</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 はすでに「%2」に割り当てられています。</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>そのキーはオプションファイルに保存できません。別のキーを選んでください。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>「%1」にはキーが必要です。このキーを消す前に別のキーを割り当ててください。</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>高速落下</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>ゲームを終える</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>トップ10</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>十字キー上</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>十字キー下</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>十字キー左</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>十字キー右</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>元のキー</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>押し続けた移動をゲーム自身が繰り返す</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>別のキー</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>パッドのボタン</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ミリ秒</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> 回/秒</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>遅延:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>速さ:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>左右の押し続け</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>キーの上で Enter か Space を押すと新しいキーを待ちます（Escape で元のまま）。Delete で消去します。</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>操作…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>オプションは使われていますが、保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>キーを押してください…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>F2キーでスタート</lengthvariant>
            <lengthvariant>F2でスタート</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>一時停止中</lengthvariant>
            <lengthvariant>ポーズ</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>ゲームオーバー！</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>次のブロック:</lengthvariant>
            <lengthvariant>ネクスト:</lengthvariant>
            <lengthvariant>次:</lengthvariant>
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
        <translation>形の印(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>着地点の影(&amp;L)</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>エラーが発生しました。ゲームを再起動してください...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>ゲームオーバー！</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>名前を入力してください（7文字まで）:</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>ハイスコアを %1 に保存できませんでした: %2<byte value="xd"/>
記録は残っています。次の記録のときと終了するときに、もう一度保存します。</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>ハイスコアを %1 に保存できませんでした: %2<byte value="xd"/>
これまで保存できなかった記録は失われました。</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>トップ10プレイヤー:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>ソースコード、メモ、更新情報: ゲームのリポジトリ</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>制作: Dravex Brikon チーム、2026年</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>ゲームを終える(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>トップ10(&amp;T)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>速さ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>ブロックの大きさ(&amp;B)</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>ブロックの配色(&amp;C)</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>グラデーションで描く(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>ブロックに枠を付ける(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>落下経路を強調(&amp;H)</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>背景の色(&amp;K)</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>効果音を鳴らす(&amp;O)</translation>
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
        <translation>より明るく(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>明るく(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>暗く(&amp;D)</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>完全ランダム(&amp;U)</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>黒(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>えんじ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>緑(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>紺(&amp;N)</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>未検証: リプレイなし</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>未検証: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>検証済み</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>別の記録のリプレイです</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>前回のゲームを再生(&amp;W)</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>前回のゲームを保存(&amp;A)...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>まだ終了したゲームがありません。</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>前回のゲームを保存</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>リプレイ (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>前回のゲームを %1 に保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>「再生」ボタンかダブルクリックで、その記録のリプレイを再生します</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>windows-1252</source>
        <extracomment>Never shown: the Windows ANSI code page of this language, as names are stored in the score file: windows-1250 (Czech, Polish), windows-1251 (Russian, Ukrainian), windows-1254 (Turkish), windows-31j (Japanese), windows-936 (Chinese), windows-1252 (the others).</extracomment>
        <translation>windows-31j</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>The name the query proposes after a good game; at most 7 letters (fewer in Chinese and Japanese), or the game proposes &quot;Player&quot;.</extracomment>
        <translation>プレイヤー</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>オプションファイルが大きすぎて読めません。既定のオプションを使います。</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>オプションファイルの %1 行目を読めませんでした。その設定には既定値を使います。</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>オプションファイルが 1 つのキーを 2 つのコマンドに割り当てているか、キーのないコマンドがあります。そこには元のキーを使います。</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>オプションファイルを開けませんでした (%1)。既定のオプションを使います。</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>オプションを「%1」に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - リプレイ</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1倍速</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>ここで終了: ゲームが受け付けない操作がリプレイに含まれています</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1、%2点 - %3
スペースで一時停止、1 2 4 8 で速さ変更、Esc で終了</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S で着地点の影、M で形の印を表示/非表示</translation>
    </message>
</context>
</TS>
