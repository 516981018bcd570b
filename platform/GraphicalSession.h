#pragma once

#include <string>

namespace platform {

// Whether a window can be shown: whether one of the windowing platforms Qt would try can reach
// its display. `platformNames` is what the user chose ("-platform NAME" or QT_QPA_PLATFORM, a
// list separated by ';'); empty means Qt's own choice, X11 or Wayland. X11 counts when the X
// server in $DISPLAY accepts a connection, Wayland when the compositor's socket
// ($WAYLAND_DISPLAY, else "wayland-0", in $XDG_RUNTIME_DIR) accepts one. Platforms that need
// no display server (offscreen, a framebuffer, VNC, ...) always count.
bool GraphicalSessionAvailable(const std::string& platformNames);

}  // namespace platform
