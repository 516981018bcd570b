#include "converter/Orientation.h"

#include <cstdlib>

namespace converter {

Orientation OrientationFromMatrix(const std::int32_t* matrix) {
  // A stored point (p, q), with q growing downwards, is shown at
  // (a * p + c * q, b * p + d * q).
  const std::int64_t a = matrix[0], b = matrix[1], c = matrix[3], d = matrix[4];
  Orientation orientation;
  if (std::llabs(b) + std::llabs(c) > std::llabs(a) + std::llabs(d)) {
    // (p, q) goes to (c * q, b * p): the transposed point (q, p), then the signs.
    orientation.transpose = true;
    orientation.mirror = c < 0;
    orientation.flip = b < 0;
  } else {
    orientation.mirror = a < 0;
    orientation.flip = d < 0;
  }
  return orientation;
}

Orientation OrientationOf(const AVStream& stream) {
  std::size_t size = 0;
  const std::uint8_t* data = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
  if (!data || size < 9 * sizeof(std::int32_t)) return {};
  return OrientationFromMatrix(reinterpret_cast<const std::int32_t*>(data));
}

std::string UprightFilters(const Orientation& orientation) {
  if (orientation.transpose) {
    // The transpose filter's four directions are the transposition with each pair of signs.
    if (orientation.mirror) return orientation.flip ? "transpose=clock_flip," : "transpose=clock,";
    return orientation.flip ? "transpose=cclock," : "transpose=cclock_flip,";
  }
  std::string filters;
  if (orientation.mirror) filters += "hflip,";
  if (orientation.flip) filters += "vflip,";
  return filters;
}

}  // namespace converter
