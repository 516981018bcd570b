#pragma once

#include <cstdint>
#include <string>

#include "converter/FFmpegPtr.h"
#include "platform/Files.h"

namespace converter {

// A file that only appears under its name once it is complete. It is written in the output's
// folder as an unnamed file (or, where the file system has none, under a hidden temporary
// name) and linked into place by Commit; if Commit never happens nothing is left behind.
class PendingFile {
 public:
  explicit PendingFile(std::string finalPath);  // throws ConversionError
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  int Descriptor() const { return unnamed_.IsOpen() ? unnamed_.Get() : named_.Fd(); }
  // Gives the file its final name. Without `overwrite` a file already there is kept and the
  // commit fails; with it, that file is replaced in one step, never removed first. When the
  // folder refuses the name (made read-only, full, taken away from the user meanwhile), the
  // finished file is kept in the user's private folder for converted files instead, and
  // KeptAt() says where; only when that fails too does the commit fail.
  void Commit(bool overwrite);
  // Where the file was kept because its folder refused it; empty when it has its final name.
  const std::string& KeptAt() const { return keptAt_; }
  // Why the folder refused the final name, when KeptAt() is set.
  std::error_code Refusal() const { return refusal_; }

 private:
  std::error_code CommitInPlace(bool overwrite);
  // Copies the data into a new file in the private folder for converted files, named as the
  // final name (with " (2)", " (3)", ... when taken); false when that cannot be done.
  bool KeepInPrivateFolder();
  [[noreturn]] void Fail(std::error_code error) const;

  std::string finalPath_;
  platform::UniqueFd unnamed_;     // the unnamed file, or
  platform::TemporaryFile named_;  // the hidden named one
  std::string keptAt_;
  // Why the final name's folder refused the file; set from the start when it is written in the
  // private folder.
  std::error_code refusal_;
};

// The output container, written through a PendingFile.
class OutputFile {
 public:
  OutputFile(const std::string& path, const AVOutputFormat* format);
  const std::string& Path() const { return path_; }

  AVStream* AddStream(const AVCodecContext& encoder);
  void WriteHeader();
  // Hands the packet (in its stream's time base) to the interleaving muxer.
  void WritePacket(AVPacket* packet);
  // Writes the index and trailer and gives the file its name.
  void Finish(bool overwrite);
  // See PendingFile::KeptAt and Refusal.
  const std::string& KeptAt() const { return file_.KeptAt(); }
  std::error_code Refusal() const { return file_.Refusal(); }
  std::int64_t BytesWritten() const;
  // Whether the container keeps each stream's start time, so that an audio encoder's delay
  // (its first packets' negative timestamps) is undone on playback. AVI sound has no
  // timestamps: players start it with the first picture.
  bool RecordsStartDelay() const;
  AVFormatContext* Format() const { return format_.get(); }

 private:
  [[noreturn]] void Fail(int error) const;

  std::string path_;
  PendingFile file_;
  IoContextPtr io_;
  OutputFormatPtr format_;
  std::int64_t finalSize_ = -1;
};

}  // namespace converter
