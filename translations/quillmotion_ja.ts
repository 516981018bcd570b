<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>オプションを終える（ファイル名を「-」で始められる）</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>ダウンロードした Web 動画（FLV、MP4、WebM、AVI など）をウィンドウで AVI ファイルに変換します。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>不明なオプション: %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>Quillmotion にはグラフィカルセッションが必要です（ディスプレイが見つかりません）。</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>使い方: %1 [オプション] [--] [ファイル]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>各ファイルは変換する動画で、「開く」で選んだのと同じように扱われます。複数の場合は順番に変換されます。</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>フレーム: %1 出力サイズ: %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>保存を待つ変換済みファイルはありません</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>同じ名前のファイルが既にあります</translation>
    </message>
    <message>
        <source> %1 of %2: %3</source>
        <translation> %1 / %2 本目：%3</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Conversion done</source>
        <translation>変換完了</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>変換を中止しました</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>%1 チーム一同</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>元のまま</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Web video to AVI converter</source>
        <translation>Web 動画を AVI に変換</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>他のアプリケーションは当社の Web サイトへ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>AVI に変換</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>ビデオ設定</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元のまま</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>音声ビットレート</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>映像ビットレート</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>フレーム/秒</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>音声モード</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>完了時に音を鳴らす</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> 準備完了</translation>
    </message>
    <message>
        <source>Progress... %p%</source>
        <translation>進行状況 %p%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> 変換開始</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>変換を中止しますか？</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> 変換を中止しました。変換済みファイルの場所: </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> 変換を中止しました</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> 変換に失敗しました</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> 変換終了</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> （破損部分をスキップ）</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> （%2 のうち %1 のみ：入力が途中で終わっています）</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> （DVD プレーヤーには大きすぎます：カスタムを参照）</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>%2 のうち %1 のみ：入力が途中で終わっています</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>AVI ファイル|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> 保存していません。変換済みファイルの場所: </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>ファイルを %1 として保存できませんでした: %2。<byte value="xd"/>別の名前かフォルダーを選んでください。</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> ファイルを保存しました</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> ファイルを保存しました（%2 のうち %1 のみ）</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>インストールが不完全か、ファイルが不足しています。<byte value="xd"/>アプリケーションを再インストールしてください。</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>変換はまだ実行中です。アプリケーションを終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>FLV ファイルを開く</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>そのファイルはありません</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>読み取れません（%1）</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>動画 %1 を開けません:<byte value="xd"/>%2。</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> 接続エラー！インターネット接続またはファイアウォールの設定を確認してください。</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> 動画 %1 本：%2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — ファイルではありません</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — 読み込めません（%2）</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>これらの動画を開けません:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>変換した動画の保存先</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>%2 本中 %1 本の動画を %3 に変換しました。</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1：%3 のうち %2 のみ</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… ほか %1 本</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>変換されなかった動画：</translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>入力が途中で終わっています：</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>最高の性能、正しい動作、完璧な出力品質のために、本ソフトウェアの最新版をお使いください。</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>このアプリケーションでのご成功を。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>今すぐダウンロード</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>バージョン %1 をダウンロードできます。</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>当社製品をお選びいただき、誠にありがとうございます。</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>当社の製品はすべて、最新技術と業界標準、高速動作のために最適化したコードを用いて、エラーのない動作を目指し専門家が開発しました。使いやすい画面で生産性が向上します。ボタンは少なく、画面には詳しい結果が表示されます。私たちは今もこれからも最高の製品づくりに取り組み、皆様の暮らしを良くする高品質なソフトウェアだけをお届けします。</translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>Windows Vista OS を使用しています。変換が正しく動作せず、「File Access Denied」やファイル不足が表示される場合は、セキュリティ制限を変更してユーザー アカウント制御を無効にするか、プログラムを右クリックして「管理者として実行」を選び、「許可」を選んでください。</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>このアプリケーションでのご成功を。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>次回からこの画面を表示しない</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
</TS>
