#include "converter/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

#include "converter/Errors.h"

namespace converter {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string SystemError(int error) { return std::strerror(error); }

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "<folder>/.<name>.<six random characters>", a name no one else uses.
std::string HiddenNameBeside(const std::string& path) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string name = FolderOf(path) + "/." + NameOf(path) + ".";
  for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

// The custom I/O of the muxer: plain writes and seeks on the pending file's descriptor.
int WriteToFile(void* opaque, std::uint8_t* data, int size) {
  const int descriptor = static_cast<PendingFile*>(opaque)->Descriptor();
  int done = 0;
  while (done < size) {
    const ssize_t written = write(descriptor, data + done, static_cast<std::size_t>(size - done));
    if (written < 0) {
      if (errno == EINTR) continue;
      return AVERROR(errno);
    }
    done += static_cast<int>(written);
  }
  return size;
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
  const std::string folder = FolderOf(finalPath_);
  // An unnamed file vanishes by itself if the converter is killed.
  if (access("/proc/self/fd", X_OK) == 0) {
    descriptor_ = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (descriptor_ >= 0) return;
    // Other errors (no such folder, no permission) are the folder's, not the file system's.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      throw ConversionError(FileMessage(finalPath_, "cannot be written: " + SystemError(errno)));
  }
  std::string pattern = folder + "/." + NameOf(finalPath_) + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  descriptor_ = mkostemp(buffer.data(), O_CLOEXEC);
  if (descriptor_ < 0)
    throw ConversionError(FileMessage(finalPath_, "cannot be written: " + SystemError(errno)));
  temporaryPath_ = buffer.data();
  // mkstemp makes the file private; give it the permissions a new file normally gets.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(descriptor_, 0666 & ~mask);  // a failure only leaves the file private
}

PendingFile::~PendingFile() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!committed_ && !temporaryPath_.empty()) unlink(temporaryPath_.c_str());
}

void PendingFile::Commit(bool overwrite) {
  const auto fail = [this](int error) {
    throw ConversionError(FileMessage(finalPath_, "cannot be written: " + SystemError(error)));
  };
  const int descriptor = descriptor_;
  if (temporaryPath_.empty()) {
    // An unnamed file can only be linked to a name that is free. Without -y that is the final
    // name itself, so a file appearing meanwhile is never replaced; with -y it is a hidden
    // name beside it that is then renamed over the final one in one step, so an older file
    // of that name stays whole until the new one takes its place.
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    if (!overwrite) {
      if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, finalPath_.c_str(), AT_SYMLINK_FOLLOW) != 0)
        fail(errno);
    } else {
      temporaryPath_ = HiddenNameBeside(finalPath_);
      while (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporaryPath_.c_str(), AT_SYMLINK_FOLLOW) !=
             0) {
        if (errno != EEXIST) {
          const int error = errno;
          temporaryPath_.clear();
          fail(error);
        }
        temporaryPath_ = HiddenNameBeside(finalPath_);
      }
    }
  }
  descriptor_ = -1;
  if (close(descriptor) != 0) {
    // The data may not have reached the disk: nothing is given the final name.
    const int error = errno;
    if (temporaryPath_.empty()) unlink(finalPath_.c_str());
    fail(error);
  }
  if (!temporaryPath_.empty()) {
    if (overwrite) {
      if (rename(temporaryPath_.c_str(), finalPath_.c_str()) != 0) fail(errno);
    } else {
      // link fails when the name is taken, where rename would replace what is there.
      if (link(temporaryPath_.c_str(), finalPath_.c_str()) != 0) fail(errno);
      unlink(temporaryPath_.c_str());  // a failure leaves a hidden copy, the result is in place
    }
  }
  committed_ = true;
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

std::int64_t OutputFile::BytesWritten() const {
  // The trailer leaves the position inside the header it rewrote.
  return finalSize_ >= 0 ? finalSize_ : avio_tell(io_.get());
}

void OutputFile::Fail(int error) const {
  throw ConversionError(FileMessage(path_, ErrorText(error)));
}

}  // namespace converter
