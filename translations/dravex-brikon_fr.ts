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
        <source>Enter or a double click watches an entry&apos;s replay</source>
        <translation>Entrée ou un double-clic lance le replay de l’entrée</translation>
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
        <translation>Pause</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Next shape:</source>
        <extracomment>The label over the next shape in the narrow side panel: 35 pixels at the smallest block size, 67 at the default one; give short variants.</extracomment>
        <translation variants="yes">
            <lengthvariant>Pièce suivante&#xa0;:</lengthvariant>
            <lengthvariant>Suivante&#xa0;:</lengthvariant>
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
