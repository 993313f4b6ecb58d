<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture du flux</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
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
        <translation>&amp;Regarder</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>The settings cannot be saved there. Close without saving them, or Cancel to keep the game open and close it again once the folder takes the file.</source>
        <translation>Les réglages ne peuvent pas y être enregistrés. Fermez sans les enregistrer, ou choisissez Annuler pour garder le jeu ouvert et fermez-le à nouveau quand le dossier acceptera le fichier.</translation>
    </message>
</context>
<context>
    <name>TControlTexts</name>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 est déjà attribuée à « %2 ».</translation>
    </message>
    <message>
        <source>That key cannot be kept in the options file; choose another.</source>
        <translation>Cette touche ne peut pas être enregistrée dans le fichier d’options ; choisissez-en une autre.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>%1 needs a key: bind another one before clearing this one.</source>
        <translation>« %1 » a besoin d’une touche : attribuez-en une autre avant d’effacer celle-ci.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Fast drop</source>
        <translation>Chute rapide</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Finir la partie</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Top 10 des joueurs</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Croix haut</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Croix bas</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Croix gauche</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Croix droite</translation>
    </message>
    <message>
        <source>Original keys</source>
        <translation>Touches d’origine</translation>
    </message>
    <message>
        <source>The game repeats a held move itself</source>
        <translation>Le jeu répète lui-même un déplacement maintenu</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Autre touche</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Bouton de manette</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> moves a second</source>
        <translation> déplacements par seconde</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Cadence :</translation>
    </message>
    <message>
        <source>Held left and right</source>
        <translation>Gauche et droite maintenues</translation>
    </message>
    <message>
        <source>Enter or Space on a key waits for the new key (Escape keeps the old one); Delete clears it.</source>
        <translation>Entrée ou Espace sur une touche attend la nouvelle touche (Échap garde l’ancienne) ; Suppr l’efface.</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Commandes…</translation>
    </message>
    <message>
        <source>The options are used but could not be saved: %1</source>
        <translation>Les options s’appliquent mais n’ont pas pu être enregistrées : %1</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Appuyez sur une touche…</translation>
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
            <lengthvariant>Appuyez sur F2 pour jouer</lengthvariant>
            <lengthvariant>F2 pour jouer</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Centred on the control but kept left of the side panel: about 36 pixels at the smallest block size, so give a short variant.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 32 pixels at the smallest block size, 64 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Pièce suivante&#xa0;:</lengthvariant>
            <lengthvariant>Suivante&#xa0;:</lengthvariant>
            <lengthvariant>Suiv.&#xa0;:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The score line: %1 is the label (&quot;Score&quot;), %2 the score.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TDrawingAidsMenu</name>
    <message>
        <source>Shape &amp;marks</source>
        <translation>&amp;Marques des formes</translation>
    </message>
    <message>
        <source>&amp;Landing shadow</source>
        <translation>&amp;Ombre de chute</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Error. Please restart...</source>
        <translation>Erreur. Veuillez relancer le jeu...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Enter your name (7 chars):</source>
        <translation>Entrez votre nom (7 caractères)&#xa0;:</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
Your entry is kept; the game tries again with the next entry and when it closes.</source>
        <translation>Impossible d’enregistrer les meilleurs scores dans %1&#xa0;: %2<byte value="xd"/>
Votre score est conservé&#xa0;; le jeu réessaiera au prochain score et à la fermeture.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1: %2<byte value="xd"/>
The entries not saved before are lost.</source>
        <translation>Impossible d’enregistrer les meilleurs scores dans %1&#xa0;: %2<byte value="xd"/>
Les scores qui n’avaient pas été enregistrés sont perdus.</translation>
    </message>
    <message>
        <source>Top10 players:</source>
        <extracomment>The heading of the listing of the ten best scores.</extracomment>
        <translation>Les 10 meilleurs joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Source, notes and updates: the game&apos;s own repository</source>
        <extracomment>The About box: where the game lives.</extracomment>
        <translation>Sources, notes et mises à jour&#xa0;: le dépôt du jeu</translation>
    </message>
    <message>
        <source>Made by the Dravex Brikon team, 2026</source>
        <extracomment>The About box: the makers and the year.</extracomment>
        <translation>Réalisé par l’équipe Dravex Brikon, 2026</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Finish Game</source>
        <translation>&amp;Finir la partie</translation>
    </message>
    <message>
        <source>&amp;Top10 players</source>
        <extracomment>The listing of the ten best scores.</extracomment>
        <translation>&amp;Top 10 des joueurs</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The Settings menu.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <extracomment>A submenu of falling speeds, in seconds per row.</extracomment>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Block size</source>
        <translation>&amp;Taille des blocs</translation>
    </message>
    <message>
        <source>Shapes &amp;color set</source>
        <translation>&amp;Couleurs des pièces</translation>
    </message>
    <message>
        <source>Shapes with &amp;gradient</source>
        <translation>Pièces en &amp;dégradé</translation>
    </message>
    <message>
        <source>&amp;Framed blocks</source>
        <translation>Blocs &amp;encadrés</translation>
    </message>
    <message>
        <source>&amp;Highlight shape path</source>
        <translation>&amp;Surligner le trajet de la pièce</translation>
    </message>
    <message>
        <source>Bac&amp;kground color set</source>
        <translation>Couleurs de &amp;fond</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Activer les sons</translation>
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
        <translation>&amp;Plus vives</translation>
    </message>
    <message>
        <source>&amp;Bright</source>
        <translation>&amp;Vives</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombres</translation>
    </message>
    <message>
        <source>F&amp;ully random</source>
        <translation>&amp;Entièrement aléatoires</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <extracomment>Background colours.</extracomment>
        <translation>&amp;Noir</translation>
    </message>
    <message>
        <source>&amp;Maroon</source>
        <translation>&amp;Bordeaux</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Navy</source>
        <translation>Bleu &amp;marine</translation>
    </message>
    <message>
        <source>unverified: no replay</source>
        <translation>non vérifié&#xa0;: pas de replay</translation>
    </message>
    <message>
        <source>unverified: %1</source>
        <translation>non vérifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>it is the replay of another entry</source>
        <translation>c’est la rediffusion d’une autre entrée</translation>
    </message>
</context>
<context>
    <name>TLastGameMenu</name>
    <message>
        <source>&amp;Watch last game</source>
        <translation>&amp;Revoir la dernière partie</translation>
    </message>
    <message>
        <source>Save last game &amp;as...</source>
        <translation>&amp;Enregistrer la dernière partie sous...</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Aucune partie n&apos;est encore terminée.</translation>
    </message>
    <message>
        <source>Save last game</source>
        <translation>Enregistrer la dernière partie</translation>
    </message>
    <message>
        <source>Replays (*.dbr)</source>
        <translation>Replays (*.dbr)</translation>
    </message>
    <message>
        <source>The last game could not be saved to %1.</source>
        <translation>La dernière partie n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
</context>
<context>
    <name>TListing</name>
    <message>
        <source>Watch or a double click shows an entry&apos;s replay</source>
        <translation>Regarder ou un double-clic lance le replay de l’entrée</translation>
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
        <translation>Joueur</translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <source>The options file is too large to be read; the game uses the default options.</source>
        <translation>Le fichier d’options est trop grand pour être lu ; le jeu utilise les options par défaut.</translation>
    </message>
    <message>
        <source>Line %1 of the options file could not be read; the game uses the default for what it set.</source>
        <translation>La ligne %1 du fichier d’options n’a pas pu être lue ; le jeu utilise la valeur par défaut de ce qu’elle réglait.</translation>
    </message>
    <message>
        <source>The options file binds one key to two commands or leaves a command without a key; the original keys stand there.</source>
        <translation>Le fichier d’options attribue une touche à deux commandes ou laisse une commande sans touche ; les touches d’origine s’y appliquent.</translation>
    </message>
    <message>
        <source>The options file could not be opened (%1); the game uses the default options.</source>
        <translation>Le fichier d’options n’a pas pu être ouvert (%1) ; le jeu utilise les options par défaut.</translation>
    </message>
    <message>
        <source>The options could not be written to &quot;%1&quot;.</source>
        <translation>Les options n’ont pas pu être écrites dans « %1 ».</translation>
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
        <translation>en pause</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>ends here: the replay holds a move the game would not take</source>
        <translation>s’arrête ici&#xa0;: le replay contient un coup que le jeu refuse</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>%1, %2 - %3
Space pauses, 1 2 4 8 set the speed, Esc ends</source>
        <translation>%1, %2 - %3
Espace&#xa0;: pause, 1 2 4 8&#xa0;: vitesse, Échap&#xa0;: quitter</translation>
    </message>
    <message>
        <source>S shows or hides the landing shadow, M the shapes&apos; marks</source>
        <translation>S affiche ou masque l&apos;ombre de chute, M les marques des formes</translation>
    </message>
</context>
</TS>
