<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası oluşturulamıyor. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Akış yazma hatası</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası açılamıyor. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası okunamıyor. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyasına yazılamıyor. %2</translation>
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
        <translation>&amp;İzle</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Kaydetmeden kapat</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>Ayarlar oraya kaydedilemiyor. Kaydetmeden kapatın ya da oyunu açık tutmak için İptal&apos;i seçin ve klasör dosyayı kabul ettiğinde yeniden kapatın.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 zaten “%2” komutuna atanmış.</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Bu tuş seçenekler dosyasına kaydedilemez; başka bir tuş seçin.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>“%1” bir tuş gerektirir: bunu silmeden önce başka bir tuş atayın.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Sola taşı</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Sağa taşı</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Hızlı düşür</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Oyunu bitir</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>En iyi oyuncular</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Yön tuşu yukarı</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Yön tuşu aşağı</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Yön tuşu sol</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Yön tuşu sağ</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Özgün tuşlar</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>Oyun basılı tutulan hareketi kendisi yineler</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Diğer tuş</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Oyun kolu düğmesi</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> hareket/saniye</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Gecikme:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Basılı tutulan sol ve sağ</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Bir tuşta Enter veya Boşluk yeni tuşu bekler (Escape eskisini korur); Delete onu siler.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Kontroller…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>Seçenekler kullanılıyor ancak kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Bir tuşa basın…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Başlamak için F2’ye basın</lengthvariant>
            <lengthvariant>F2 ile başlayın</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Duraklatıldı</lengthvariant>
            <lengthvariant>Durdu</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Oyun bitti!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Sıradaki şekil:</lengthvariant>
            <lengthvariant>Sıradaki:</lengthvariant>
            <lengthvariant>Sonra:</lengthvariant>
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
        <translation>Şekil &amp;işaretleri</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>İ&amp;niş gölgesi</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Hata. Lütfen oyunu yeniden başlatın...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Oyun bitti!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Adınızı girin (7 karakter):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>En iyi puanlar %1 dosyasına kaydedilemedi: %2<byte value="xd"/>
Puanınız korunuyor; oyun bir sonraki puanda ve kapanırken yeniden deneyecek.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>En iyi puanlar %1 dosyasına kaydedilemedi: %2<byte value="xd"/>
Daha önce kaydedilmemiş puanlar kayboldu.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>En iyi 10 oyuncu:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Kaynak kodu, notlar ve güncellemeler: oyunun kendi deposu</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Dravex Brikon ekibi tarafından yapıldı, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Yeni oyun</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>Oyunu &amp;bitir</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>&amp;En iyi oyuncular</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Duraklat</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Hız</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Blok boyutu</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>Şekil &amp;renkleri</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>&amp;Geçişli şekiller</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>&amp;Çerçeveli bloklar</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>Şeklin yolunu &amp;vurgula</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>&amp;Arka plan renkleri</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Sesleri çal</translation>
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
        <translation>Daha &amp;parlak</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>Pa&amp;rlak</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Koyu</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>Tamamen ra&amp;stgele</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Siyah</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Bordo</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Yeşil</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>&amp;Lacivert</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>doğrulanmadı: tekrar yok</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>doğrulanmadı: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>doğrulandı</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>bu başka bir kaydın tekrarı</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>Son oyunu &amp;izle</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>Son oyunu &amp;farklı kaydet...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Henüz bitmiş bir oyun yok.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Son oyunu kaydet</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Tekrarlar (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>Son oyun %1 konumuna kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>İzle veya çift tıklama kaydın tekrarını oynatır</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>windows-1252</source>
        <extracomment>Never shown: the Windows ANSI code page of this language, as names are stored in the score file: windows-1250 (Czech, Polish), windows-1251 (Russian, Ukrainian), windows-1254 (Turkish), windows-31j (Japanese), windows-936 (Chinese), windows-1252 (the others).</extracomment>
        <translation>windows-1254</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>The name the query proposes after a good game; at most 7 letters (fewer in Chinese and Japanese), or the game proposes &quot;Player&quot;.</extracomment>
        <translation>Oyuncu</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>Seçenek dosyası okunamayacak kadar büyük; oyun varsayılan seçenekleri kullanıyor.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>Seçenek dosyasının %1. satırı okunamadı; oyun onun ayarladığı şey için varsayılanı kullanıyor.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>Seçenek dosyası bir tuşu iki komuta atıyor ya da bir komutu tuşsuz bırakıyor; orada özgün tuşlar geçerli.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Seçenek dosyası açılamadı (%1); oyun varsayılan seçenekleri kullanıyor.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>Seçenekler “%1” dosyasına yazılamadı.</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - tekrar</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>duraklatıldı</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>burada bitiyor: tekrarda oyunun kabul etmediği bir hamle var</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>bitti</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Boşluk duraklatır, 1 2 4 8 hızı seçer, Esc bitirir</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S iniş gölgesini, M şekil işaretlerini gösterir ya da gizler</translation>
    </message>
</context>
</TS>
