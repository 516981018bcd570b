<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar a versão e sair</translation>
    </message>
    <message>
        <source>end the options, so that FILE may begin with &apos;-&apos;</source>
        <translation>encerrar as opções, para que ARQUIVO possa começar com &quot;-&quot;</translation>
    </message>
    <message>
        <source>Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, in a window.</source>
        <translation>Converte um vídeo da web baixado (FLV, MP4, WebM, AVI e outros) em um arquivo AVI, em uma janela.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Opção desconhecida: %1</translation>
    </message>
    <message>
        <source>Quillmotion needs a graphical session (no display found).</source>
        <translation>O Quillmotion precisa de uma sessão gráfica (nenhuma tela encontrada).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [--] [FILE]...</source>
        <translation>Uso: %1 [OPÇÃO] [--] [ARQUIVO]...</translation>
    </message>
    <message>
        <source>Each FILE is a video to convert, as if chosen with Open; several are converted one after another.</source>
        <translation>Cada ARQUIVO é um vídeo a converter, como se escolhido em &quot;Abrir&quot;; vários são convertidos um após o outro.</translation>
    </message>
</context>
<context>
    <name>ConversionSession</name>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>Frame: %1 Output file size: %2</source>
        <translation>Quadro: %1 Tamanho: %2</translation>
    </message>
    <message>
        <source>no converted file awaits saving</source>
        <translation>nenhum arquivo convertido aguarda ser salvo</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>já existe um arquivo com esse nome</translation>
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
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>A conversão falhou</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversão interrompida</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>Sincerely yours, %1 team</source>
        <translation>Atenciosamente, equipe %1</translation>
    </message>
</context>
<context>
    <name>OptionCatalogue</name>
    <message>
        <source>keep Original</source>
        <translation>original</translation>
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
        <translation>Conversor de vídeos da web para AVI</translation>
    </message>
    <message>
        <source>Visit our web site for more applications</source>
        <translation>Visite nosso site para conhecer mais aplicativos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Convert to AVI</source>
        <translation>Gerar AVI</translation>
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
        <translation>Sob medida</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Bitrate de áudio</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Bitrate de vídeo</translation>
    </message>
    <message>
        <source>Frames/s</source>
        <translation>Quadros/s</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Modo de áudio</translation>
    </message>
    <message>
        <source>Play sound when done</source>
        <translation>Som ao terminar</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source> Begin conversion</source>
        <translation> Início da conversão</translation>
    </message>
    <message>
        <source>Stop the conversion?</source>
        <translation>Interromper a conversão?</translation>
    </message>
    <message>
        <source> Conversion stopped; the converted file stays at </source>
        <translation> Conversão interrompida; o arquivo convertido fica em </translation>
    </message>
    <message>
        <source> Conversion stopped</source>
        <translation> Conversão interrompida</translation>
    </message>
    <message>
        <source> Conversion failed</source>
        <translation> A conversão falhou</translation>
    </message>
    <message>
        <source> End conversion</source>
        <translation> Fim da conversão</translation>
    </message>
    <message>
        <source> (damaged parts skipped)</source>
        <translation> (partes danificadas ignoradas)</translation>
    </message>
    <message>
        <source> (only %1 of %2: the input ends early)</source>
        <translation> (só %1 de %2: a entrada termina antes)</translation>
    </message>
    <message>
        <source> (too large for DVD players: see Custom)</source>
        <translation> (grande demais para aparelhos de DVD: veja Sob medida)</translation>
    </message>
    <message>
        <source>only %1 of %2: the input ends early</source>
        <translation>só %1 de %2: a entrada termina antes</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>AVI files|*.avi</source>
        <translation>Arquivos AVI|*.avi</translation>
    </message>
    <message>
        <source> Not saved: the converted file stays at </source>
        <translation> Não salvo: o arquivo convertido fica em </translation>
    </message>
    <message>
        <source>The file could not be saved as %1: %2.<byte value="xd"/>Please choose another name or folder.</source>
        <translation>Não foi possível salvar o arquivo como %1: %2.<byte value="xd"/>Escolha outro nome ou pasta.</translation>
    </message>
    <message>
        <source> File saved</source>
        <translation> Arquivo salvo</translation>
    </message>
    <message>
        <source> File saved (only %1 of %2)</source>
        <translation> Arquivo salvo (só %1 de %2)</translation>
    </message>
    <message>
        <source>Installation incomplete or missing some files.<byte value="xd"/>Please reinstall the application.</source>
        <translation>A instalação está incompleta ou faltam arquivos.<byte value="xd"/>Reinstale o aplicativo.</translation>
    </message>
    <message>
        <source>Conversion still runs. Are you sure you want to close the application?</source>
        <translation>A conversão ainda está em andamento. Deseja mesmo fechar o aplicativo?</translation>
    </message>
    <message>
        <source>Open FLV file</source>
        <translation>Abrir arquivo FLV</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>The video %1 cannot be opened:<byte value="xd"/>%2.</source>
        <translation>Não é possível abrir o vídeo %1:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source> Connection Error !!! Please check your internet connection or firewall settings.</source>
        <translation> Erro de conexão! Verifique sua conexão com a internet ou as configurações do firewall.</translation>
    </message>
    <message>
        <source> %1 videos: %2</source>
        <translation> %1 vídeos: %2</translation>
    </message>
    <message>
        <source>%1 — it is not a file</source>
        <translation>%1 — não é um arquivo</translation>
    </message>
    <message>
        <source>%1 — it cannot be read (%2)</source>
        <translation>%1 — não pode ser lido (%2)</translation>
    </message>
    <message>
        <source>These videos cannot be opened:<byte value="xd"/>%1</source>
        <translation>Estes vídeos não podem ser abertos:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save the converted videos in</source>
        <translation>Salvar os vídeos convertidos em</translation>
    </message>
    <message>
        <source>%1 of %2 videos converted into %3.</source>
        <translation>%1 de %2 vídeos convertidos em %3.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: only %2 of %3</source>
        <translation>%1: só %2 de %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message>
        <source>Not converted: </source>
        <translation>Não convertidos: </translation>
    </message>
    <message>
        <source>The input ends early: </source>
        <translation>A entrada termina antes: </translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>For best performance, correct working and perfect output quality we suggest you use latest version of this software. </source>
        <translation>Para o melhor desempenho e uma qualidade perfeita, recomendamos usar a versão mais recente. </translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Muito sucesso com este aplicativo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download update now</source>
        <translation>Baixar agora</translation>
    </message>
    <message>
        <source>Version %1 available to download.</source>
        <translation>Versão %1 disponível para download.</translation>
    </message>
</context>
<context>
    <name>TFormW</name>
    <message>
        <source>Welcome screen</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Dear customer, thank you very much for choosing our product.</source>
        <translation>Caro cliente, muito obrigado por escolher nosso produto.</translation>
    </message>
    <message>
        <source>All software products has been developed by our experts for errorless operation, using latest technologies, industrial standards and specially optimized code for extremely fast operation speeds. Easy and user friendly program interface brings you higher productivity. Only few function buttons and controls are used. Screen shows detailed results. Our team work on best products today and in future. We shall always give to you only quality software, that make you live better. </source>
        <translation>Todos os nossos produtos foram desenvolvidos por especialistas para funcionar sem erros, com as tecnologias mais recentes, padrões da indústria e código otimizado para máxima velocidade. Uma interface simples e amigável aumenta sua produtividade: poucos botões e resultados detalhados na tela. Nossa equipe trabalha nos melhores produtos, hoje e no futuro. Sempre ofereceremos a você software de qualidade que torna sua vida melhor. </translation>
    </message>
    <message>
        <source>You are running under Windows Vista OS. If the conversion process not works properly and the program writes &quot;File Access Denied&quot; or missing some file change the security restrictions and turn your user agent control off in Windows Vista OS or run the program with right click and choose &quot;Run as administrator&quot; and then Allow &quot;I trust this program&quot;.</source>
        <translation>Você está usando o Windows Vista OS. Se a conversão não funcionar e o programa mostrar &quot;File Access Denied&quot; ou faltarem arquivos, altere as restrições de segurança e desative o Controle de Conta de Usuário, ou clique com o botão direito no programa, escolha &quot;Executar como administrador&quot; e depois &quot;Permitir&quot;.</translation>
    </message>
    <message>
        <source>Windows Vista OS.</source>
        <translation>Windows Vista OS.</translation>
    </message>
    <message>
        <source>Have a lot of success with this application.</source>
        <translation>Muito sucesso com este aplicativo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Don&apos;t show this welcome screen again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
</TS>
