<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>die Optionen beenden, damit DATEI mit „-“ beginnen darf</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>Wandelt ein heruntergeladenes Webvideo (FLV, MP4, WebM, AVI und mehr) in einem Fenster in eine AVI-Datei um.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Unbekannte Option: %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Quillmotion braucht eine grafische Sitzung (kein Display gefunden).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>Aufruf: %1 [OPTION] [--] [DATEI]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>Jede DATEI ist ein umzuwandelndes Video, wie mit „Öffnen“ gewählt; mehrere werden nacheinander umgewandelt.</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>Bild: %1 Dateigröße: %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>keine umgewandelte Datei wartet aufs Speichern</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>eine Datei mit diesem Namen gibt es schon</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>Umwandlung fertig</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Umwandlung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Umwandlung abgebrochen</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>Mit freundlichen Grüßen, Ihr %1-Team</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>wie Original</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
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
        <translation>Wandelt Webvideos in AVI um</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>Besuchen Sie unsere Website für weitere Anwendungen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>In AVI wandeln</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Eigene Einstellungen</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Audio-Bitrate</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Video-Bitrate</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>Bilder/s</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>Signalton am Ende</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Bereit</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>Fortschritt %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> Umwandlung beginnt</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>Umwandlung abbrechen?</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> Umwandlung abgebrochen; die umgewandelte Datei bleibt unter </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> Umwandlung abgebrochen</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> Umwandlung fehlgeschlagen</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> Umwandlung beendet</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> (beschädigte Teile übersprungen)</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> (nur %1 von %2: die Eingabe endet zu früh)</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> (zu groß für DVD-Player: siehe Eigene)</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>nur %1 von %2: die Eingabe endet zu früh</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>AVI-Dateien|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> Nicht gespeichert: die umgewandelte Datei bleibt unter </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>Die Datei konnte nicht als %1 gespeichert werden: %2.<byte value="xd"/>Bitte wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> Datei gespeichert</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> Datei gespeichert (nur %1 von %2)</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>Die Installation ist unvollständig oder es fehlen Dateien.<byte value="xd"/>Bitte installieren Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>Die Umwandlung läuft noch. Möchten Sie die Anwendung wirklich schließen?</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>FLV-Datei öffnen</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>Das Video %1 kann nicht geöffnet werden:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> Verbindungsfehler! Bitte prüfen Sie Ihre Internetverbindung oder die Firewall-Einstellungen.</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> %1 Videos: %2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — keine Datei</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — nicht lesbar (%2)</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>Diese Videos können nicht geöffnet werden:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>Umgewandelte Videos speichern in</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>%1 von %2 Videos umgewandelt in %3.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1: nur %2 von %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>Nicht umgewandelt: </translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>Die Eingabe endet zu früh: </translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>Für beste Leistung, fehlerfreien Betrieb und perfekte Ausgabequalität empfehlen wir die neueste Version. </translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Viel Erfolg mit dieser Anwendung.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>Update laden</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>Version %1 zum Download verfügbar.</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>Lieber Kunde, vielen Dank, dass Sie unser Produkt gewählt haben.</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>Alle unsere Produkte wurden von Experten für fehlerfreien Betrieb entwickelt, mit neuesten Technologien, Industriestandards und optimiertem Code für höchste Geschwindigkeit. Die einfache, benutzerfreundliche Oberfläche steigert Ihre Produktivität: wenige Schaltflächen, ausführliche Ergebnisse. Unser Team arbeitet heute und künftig an den besten Produkten. Wir liefern Ihnen stets Qualitätssoftware, die Ihnen das Leben erleichtert. </translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>Sie arbeiten unter Windows Vista OS. Funktioniert die Umwandlung nicht und meldet das Programm „File Access Denied“ oder fehlende Dateien, lockern Sie die Sicherheitseinstellungen und schalten Sie die Benutzerkontensteuerung aus, oder starten Sie das Programm per Rechtsklick mit „Als Administrator ausführen“ und wählen Sie „Zulassen“.</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS.</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Viel Erfolg mit dieser Anwendung.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
</TS>
