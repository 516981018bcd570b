#include "converter/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
  const std::size_t slash = finalPath_.find_last_of('/');
  const std::string name = slash == std::string::npos ? finalPath_ : finalPath_.substr(slash + 1);
  std::string pattern = folder + "/." + name + ".XXXXXX";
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
  if (temporaryPath_.empty()) {
    if (overwrite && unlink(finalPath_.c_str()) != 0 && errno != ENOENT) fail(errno);
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, finalPath_.c_str(), AT_SYMLINK_FOLLOW) != 0)
      fail(errno);
    committed_ = true;
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (close(descriptor) != 0) {
      const int error = errno;
      unlink(finalPath_.c_str());
      fail(error);
    }
    return;
  }
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (close(descriptor) != 0) fail(errno);
  if (!overwrite && access(finalPath_.c_str(), F_OK) == 0) fail(EEXIST);
  if (rename(temporaryPath_.c_str(), finalPath_.c_str()) != 0) fail(errno);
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
