// A second process writing to HKEY_CURRENT_USER.
//
//   registry_writer                  rewrites one large value over and over until it is killed;
//                                    each round stores kBlobSize copies of the next letter, so a
//                                    reader can tell a whole value from a torn one
//   registry_writer PREFIX COUNT     writes COUNT values "PREFIX0", "PREFIX1", ... = 0, 1, ...
//                                    under \Software\Brindlewick\Shared, one write each, and ends
//                                    with status 0 when every write reported success
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Registry.h"

namespace {

constexpr std::size_t kBlobSize = 1 << 18;

int WriteBlobsForever() {
  for (unsigned round = 0;; ++round) {
    platform::Registry registry(platform::RegistryAccess::AllAccess);
    registry.SetRootKey(platform::RootKey::CurrentUser);
    if (!registry.OpenKey("\\Software\\Brindlewick\\Stress", true)) {
      std::fprintf(stderr, "registry_writer: cannot open the key\n");
      return 1;
    }
    registry.WriteString("Blob", std::string(kBlobSize, static_cast<char>('a' + round % 26)));
  }
}

int WriteValues(const std::string& prefix, unsigned count) {
  platform::Registry registry(platform::RegistryAccess::AllAccess);
  registry.SetRootKey(platform::RootKey::CurrentUser);
  if (!registry.OpenKey("\\Software\\Brindlewick\\Shared", true)) {
    std::fprintf(stderr, "registry_writer: cannot open the key\n");
    return 1;
  }
  for (unsigned number = 0; number < count; ++number) {
    try {
      registry.WriteInteger(prefix + std::to_string(number), number);
    } catch (const platform::RegistryError& error) {
      std::fprintf(stderr, "registry_writer: %s\n", error.what());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 3)
    return WriteValues(argv[1], static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
  return WriteBlobsForever();
}
