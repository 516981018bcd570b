<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>结束选项，使文件名可以以“-”开头</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>在窗口中将下载的网络视频（FLV、MP4、WebM、AVI 等）转换为 AVI 文件。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Quillmotion 需要图形会话（未找到显示器）。</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>用法：%1 [选项] [--] [文件]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>每个文件为要转换的视频，与用“打开”选择的效果相同；多个文件依次转换。</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>帧：%1 输出文件大小：%2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>没有等待保存的已转换文件</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>已存在同名文件</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> 第 %1 / %2 个：%3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>转换已停止</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>%1 团队敬上</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>保持原样</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Web video to AVI converter</source>
        <translation>网络视频转 AVI 工具</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>访问我们的网站，了解更多应用程序</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>转换为 AVI</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>视频设置</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>音频比特率</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>视频比特率</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>帧/秒</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>音频模式</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>完成时播放提示音</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> 就绪</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>进度... %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> 开始转换</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>停止转换吗？</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> 转换已停止；已转换的文件保留在 </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> 转换已停止</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> 转换失败</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> 转换结束</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> （已跳过损坏部分）</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> （仅 %1 / %2：输入提前结束）</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> （对 DVD 播放机过大：请见自定义）</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>仅 %1 / %2：输入提前结束</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>AVI 文件|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> 未保存：已转换的文件保留在 </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>无法将文件保存为 %1：%2。<byte value="xd"/>请选择其他名称或文件夹。</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> 文件已保存</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> 文件已保存（仅 %1 / %2）</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>安装不完整或缺少文件。<byte value="xd"/>请重新安装本应用程序。</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>转换仍在进行。确定要关闭应用程序吗？</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>打开 FLV 文件</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>无法打开视频 %1：<byte value="xd"/>%2。</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> 连接错误！请检查您的网络连接或防火墙设置。</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> %1 个视频：%2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — 不是文件</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — 无法读取（%2）</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>无法打开这些视频：<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>将转换后的视频保存到</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>已将 %2 个视频中的 %1 个转换到 %3。</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1：仅 %2 / %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… 另有 %1 个</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>未转换：</translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>输入提前结束：</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>为获得最佳性能、正确运行和完美的输出质量，建议您使用本软件的最新版本。</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>祝您使用愉快。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>立即下载更新</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>版本 %1 可供下载。</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>尊敬的客户，非常感谢您选择我们的产品。</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>我们的所有软件产品均由专家开发，采用最新技术、行业标准和专门优化的代码，运行无误、速度极快。简单友好的界面让您更加高效：只需少量按钮和控件，屏幕即显示详细结果。我们的团队今天和未来都致力于打造最好的产品。我们将始终为您提供优质软件，让您的生活更美好。</translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>您正在使用 Windows Vista OS 系统。如果转换无法正常进行，且程序提示“File Access Denied”或缺少文件，请更改安全限制并关闭用户帐户控制，或右键单击程序，选择“以管理员身份运行”，然后选择“允许”。</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>祝您使用愉快。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>不再显示此欢迎屏幕</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
</TS>
