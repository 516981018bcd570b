#include "app/CompletionSound.h"

#include <unistd.h>

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

#include "platform/Files.h"
#include "platform/ScopeGuard.h"
#include "platform/UniqueFd.h"

CompletionSound::CompletionSound(std::string path, QObject* parent)
    : QObject(parent), path_(std::move(path)) {}

void CompletionSound::Write() const {
  QFile chime(QStringLiteral(":/sound.wav"));
  if (!chime.open(QIODevice::ReadOnly)) return;
  const QByteArray sound = chime.readAll();
  std::error_code error;
  platform::UniqueFd target = platform::CreateNewFile(path_, 0644, error);
  if (error) return;
  // A cut-off sound is worse than none; the file is the one just made here.
  platform::ScopeGuard removeCutOff([this] { unlink(path_.c_str()); });
  error = platform::WriteAll(
      target.Get(), std::string_view(sound.constData(), static_cast<std::size_t>(sound.size())));
  if (!error) error = target.Close();
  if (!error) removeCutOff.Dismiss();
}

void CompletionSound::Play() {
  // Something else than a plain file of that name (a link, a pipe that would never end) is
  // not the program's sound.
  if (!platform::IsPlainFile(path_)) return;
  // Playback errors (no audio device, a damaged file) are only reported through the
  // effect's status, which nothing waits for.
  if (!MediaPlayer1) MediaPlayer1 = new QSoundEffect(this);
  MediaPlayer1->stop();
  MediaPlayer1->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(path_)));
  MediaPlayer1->play();
}
