<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>показати цю довідку й вийти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показати версію й вийти</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>завершити параметри, щоб ФАЙЛ міг починатися з «-»</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>Перетворює завантажене веб-відео (FLV, MP4, WebM, AVI та інші) на файл AVI, у вікні.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Невідомий параметр: %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Quillmotion потребує графічного сеансу (дисплей не знайдено).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>Використання: %1 [ПАРАМЕТР] [--] [ФАЙЛ]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>Кожен ФАЙЛ — відео для перетворення, ніби його вибрано кнопкою «Відкрити»; кілька файлів перетворюються по черзі.</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>залишилося %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>Кадр: %1 Розмір файлу: %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>немає перетвореного файлу, що чекає на збереження</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>файл із такою назвою вже існує</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> %1 з %2: %3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>Перетворення завершено</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Помилка перетворення</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Перетворення зупинено</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>З повагою, команда %1</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>без змін</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Web video to AVI converter</source>
        <translation>Конвертер веб-відео в AVI</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>Відвідайте наш сайт, щоб знайти інші програми</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>Створити AVI</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Власні налаштування</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Початкові</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власні</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Бітрейт аудіо</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Бітрейт відео</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>Кадрів/с</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Режим звуку</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>Звук наприкінці</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Готово</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>Виконано %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> Початок перетворення</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>Зупинити перетворення?</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> Перетворення зупинено; готовий файл лишається тут: </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> Перетворення зупинено</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> Помилка перетворення</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> Кінець перетворення</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> (пошкоджені частини пропущено)</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> (лише %1 з %2: вхідний файл обривається)</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> (завеликий для DVD-програвачів: див. Власні)</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>лише %1 з %2: вхідний файл обривається</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>Файли AVI|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> Не збережено: готовий файл лишається тут: </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>Не вдалося зберегти файл як %1: %2.<byte value="xd"/>Виберіть іншу назву або теку.</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> Файл збережено</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> Файл збережено (лише %1 з %2)</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>Встановлення не завершено або бракує файлів.<byte value="xd"/>Перевстановіть програму.</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>Перетворення ще триває. Справді закрити програму?</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>Відкрити файл FLV</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файлу немає</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>його не можна прочитати (%1)</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>Неможливо відкрити відео %1:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> Помилка з&apos;єднання! Перевірте підключення до інтернету або налаштування брандмауера.</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> Відео (%1): %2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — це не файл</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — не читається (%2)</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>Ці відео не можна відкрити:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>Зберегти перетворені відео в</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>Перетворено відео: %1 з %2, у %3.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1: лише %2 з %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… і ще %1</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>Не перетворено: </translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>Вхідний файл обривається: </translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>Для найкращої швидкодії та якості радимо користуватися найновішою версією програми. </translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Успіхів у роботі з програмою.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>Версія %1 доступна для завантаження.</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>Ласкаво просимо</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>Шановний клієнте, дякуємо, що обрали наш продукт.</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>Усі наші програми розроблені фахівцями для безпомилкової роботи з використанням новітніх технологій, галузевих стандартів і оптимізованого коду для максимальної швидкості. Простий і зручний інтерфейс підвищує вашу продуктивність: лише кілька кнопок і докладні результати на екрані. Наша команда створює найкращі продукти сьогодні й завтра. Ми завжди пропонуватимемо вам лише якісні програми, що роблять життя кращим. </translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>Ви працюєте у Windows Vista OS. Якщо перетворення не працює і програма повідомляє «File Access Denied» або про відсутність файлів, послабте обмеження безпеки й вимкніть контроль облікових записів або клацніть програму правою кнопкою, виберіть «Запуск від імені адміністратора», а потім «Дозволити».</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS.</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Успіхів у роботі з програмою.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>Більше не показувати</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
</context>
</TS>
