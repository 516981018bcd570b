<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>terminar las opciones, para que ARCHIVO pueda empezar por «-»</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>Convierte un vídeo web descargado (FLV, MP4, WebM, AVI y otros) en un archivo AVI, en una ventana.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Opción desconocida: %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Quillmotion necesita una sesión gráfica (no se encontró ninguna pantalla).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>Uso: %1 [OPCIÓN] [--] [ARCHIVO]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>Cada ARCHIVO es un vídeo que se convertirá, como si se eligiera con «Abrir»; varios se convierten uno tras otro.</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>Fotograma: %1 Tamaño: %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>ningún archivo convertido espera ser guardado</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>La conversión falló</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversión detenida</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>Atentamente, el equipo de %1</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>como original</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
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
        <translation>Conversor de vídeo web a AVI</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>Visite nuestro sitio web para ver más aplicaciones</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>Crear AVI</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Ajustes personalizados</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Ajustes de vídeo</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>A medida</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Bitrate de audio</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Bitrate de vídeo</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>Fotogramas/s</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Modo de audio</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>Sonido al terminar</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Listo</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>Progreso... %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> Inicio de la conversión</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>¿Detener la conversión?</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> Conversión detenida; el archivo convertido queda en </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> Conversión detenida</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> La conversión falló</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> Fin de la conversión</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> (partes dañadas omitidas)</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> (solo %1 de %2: la entrada termina antes)</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> (demasiado grande para reproductores DVD: ver A medida)</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>solo %1 de %2: la entrada termina antes</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>Archivos AVI|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> No guardado: el archivo convertido queda en </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>No se pudo guardar el archivo como %1: %2.<byte value="xd"/>Elija otro nombre o carpeta.</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> Archivo guardado</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> Archivo guardado (solo %1 de %2)</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>La instalación está incompleta o faltan archivos.<byte value="xd"/>Vuelva a instalar la aplicación.</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>La conversión sigue en curso. ¿Seguro que desea cerrar la aplicación?</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>Abrir archivo FLV</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>No se puede abrir el vídeo %1:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> ¡Error de conexión! Compruebe su conexión a Internet o la configuración del cortafuegos.</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> %1 vídeos: %2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — no es un archivo</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — no se puede leer (%2)</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>Estos vídeos no se pueden abrir:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>Guardar los vídeos convertidos en</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>%1 de %2 vídeos convertidos en %3.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1: solo %2 de %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>Sin convertir: </translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>La entrada termina antes: </translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>Para un rendimiento óptimo y una calidad perfecta, le recomendamos usar la última versión. </translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Mucho éxito con esta aplicación.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>Descargar ahora</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>Versión %1 disponible para descargar.</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>Estimado cliente, muchas gracias por elegir nuestro producto.</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>Todos nuestros productos han sido desarrollados por expertos para funcionar sin errores, con las últimas tecnologías, estándares industriales y código optimizado para una velocidad extrema. Una interfaz sencilla y fácil de usar aumenta su productividad: pocos botones y resultados detallados en pantalla. Nuestro equipo trabaja en los mejores productos, hoy y mañana. Siempre le ofreceremos software de calidad que le haga la vida más fácil. </translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>Está usando Windows Vista OS. Si la conversión no funciona bien y el programa muestra «File Access Denied» o faltan archivos, cambie las restricciones de seguridad y desactive el Control de cuentas de usuario, o haga clic derecho en el programa, elija «Ejecutar como administrador» y luego «Permitir».</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS.</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Mucho éxito con esta aplicación.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
</TS>
