<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>pokaż tę pomoc i zakończ</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>pokaż wersję i zakończ</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>zakończ opcje, aby PLIK mógł zaczynać się od „-”</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>Konwertuje pobrane wideo z sieci (FLV, MP4, WebM, AVI i inne) do pliku AVI, w oknie.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Nieznana opcja: %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Quillmotion wymaga sesji graficznej (nie znaleziono ekranu).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>Użycie: %1 [OPCJA] [--] [PLIK]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>Każdy PLIK to wideo do konwersji, jak wybrane przyciskiem „Otwórz”; kilka plików jest konwertowanych po kolei.</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>zostało %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>Klatka: %1 Rozmiar pliku: %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>żaden przekonwertowany plik nie czeka na zapis</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>plik o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> %1 z %2: %3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>Konwersja zakończona</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konwersja nie powiodła się</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Konwersja zatrzymana</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>Z wyrazami szacunku, zespół %1</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>jak oryginał</translation>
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
        <translation>Konwerter wideo z sieci do AVI</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>Odwiedź naszą stronę, aby poznać więcej aplikacji</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>Utwórz AVI</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Ustawienia własne</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginalne</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Bitrate audio</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Bitrate wideo</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>Klatki/s</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Tryb audio</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>Dźwięk na koniec</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Gotowe</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>Postęp... %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> Początek konwersji</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>Zatrzymać konwersję?</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> Konwersja zatrzymana; przekonwertowany plik pozostaje w </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> Konwersja zatrzymana</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> Konwersja nie powiodła się</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> Koniec konwersji</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> (pominięto uszkodzone części)</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> (tylko %1 z %2: plik wejściowy kończy się wcześniej)</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> (za duży dla odtwarzaczy DVD: zobacz Własne)</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>tylko %1 z %2: plik wejściowy kończy się wcześniej</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>Pliki AVI|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> Nie zapisano: przekonwertowany plik pozostaje w </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>Nie można zapisać pliku jako %1: %2.<byte value="xd"/>Wybierz inną nazwę lub folder.</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> Plik zapisany</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> Plik zapisany (tylko %1 z %2)</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>Instalacja jest niekompletna lub brakuje plików.<byte value="xd"/>Zainstaluj aplikację ponownie.</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>Konwersja nadal trwa. Czy na pewno zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>Otwórz plik FLV</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>taki plik nie istnieje</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>Nie można otworzyć wideo %1:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> Błąd połączenia! Sprawdź połączenie z internetem lub ustawienia zapory.</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> Filmy (%1): %2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — to nie jest plik</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — nie można odczytać (%2)</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>Tych filmów nie można otworzyć:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>Zapisz przekonwertowane filmy w</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>Przekonwertowano %1 z %2 filmów do %3.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1: tylko %2 z %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… i %1 więcej</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>Nie przekonwertowano: </translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>Plik wejściowy kończy się wcześniej: </translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Dostępna nowa wersja</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>Dla najlepszej wydajności i jakości zalecamy korzystanie z najnowszej wersji programu. </translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Powodzenia z tą aplikacją.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>Pobierz teraz</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>Wersja %1 dostępna do pobrania.</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>Witaj</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>Drogi Kliencie, dziękujemy za wybór naszego produktu.</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>Wszystkie nasze produkty opracowali eksperci z myślą o bezbłędnym działaniu, z użyciem najnowszych technologii, standardów branżowych i zoptymalizowanego kodu dla najwyższej szybkości. Prosty, przyjazny interfejs zwiększa Twoją wydajność: niewiele przycisków, szczegółowe wyniki na ekranie. Nasz zespół tworzy najlepsze produkty dziś i w przyszłości. Zawsze dostarczymy Ci oprogramowanie wysokiej jakości, które ułatwia życie. </translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>Używasz systemu Windows Vista OS. Jeśli konwersja nie działa poprawnie, a program zgłasza „File Access Denied” lub brak plików, zmień ograniczenia zabezpieczeń i wyłącz Kontrolę konta użytkownika albo kliknij program prawym przyciskiem, wybierz „Uruchom jako administrator”, a następnie „Zezwalaj”.</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS.</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Powodzenia z tą aplikacją.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
</TS>
