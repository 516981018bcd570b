<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>termina le opzioni, così FILE può iniziare con &quot;-&quot;</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>Converte un video web scaricato (FLV, MP4, WebM, AVI e altri) in un file AVI, in una finestra.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Opzione sconosciuta: %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Quillmotion richiede una sessione grafica (nessun display trovato).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>Uso: %1 [OPZIONE] [--] [FILE]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>Ogni FILE è un video da convertire, come se fosse scelto con &quot;Apri&quot;; più file sono convertiti uno dopo l&apos;altro.</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>mancano %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>Fotogramma: %1 Dimensione: %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>nessun file convertito attende di essere salvato</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>esiste già un file con questo nome</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> %1 di %2: %3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>Conversione completata</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversione interrotta</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>Cordiali saluti, il team %1</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>originale</translation>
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
        <translation>Convertitore di video web in AVI</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>Visitate il nostro sito web per altre applicazioni</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>Crea AVI</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Impostazioni personalizzate</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Su misura</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Bitrate audio</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Bitrate video</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>Fotogrammi/s</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Modalità audio</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>Suono al termine</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Pronto</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>Progresso... %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> Inizio conversione</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>Interrompere la conversione?</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> Conversione interrotta; il file convertito resta in </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> Conversione interrotta</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> Conversione non riuscita</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> Fine conversione</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> (parti danneggiate saltate)</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> (solo %1 di %2: l&apos;ingresso finisce prima)</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> (troppo grande per i lettori DVD: vedi Su misura)</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>solo %1 di %2: l&apos;ingresso finisce prima</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>File AVI|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> Non salvato: il file convertito resta in </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>Impossibile salvare il file come %1: %2.<byte value="xd"/>Scegliete un altro nome o cartella.</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> File salvato</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> File salvato (solo %1 di %2)</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>Installazione incompleta o file mancanti.<byte value="xd"/>Reinstallate l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>La conversione è ancora in corso. Chiudere davvero l&apos;applicazione?</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>Apri file FLV</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non è leggibile (%1)</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>Impossibile aprire il video %1:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> Errore di connessione! Controllate la connessione a Internet o le impostazioni del firewall.</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> %1 video: %2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — non è un file</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — illeggibile (%2)</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>Questi video non si possono aprire:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>Salva i video convertiti in</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>%1 video su %2 convertiti in %3.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1: solo %2 di %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>Non convertiti: </translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>L&apos;ingresso finisce prima: </translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>Per prestazioni ottimali e una qualità perfetta vi consigliamo di usare l&apos;ultima versione. </translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Buon lavoro con questa applicazione.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>Scarica ora</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>Versione %1 disponibile per il download.</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>Gentile cliente, grazie per aver scelto il nostro prodotto.</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>Tutti i nostri prodotti sono stati sviluppati da esperti per funzionare senza errori, con le tecnologie più recenti, standard industriali e codice ottimizzato per la massima velocità. Un&apos;interfaccia semplice e intuitiva aumenta la vostra produttività: pochi pulsanti e risultati dettagliati sullo schermo. Il nostro team lavora ai prodotti migliori, oggi e in futuro. Vi offriremo sempre software di qualità che vi semplifica la vita. </translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>State usando Windows Vista OS. Se la conversione non funziona e il programma segnala &quot;File Access Denied&quot; o file mancanti, modificate le restrizioni di sicurezza e disattivate il Controllo account utente, oppure fate clic destro sul programma, scegliete &quot;Esegui come amministratore&quot; e poi &quot;Consenti&quot;.</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS.</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Buon lavoro con questa applicazione.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
</context>
</TS>
