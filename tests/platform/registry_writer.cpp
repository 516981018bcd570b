// Rewrites one large value of HKEY_CURRENT_USER over and over until it is killed; each round
// stores kBlobSize copies of the next letter, so a reader can tell a whole value from a torn one.
#include <cstdio>
#include <string>

#include "platform/Registry.h"

namespace {
constexpr std::size_t kBlobSize = 1 << 18;
}

int main() {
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
