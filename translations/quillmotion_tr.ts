<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>bu yardımı göster ve çık</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>sürümü göster ve çık</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>seçenekleri bitir, böylece DOSYA &quot;-&quot; ile başlayabilir</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>İndirilmiş bir web videosunu (FLV, MP4, WebM, AVI ve diğerleri) bir pencerede AVI dosyasına dönüştürür.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Bilinmeyen seçenek: %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Quillmotion grafik bir oturum gerektirir (ekran bulunamadı).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>Kullanım: %1 [SEÇENEK] [--] [DOSYA]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>Her DOSYA, &quot;Aç&quot; ile seçilmiş gibi dönüştürülecek bir videodur; birden çok dosya sırayla dönüştürülür.</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>Kare: %1 Dosya boyutu: %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>kaydedilmeyi bekleyen dönüştürülmüş dosya yok</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>bu adda bir dosya zaten var</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> %1 / %2: %3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>Dönüştürme tamamlandı</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Dönüştürme başarısız</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Dönüştürme durduruldu</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>Saygılarımızla, %1 ekibi</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>orijinal</translation>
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
        <translation>Web videolarını AVI&apos;ye dönüştürür</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>Daha fazla uygulama için web sitemizi ziyaret edin</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>AVI oluştur</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Özel ayarlar</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Video ayarları</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Ses bit hızı</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Video bit hızı</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>Kare/sn</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Ses modu</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>Bitince ses çal</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Hazır</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>İlerleme... %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> Dönüştürme başladı</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>Dönüştürme durdurulsun mu?</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> Dönüştürme durduruldu; dönüştürülen dosya şurada kalıyor: </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> Dönüştürme durduruldu</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> Dönüştürme başarısız</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> Dönüştürme bitti</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> (hasarlı kısımlar atlandı)</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> (yalnızca %1 / %2: giriş erken bitiyor)</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> (DVD oynatıcılar için fazla büyük: bkz. Özel)</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>yalnızca %1 / %2: giriş erken bitiyor</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>AVI dosyaları|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> Kaydedilmedi: dönüştürülen dosya şurada kalıyor: </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>Dosya %1 olarak kaydedilemedi: %2.<byte value="xd"/>Lütfen başka bir ad veya klasör seçin.</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> Dosya kaydedildi</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> Dosya kaydedildi (yalnızca %1 / %2)</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>Kurulum eksik veya bazı dosyalar yok.<byte value="xd"/>Lütfen uygulamayı yeniden kurun.</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>Dönüştürme hâlâ sürüyor. Uygulamayı kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>FLV dosyası aç</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>böyle bir dosya yok</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>bu bir dosya değil</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>okunamıyor (%1)</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>%1 videosu açılamıyor:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> Bağlantı hatası! Lütfen internet bağlantınızı veya güvenlik duvarı ayarlarını denetleyin.</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> %1 video: %2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — bir dosya değil</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — okunamıyor (%2)</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>Bu videolar açılamıyor:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>Dönüştürülen videoları kaydet:</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>%2 videodan %1 tanesi %3 klasörüne dönüştürüldü.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1: yalnızca %2 / %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… ve %1 tane daha</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>Dönüştürülmedi: </translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>Giriş erken bitiyor: </translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Yeni sürüm mevcut</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>En iyi performans, sorunsuz çalışma ve kusursuz çıktı kalitesi için en son sürümü öneririz. </translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Bu uygulamayla bol başarılar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>Şimdi indir</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>%1 sürümü indirilebilir.</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>Değerli müşterimiz, ürünümüzü seçtiğiniz için teşekkürler.</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>Tüm ürünlerimiz, uzmanlarımız tarafından hatasız çalışma için en yeni teknolojiler, endüstri standartları ve yüksek hız için optimize edilmiş kodla geliştirilmiştir. Kolay ve kullanıcı dostu arayüz verimliliğinizi artırır: yalnızca birkaç düğme ve ekranda ayrıntılı sonuçlar. Ekibimiz bugün ve gelecekte en iyi ürünler üzerinde çalışıyor. Size her zaman hayatınızı kolaylaştıran kaliteli yazılımlar sunacağız. </translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>Windows Vista OS kullanıyorsunuz. Dönüştürme düzgün çalışmazsa ve program &quot;File Access Denied&quot; ya da eksik dosya bildirirse güvenlik kısıtlamalarını değiştirip Kullanıcı Hesabı Denetimi&apos;ni kapatın veya programa sağ tıklayıp &quot;Yönetici olarak çalıştır&quot;ı, ardından &quot;İzin ver&quot;i seçin.</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Bu uygulamayla bol başarılar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>Bu ekranı bir daha gösterme</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
</context>
</TS>
