<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>terminer les options, pour que FICHIER puisse commencer par « - »</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>Convertit une vidéo web téléchargée (FLV, MP4, WebM, AVI et autres) en fichier AVI, dans une fenêtre.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Option inconnue : %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Quillmotion a besoin d&apos;une session graphique (aucun affichage trouvé).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>Utilisation : %1 [OPTION] [--] [FICHIER]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>Chaque FICHIER est une vidéo à convertir, comme si elle était choisie avec « Ouvrir » ; plusieurs sont converties l’une après l’autre.</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>Image : %1 Taille du fichier : %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>aucun fichier converti n&apos;attend d&apos;être enregistré</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>un fichier de ce nom existe déjà</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> %1 sur %2 : %3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversion arrêtée</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>Cordialement, l&apos;équipe %1</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>d&apos;origine</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Web video to AVI converter</source>
        <translation>Convertisseur de vidéos web en AVI</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>Visitez notre site web pour d&apos;autres applications</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>Créer l&apos;AVI</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Réglages personnalisés</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Débit audio</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Débit vidéo</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>Images/s</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Mode audio</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>Son à la fin</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Prêt</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>Progression %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> Début de la conversion</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>Arrêter la conversion ?</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> Conversion arrêtée ; le fichier converti reste ici : </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> Conversion arrêtée</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> Échec de la conversion</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> Fin de la conversion</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> (parties endommagées ignorées)</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> (seulement %1 sur %2 : la source s&apos;arrête tôt)</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> (trop grand pour les lecteurs DVD : voir Personnalisé)</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>seulement %1 sur %2 : la source s&apos;arrête tôt</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>Fichiers AVI|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> Non enregistré : le fichier converti reste ici : </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>Impossible d&apos;enregistrer le fichier sous %1 : %2.<byte value="xd"/>Veuillez choisir un autre nom ou dossier.</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> Fichier enregistré</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> Fichier enregistré (seulement %1 sur %2)</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>L&apos;installation est incomplète ou des fichiers manquent.<byte value="xd"/>Veuillez réinstaller l&apos;application.</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>La conversion est en cours. Voulez-vous vraiment fermer l&apos;application ?</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>Ouvrir un fichier FLV</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il est illisible (%1)</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>Impossible d&apos;ouvrir la vidéo %1 :<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> Erreur de connexion ! Vérifiez votre connexion Internet ou les réglages du pare-feu.</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> %1 vidéos : %2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — illisible (%2)</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>Ces vidéos ne peuvent pas être ouvertes :<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>Enregistrer les vidéos converties dans</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>%1 vidéos sur %2 converties dans %3.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1 : seulement %2 sur %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>Non converties : </translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>La source s&apos;arrête tôt : </translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>Pour des performances optimales et une qualité parfaite, utilisez la dernière version de ce logiciel. </translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Bonne réussite avec cette application.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>Version %1 disponible au téléchargement.</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>Cher client, merci beaucoup d&apos;avoir choisi notre produit.</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>Tous nos logiciels ont été développés par nos experts pour un fonctionnement sans erreur, avec les dernières technologies, les normes industrielles et un code optimisé pour une vitesse extrême. Une interface simple et conviviale augmente votre productivité : peu de boutons, des résultats détaillés à l&apos;écran. Notre équipe crée les meilleurs produits, aujourd&apos;hui et demain. Nous vous offrirons toujours des logiciels de qualité qui vous simplifient la vie. </translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>Vous utilisez Windows Vista OS. Si la conversion ne fonctionne pas et que le programme affiche « File Access Denied » ou signale des fichiers manquants, assouplissez les restrictions de sécurité et désactivez le contrôle de compte d&apos;utilisateur, ou faites un clic droit sur le programme, choisissez « Exécuter en tant qu&apos;administrateur » puis « Autoriser ».</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS.</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Bonne réussite avec cette application.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>Ne plus afficher cet écran</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
</TS>
