<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>завершить параметры, чтобы ФАЙЛ мог начинаться с «-»</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>Преобразует скачанное веб-видео (FLV, MP4, WebM, AVI и другие) в файл AVI, в окне.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Для работы Quillmotion нужен графический сеанс (дисплей не найден).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>Использование: %1 [ПАРАМЕТР] [--] [ФАЙЛ]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>Каждый ФАЙЛ — видео для преобразования, как если бы оно было выбрано кнопкой «Открыть»; несколько файлов преобразуются по очереди.</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>Кадр: %1 Размер файла: %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>нет преобразованного файла, ожидающего сохранения</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>файл с таким именем уже существует</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> %1 из %2: %3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>Преобразование завершено</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Преобразование остановлено</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>С уважением, команда %1</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>как есть</translation>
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
        <translation>Конвертер веб-видео в AVI</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>Посетите наш сайт, чтобы найти другие программы</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>Создать AVI</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Свои настройки</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходные</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Битрейт аудио</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Битрейт видео</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>Кадров/с</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Режим звука</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>Звук по окончании</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Готово</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>Выполнено %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> Начало преобразования</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>Остановить преобразование?</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> Преобразование остановлено; готовый файл остаётся здесь: </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> Преобразование остановлено</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> Ошибка преобразования</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> Конец преобразования</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> (повреждённые части пропущены)</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> (только %1 из %2: исходный файл обрывается)</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> (слишком велик для DVD-плееров: см. Свои)</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>только %1 из %2: исходный файл обрывается</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>Файлы AVI|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> Не сохранено: готовый файл остаётся здесь: </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>Не удалось сохранить файл как %1: %2.<byte value="xd"/>Выберите другое имя или папку.</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> Файл сохранён</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> Файл сохранён (только %1 из %2)</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>Установка не завершена или отсутствуют файлы.<byte value="xd"/>Переустановите программу.</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>Преобразование ещё выполняется. Действительно закрыть программу?</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>Открыть файл FLV</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>Невозможно открыть видео %1:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> Ошибка соединения! Проверьте подключение к интернету или настройки брандмауэра.</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> Видео (%1): %2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — это не файл</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — не читается (%2)</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>Эти видео нельзя открыть:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>Сохранить преобразованные видео в</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>Преобразовано видео: %1 из %2, в %3.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1: только %2 из %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>Не преобразованы: </translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>Исходный файл обрывается: </translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>Для лучшей производительности и качества рекомендуем использовать последнюю версию. </translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Успехов в работе с программой.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>Версия %1 доступна для загрузки.</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>Уважаемый клиент, спасибо, что выбрали наш продукт.</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>Все наши программы разработаны специалистами для безошибочной работы с использованием новейших технологий, отраслевых стандартов и оптимизированного кода для максимальной скорости. Простой и удобный интерфейс повышает вашу продуктивность: всего несколько кнопок и подробные результаты на экране. Наша команда создаёт лучшие продукты сегодня и завтра. Мы всегда будем предлагать вам только качественные программы, которые делают жизнь лучше. </translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>Вы работаете в Windows Vista OS. Если преобразование не работает и программа сообщает «File Access Denied» или об отсутствии файлов, ослабьте ограничения безопасности и отключите контроль учётных записей или щёлкните программу правой кнопкой, выберите «Запуск от имени администратора», а затем «Разрешить».</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS.</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Успехов в работе с программой.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
</TS>
