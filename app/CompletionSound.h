#pragma once

#include <QObject>

#include <string>

class QSoundEffect;

// The sound played when a conversion is done: the program's own sound, written as a new plain
// file when the user asks for it, and played from that file.
class CompletionSound : public QObject {
  Q_OBJECT

 public:
  // `path` is where the sound file lies (the program's folder).
  explicit CompletionSound(std::string path, QObject* parent = nullptr);

  // Writes the program's sound under the path. Only ever a new regular file: whatever has the
  // name already (the user's own sound, a link, a pipe) is left alone, and nothing is opened
  // through a link. A sound that cannot be written simply does not play.
  void Write() const;
  // Plays the file under the path, when it is a plain file.
  void Play();

 private:
  std::string path_;
  QSoundEffect* MediaPlayer1 = nullptr;  // made on first use: it wakes the audio system
};
