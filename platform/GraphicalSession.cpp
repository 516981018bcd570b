/*
 * Decides whether a window can be shown by probing display servers: GraphicalSessionAvailable
 * splits the user's platform list and asks PlatformReachable about each name. For "xcb" that means
 * an X connection through xcb, and for names starting with "wayland" a Unix-socket connect to the
 * compositor. Any other name counts as reachable. With no list, either X or Wayland answering is
 * enough.
 */
#include "platform/GraphicalSession.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "platform/UniqueFd.h"

namespace platform {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool X11DisplayReachable() {
  if (Environment("DISPLAY").empty()) return false;
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(nullptr, nullptr), &xcb_disconnect);
  return connection && xcb_connection_has_error(connection.get()) == 0;
}

bool WaylandDisplayReachable() {
  std::string socketPath = Environment("WAYLAND_DISPLAY");
  if (socketPath.empty()) socketPath = "wayland-0";
  if (socketPath.front() != '/') {
    const std::string runtimeDir = Environment("XDG_RUNTIME_DIR");
    if (runtimeDir.empty()) return false;  // the client library looks nowhere else
    socketPath = runtimeDir + "/" + socketPath;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path must also hold the terminating zero, so a path exactly sizeof sun_path long is
  // refused.
  if (socketPath.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  return fd.Get() >= 0 &&
         connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool PlatformReachable(const std::string& name) {
  if (name == "xcb") return X11DisplayReachable();
  if (name.starts_with("wayland")) return WaylandDisplayReachable();
  return true;
}

}  // namespace

bool GraphicalSessionAvailable(const std::string& platformNames) {
  if (platformNames.empty()) return X11DisplayReachable() || WaylandDisplayReachable();
  // Qt tries the names in turn; a name may carry options after ':' ("xcb:option").
  std::istringstream names(platformNames);
  std::string entry;
  while (std::getline(names, entry, ';')) {
    // "xcb:opt" gives "xcb"; without ':' find returns npos and the whole entry stays. Empty
    // entries, as in "a;;b", are skipped.
    const std::string name = entry.substr(0, entry.find(':'));
    if (!name.empty() && PlatformReachable(name)) return true;
  }
  return false;
}

}  // namespace platform
