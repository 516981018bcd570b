#include "converter/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string_view>

#include "converter/Errors.h"

namespace converter {
namespace {

std::string SystemError(int error) { return std::strerror(error); }

// A hidden name beside `path` that ends in six random characters, one no one else uses.
std::string RandomNameBeside(const std::string& path) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string suffix;
  for (int i = 0; i < 6; ++i) suffix += kLetters[random() % (sizeof kLetters - 1)];
  return platform::HiddenNameBeside(path, suffix);
}

// The custom I/O of the muxer: plain writes and seeks on the pending file's descriptor.
int WriteToFile(void* opaque, std::uint8_t* data, int size) {
  const int descriptor = static_cast<PendingFile*>(opaque)->Descriptor();
  const std::error_code error = platform::WriteAll(
      descriptor, {reinterpret_cast<const char*>(data), static_cast<std::size_t>(size)});
  return error ? AVERROR(error.value()) : size;
}

std::int64_t SeekInFile(void* opaque, std::int64_t offset, int whence) {
  const int descriptor = static_cast<PendingFile*>(opaque)->Descriptor();
  if (whence == AVSEEK_SIZE) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? status.st_size : AVERROR(errno);
  }
  const off_t position = lseek(descriptor, offset, whence & ~AVSEEK_FORCE);
  return position < 0 ? AVERROR(errno) : position;
}

}  // namespace

PendingFile::PendingFile(std::string finalPath) : finalPath_(std::move(finalPath)) {
  // An unnamed file vanishes by itself if the converter is killed.
  if (access("/proc/self/fd", X_OK) == 0) {
    const std::string folder = platform::FolderOf(finalPath_);
    unnamed_.Reset(open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (unnamed_.IsOpen()) return;
    // A folder that refuses files now (made read-only since the name was chosen): the file is
    // written in the private folder for converted files and kept there by Commit.
    const std::error_code refusal(errno, std::generic_category());
    if (platform::IsFolderRefusal(refusal)) {
      const std::string privateFolder = platform::ConvertedFilesFolder();
      if (!privateFolder.empty() && !platform::MakePrivateFolder(privateFolder))
        unnamed_.Reset(open(privateFolder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
      if (unnamed_.IsOpen()) {
        refusal_ = refusal;
        return;
      }
      errno = refusal.value();
    }
    // Other errors (no such folder, no permission) are the folder's, not the file system's.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      Fail({errno, std::generic_category()});
  }
  std::error_code error;
  named_ = platform::TemporaryFile::CreateBeside(finalPath_, error);
  if (error) Fail(error);
  // A temporary file is private; give it the permissions a new file normally gets.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(named_.Fd(), 0666 & ~mask);  // a failure only leaves the file private
}

void PendingFile::Commit(bool overwrite) {
  // Written in the private folder from the start: its folder had refused it already.
  const std::error_code error = refusal_ ? refusal_ : CommitInPlace(overwrite);
  if (!error) return;
  if (!platform::IsFolderRefusal(error) || !KeepInPrivateFolder()) Fail(error);
  refusal_ = error;
}

std::error_code PendingFile::CommitInPlace(bool overwrite) {
  if (unnamed_.IsOpen()) {
    // An unnamed file can only be linked to a name that is free. Without -y that is the final
    // name itself, so a file appearing meanwhile is never replaced; with -y it is a hidden
    // name beside it that is then renamed over the final one in one step, so an older file
    // of that name stays whole until the new one takes its place.
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed_.Get());
    if (!overwrite) {
      if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, finalPath_.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return {errno, std::generic_category()};
      if (const std::error_code error = unnamed_.Close()) {
        // The data may not have reached the disk: nothing is given the final name.
        unlink(finalPath_.c_str());
        Fail(error);
      }
      return {};
    }
    std::string hidden = RandomNameBeside(finalPath_);
    while (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno != EEXIST) return {errno, std::generic_category()};
      hidden = RandomNameBeside(finalPath_);
    }
    named_ = platform::TemporaryFile(std::move(unnamed_), std::move(hidden));
  }
  // Not synced: the system writes the output back in its own time, as for any other file.
  return named_.Commit(finalPath_,
                       overwrite ? platform::OnExisting::Replace : platform::OnExisting::Refuse,
                       platform::Durability::AsWritten);
}

bool PendingFile::KeepInPrivateFolder() {
  // A hidden named file is gone once its commit failed; only an unnamed one can still be kept.
  if (!unnamed_.IsOpen()) return false;
  const std::string folder = platform::ConvertedFilesFolder();
  if (folder.empty() || platform::MakePrivateFolder(folder)) return false;
  const std::string name = platform::NameOf(finalPath_);
  const std::size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string extension = stem.size() == name.size() ? "" : name.substr(stem.size());
  constexpr unsigned kCopiesTried = 9999;
  for (unsigned copy = 1; copy <= kCopiesTried; ++copy) {
    const std::string target =
        folder + "/" + stem + (copy > 1 ? " (" + std::to_string(copy) + ")" : "") + extension;
    std::error_code error;
    platform::TemporaryFile kept = platform::TemporaryFile::CreateBeside(target, error);
    if (error || lseek(unnamed_.Get(), 0, SEEK_SET) != 0) return false;
    if (platform::CopyAll(unnamed_.Get(), kept.Fd())) return false;
    // Refuse: a file of the user's under that name stays, and the next name is tried.
    error = kept.Commit(target, platform::OnExisting::Refuse, platform::Durability::AsWritten);
    if (error == std::errc::file_exists) continue;
    if (error) return false;
    keptAt_ = target;
    return true;
  }
  return false;
}

void PendingFile::Fail(std::error_code error) const {
  throw ConversionError(
      FileMessage(finalPath_, "cannot be written: " + SystemError(error.value())));
}

OutputFile::OutputFile(const std::string& path, const AVOutputFormat* format)
    : path_(path), file_(path) {
  constexpr int kBufferSize = 1 << 16;
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferSize));
  if (!buffer) throw std::bad_alloc();
  // file_ outlives io_, which is declared after it.
  io_.reset(avio_alloc_context(buffer, kBufferSize, 1, &file_, nullptr, WriteToFile, SeekInFile));
  if (!io_) {
    av_free(buffer);
    throw std::bad_alloc();
  }
  AVFormatContext* context = nullptr;
  const int ret = avformat_alloc_output_context2(&context, format, nullptr, path.c_str());
  if (ret < 0) Fail(ret);
  format_.reset(context);
  format_->pb = io_.get();
  format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  // AVI sound has no timestamps: shifting all streams to make the audio encoder's negative
  // start (its delay) zero would only push the video back by an empty frame.
  if (std::string_view(format->name) == "avi")
    format_->avoid_negative_ts = AVFMT_AVOID_NEG_TS_DISABLED;
}

AVStream* OutputFile::AddStream(const AVCodecContext& encoder) {
  AVStream* stream = avformat_new_stream(format_.get(), nullptr);
  if (!stream) throw std::bad_alloc();
  const int ret = avcodec_parameters_from_context(stream->codecpar, &encoder);
  if (ret < 0) Fail(ret);
  stream->time_base = encoder.time_base;
  stream->sample_aspect_ratio = encoder.sample_aspect_ratio;
  if (encoder.codec_type == AVMEDIA_TYPE_VIDEO) stream->avg_frame_rate = encoder.framerate;
  return stream;
}

void OutputFile::WriteHeader() {
  const int ret = avformat_write_header(format_.get(), nullptr);
  if (ret < 0) Fail(ret);
}

void OutputFile::WritePacket(AVPacket* packet) {
  const int ret = av_interleaved_write_frame(format_.get(), packet);
  if (ret < 0) Fail(ret);
  if (io_->error < 0) Fail(io_->error);
}

void OutputFile::Finish(bool overwrite) {
  int ret = av_write_trailer(format_.get());
  if (ret < 0) Fail(ret);
  avio_flush(io_.get());
  if (io_->error < 0) Fail(io_->error);
  finalSize_ = avio_size(io_.get());
  file_.Commit(overwrite);
}

bool OutputFile::RecordsStartDelay() const {
  return std::string_view(format_->oformat->name) != "avi";
}

std::int64_t OutputFile::BytesWritten() const {
  // The trailer leaves the position inside the header it rewrote.
  return finalSize_ >= 0 ? finalSize_ : avio_tell(io_.get());
}

void OutputFile::Fail(int error) const {
  throw ConversionError(FileMessage(path_, ErrorText(error)));
}

}  // namespace converter
