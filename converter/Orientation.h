#pragma once

#include <cstdint>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace converter {

// How a stream's stored pictures are turned to be shown upright, as one of the eight ways a
// rectangle maps onto itself: an optional transposition (rows become columns), then mirroring
// left to right and flipping top to bottom.
struct Orientation {
  bool transpose = false;
  bool mirror = false;
  bool flip = false;

  bool Upright() const { return !transpose && !mirror && !flip; }
  // The size of the upright picture of a stored one.
  int UprightWidth(int width, int height) const { return transpose ? height : width; }
  int UprightHeight(int width, int height) const { return transpose ? width : height; }
};

// From a display matrix (nine 32-bit values, as the libraries keep it). Phones record quarter
// turns only; any other angle is taken to the nearest quarter turn.
Orientation OrientationFromMatrix(const std::int32_t* matrix);

// The stream's display matrix, if it has one; upright otherwise.
Orientation OrientationOf(const AVStream& stream);

// The filters that turn the stored pictures upright, ending in a comma; "" when they are.
std::string UprightFilters(const Orientation& orientation);

}  // namespace converter
