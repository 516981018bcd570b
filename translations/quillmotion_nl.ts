<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>de versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>de opties beëindigen, zodat BESTAND met &quot;-&quot; mag beginnen</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>Zet een gedownloade webvideo (FLV, MP4, WebM, AVI en meer) in een venster om naar een AVI-bestand.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Onbekende optie: %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Quillmotion heeft een grafische sessie nodig (geen beeldscherm gevonden).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>Gebruik: %1 [OPTIE] [--] [BESTAND]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>Elk BESTAND is een video die wordt omgezet, alsof die met &quot;Openen&quot; is gekozen; meerdere worden na elkaar omgezet.</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>Beeld: %1 Bestandsgrootte: %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>geen geconverteerd bestand wacht op opslaan</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>er bestaat al een bestand met die naam</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> %1 van %2: %3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>Conversie voltooid</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversie mislukt</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversie gestopt</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>Met vriendelijke groet, het %1-team</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>als origineel</translation>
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
        <translation>Zet webvideo&apos;s om naar AVI</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>Bezoek onze website voor meer toepassingen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>AVI maken</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Aangepaste instellingen</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Audiobitrate</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Videobitrate</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>Beelden/s</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>Geluid na afloop</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Gereed</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>Voortgang %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> Conversie gestart</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>De conversie stoppen?</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> Conversie gestopt; het omgezette bestand blijft in </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> Conversie gestopt</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> Conversie mislukt</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> Conversie beëindigd</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> (beschadigde delen overgeslagen)</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> (slechts %1 van %2: de invoer houdt vroeg op)</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> (te groot voor dvd-spelers: zie Aangepast)</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>slechts %1 van %2: de invoer houdt vroeg op</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>AVI-bestanden|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> Niet opgeslagen: het omgezette bestand blijft in </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>Het bestand kon niet worden opgeslagen als %1: %2.<byte value="xd"/>Kies een andere naam of map.</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> Bestand opgeslagen</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> Bestand opgeslagen (slechts %1 van %2)</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>De installatie is onvolledig of er ontbreken bestanden.<byte value="xd"/>Installeer de toepassing opnieuw.</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>De conversie loopt nog. Weet u zeker dat u de toepassing wilt sluiten?</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>FLV-bestand openen</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>dat bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>het kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>De video %1 kan niet worden geopend:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> Verbindingsfout! Controleer uw internetverbinding of de firewallinstellingen.</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> %1 video’s: %2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — geen bestand</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — onleesbaar (%2)</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>Deze video’s kunnen niet worden geopend:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>Geconverteerde video’s opslaan in</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>%1 van %2 video’s geconverteerd naar %3.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1: slechts %2 van %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… en nog %1</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>Niet geconverteerd: </translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>De invoer houdt vroeg op: </translation>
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
        <translation>Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>Voor de beste prestaties en een perfecte kwaliteit raden wij de nieuwste versie aan. </translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Veel succes met deze toepassing.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>Nu downloaden</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>Versie %1 is te downloaden.</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>Beste klant, hartelijk dank voor het kiezen van ons product.</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>Al onze producten zijn door onze experts ontwikkeld voor foutloze werking, met de nieuwste technologieën, industriestandaarden en geoptimaliseerde code voor een zeer hoge snelheid. Een eenvoudige, gebruiksvriendelijke interface verhoogt uw productiviteit: weinig knoppen en gedetailleerde resultaten op het scherm. Ons team werkt vandaag en morgen aan de beste producten. Wij leveren u altijd kwaliteitssoftware die uw leven beter maakt. </translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>U gebruikt Windows Vista OS. Als de conversie niet goed werkt en het programma &quot;File Access Denied&quot; of ontbrekende bestanden meldt, verruim dan de beveiligingsbeperkingen en schakel Gebruikersaccountbeheer uit, of klik met de rechtermuisknop op het programma, kies &quot;Als administrator uitvoeren&quot; en daarna &quot;Toestaan&quot;.</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS.</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Veel succes met deze toepassing.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>Niet meer tonen</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
</TS>
