// The settings file parser on any text: it must not crash, and a document it accepts must
// survive being written and read again unchanged.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/RegFile.h"

namespace {

// The same root name is used for every parse and every write, so both texts are read against one
// root.
constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

// Keys and values are compared in order, field by field, so a write that reorders keys or values
// counts as a different document.
bool SameDocument(const platform::RegDocument& a, const platform::RegDocument& b) {
  if (a.keys.size() != b.keys.size()) return false;
  for (std::size_t k = 0; k < a.keys.size(); ++k) {
    const platform::RegKey& keyA = a.keys[k];
    const platform::RegKey& keyB = b.keys[k];
    if (keyA.path != keyB.path || keyA.values.size() != keyB.values.size()) return false;
    for (std::size_t v = 0; v < keyA.values.size(); ++v) {
      const platform::RegValue& valueA = keyA.values[v];
      const platform::RegValue& valueB = keyB.values[v];
      if (valueA.name != valueB.name || valueA.type != valueB.type || valueA.data != valueB.data)
        return false;
    }
  }
  return true;
}

[[noreturn]] void Fail(const char* what, const std::string& written) {
  std::fprintf(stderr, "%s\nwritten as:\n%s\n", what, written.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<platform::RegDocument> document = platform::ParseRegText(text, kRoot);
  // Text the parser refuses ends the run; only accepted documents go through the round trip.
  if (!document) return 0;

  // A written document must parse again, give the same document, and format to the very same text
  // a second time.
  const std::string written = platform::FormatRegText(*document, kRoot);
  const std::optional<platform::RegDocument> reread = platform::ParseRegText(written, kRoot);
  if (!reread) Fail("the written document was refused", written);
  if (!SameDocument(*document, *reread)) Fail("the written document reads back different", written);
  if (platform::FormatRegText(*reread, kRoot) != written)
    Fail("the document is written differently the second time", written);
  return 0;
}
