<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de escrita no fluxo</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Não foi possível gravar o arquivo &quot;%1&quot;. %2</translation>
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
        <translation>&amp;Assistir</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fechar sem salvar</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>As configurações não podem ser salvas ali. Feche sem salvá-las, ou escolha Cancelar para manter o jogo aberto e feche-o de novo quando a pasta aceitar o arquivo.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 já está atribuído a “%2”.</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Essa tecla não pode ser guardada no arquivo de opções; escolha outra.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>“%1” precisa de uma tecla: atribua outra antes de apagar esta.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Queda rápida</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Encerrar jogo</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Melhores jogadores</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Direcional para cima</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Direcional para baixo</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Direcional para a esquerda</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Direcional para a direita</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Teclas originais</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>O jogo repete sozinho um movimento mantido</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Outra tecla</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Botão do controle</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> movimentos por segundo</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Atraso:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Taxa:</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Esquerda e direita mantidas</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Enter ou Espaço sobre uma tecla espera a nova tecla (Escape mantém a antiga); Delete a apaga.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Controles…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>As opções estão em uso, mas não puderam ser salvas: %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Pressione uma tecla…</translation>
    </message>
</context>
<context>
    <name>TDravexBrikon</name>
    <message>
        <source>Score</source>
        <extracomment>The label before the score, top left over the board.</extracomment>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Press &quot;F2&quot; key to start</source>
        <extracomment>Shown in the middle of the board before the first game. Across the whole control: 118 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Pressione F2 para começar</lengthvariant>
            <lengthvariant>F2 para começar</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation variants="yes">
            <lengthvariant>Pausado</lengthvariant>
            <lengthvariant>Pausa</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Próxima peça:</lengthvariant>
            <lengthvariant>Próxima:</lengthvariant>
            <lengthvariant>Próx.:</lengthvariant>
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
        <translation>M&amp;arcas das peças</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>S&amp;ombra de pouso</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Erro. Reinicie o jogo...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Digite seu nome (7 caracteres):</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>Não foi possível salvar as melhores pontuações em %1: %2<byte value="xd"/>
Sua pontuação foi mantida; o jogo tentará de novo na próxima pontuação e ao fechar.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>Não foi possível salvar as melhores pontuações em %1: %2<byte value="xd"/>
As pontuações que não tinham sido salvas foram perdidas.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>Os 10 melhores jogadores:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Código-fonte, notas e atualizações: o repositório do jogo</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Feito pela equipe Dravex Brikon, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>&amp;Encerrar jogo</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>&amp;Melhores jogadores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Tamanho dos blocos</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Cores das peças</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Peças com &amp;degradê</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>Blocos com &amp;moldura</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>&amp;Realçar o caminho da peça</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>Cores de &amp;fundo</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Reproduzir &amp;sons</translation>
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
        <translation>&amp;Mais vivas</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>&amp;Vivas</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escuras</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>&amp;Totalmente aleatórias</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Preto</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Bordô</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>Azul-&amp;marinho</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>não verificado: sem replay</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>não verificado: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificado</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>é o replay de outra entrada</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>&amp;Assistir à última partida</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>&amp;Salvar a última partida como...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Nenhuma partida foi concluída ainda.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Salvar a última partida</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Replays (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>Não foi possível salvar a última partida em %1.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>Assistir ou um clique duplo mostra o replay da entrada</translation>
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
        <translation>Jogador</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>O arquivo de opções é grande demais para ser lido; o jogo usa as opções padrão.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>Não foi possível ler a linha %1 do arquivo de opções; o jogo usa o padrão para o que ela definia.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>O arquivo de opções atribui uma tecla a dois comandos ou deixa um comando sem tecla; ali valem as teclas originais.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Não foi possível abrir o arquivo de opções (%1); o jogo usa as opções padrão.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>Não foi possível gravar as opções em “%1”.</translation>
    </message>
</context>
<context>
    <name>TReplayWatcher</name>
    <message>
        <source>%1 - replay</source>
        <translation>%1 - replay</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>termina aqui: o replay contém um movimento que o jogo não aceita</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Espaço pausa, 1 2 4 8 mudam a velocidade, Esc encerra</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S mostra ou oculta a sombra de pouso, M as marcas das peças</translation>
    </message>
</context>
</TS>
