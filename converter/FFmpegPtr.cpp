/*
 * Allocates frames and packets into owning handles, throwing std::bad_alloc when the library
 * returns null, and turns AVERROR codes into the library's message text.
 */
#include "converter/FFmpegPtr.h"

#include <new>

namespace converter {

FramePtr AllocFrame() {
  FramePtr frame(av_frame_alloc());
  if (!frame) throw std::bad_alloc();
  return frame;
}

PacketPtr AllocPacket() {
  PacketPtr packet(av_packet_alloc());
  if (!packet) throw std::bad_alloc();
  return packet;
}

std::string ErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

}  // namespace converter
