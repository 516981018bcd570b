/*
 * Gives tests a real media file by running the external ffmpeg tool and waiting for it. The clip
 * counts as made only when ffmpeg ends normally with status 0 within two minutes.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Makes a small FLV clip with the ffmpeg tool: a moving test picture of `size` at 25 frames a
// second and a 660 Hz tone, `seconds` long, as a typical web download is coded.
inline bool MakeFlvClip(const QString& path, int seconds,
                        const QString& size = QStringLiteral("160x120")) {
  QProcess ffmpeg;
  // ffmpeg's output and errors go straight to this process's own channels. With "-v error", only
  // its failures reach the test log, and no unread pipe can fill up and stall it.
  ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
  // Two generated lavfi inputs are cut to `seconds` by -t, and -y lets a test reuse a path. If
  // ffmpeg cannot be started, waitForFinished below returns false, so the helper reports failure.
  ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-v",
                                                     "error",
                                                     "-y",
                                                     "-f",
                                                     "lavfi",
                                                     "-i",
                                                     "testsrc=size=" + size + ":rate=25",
                                                     "-f",
                                                     "lavfi",
                                                     "-i",
                                                     "sine=frequency=660:sample_rate=22050",
                                                     "-t",
                                                     QString::number(seconds),
                                                     "-c:v",
                                                     "flv1",
                                                     "-c:a",
                                                     "libmp3lame",
                                                     "-ar",
                                                     "22050",
                                                     "-b:a",
                                                     "64k",
                                                     path});
  return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
         ffmpeg.exitCode() == 0;
}
