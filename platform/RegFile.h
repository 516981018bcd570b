#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One root of the registry as a document in the registry editor's text export format:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Brindlewick]
//   "Name"="text with \\ and \" escaped"
//   "Count"=dword:0000000a
//   "Path"=hex(2):25,00,54,00,4d,00,50,00,25,00,00,00
//   @="the key's default value"
//
// Strings in hex(1)/hex(2) form are UTF-16LE; our text is 8-bit, so each byte is one code unit
// (a unit above 0xFF reads as '?'). Lines may end in CR LF; hex lists may continue on the next
// line after a trailing backslash; lines starting with ';' are comments.
//
// We write 8-bit text without a byte-order mark. A file that starts with one is read too: after
// the UTF-8 BOM (EF BB BF) it is UTF-8, after the UTF-16LE BOM (FF FE), as the registry editor
// exports, it is UTF-16LE; either way each character becomes one byte, '?' beyond 0xFF.
namespace platform {

enum RegType : std::uint32_t {
  kRegSz = 1,
  kRegExpandSz = 2,
  kRegBinary = 3,
  kRegDword = 4,
};

struct RegValue {
  std::string name;  // "" for the key's default value
  std::uint32_t type = kRegSz;
  // REG_SZ / REG_EXPAND_SZ: the 8-bit text without its terminating NUL; REG_DWORD: four bytes,
  // least significant first; any other type: the raw bytes.
  std::string data;
};

struct RegKey {
  std::string path;  // below the root, components joined by '\'; "" is the root itself
  std::vector<RegValue> values;
};

struct RegDocument {
  std::vector<RegKey> keys;  // in file order; a key's ancestors come before it
};

// A REG_DWORD's four data bytes, least significant first, and the number they hold.
std::string DwordBytes(std::uint32_t number);
std::uint32_t DwordFromBytes(std::string_view bytes);  // `bytes` holds four

// ASCII-only case-insensitive comparison, as key and value names compare.
bool SameRegName(std::string_view a, std::string_view b);
// Drops empty components, so "\Software\\X\" becomes "Software\X".
std::string NormalizeRegPath(std::string_view path);

RegKey* FindRegKey(RegDocument& document, std::string_view path);
const RegKey* FindRegKey(const RegDocument& document, std::string_view path);
const RegValue* FindRegValue(const RegKey& key, std::string_view name);

// The key, created with its missing ancestors when absent.
RegKey& AddRegKey(RegDocument& document, std::string_view path);
// Replaces a value of the same name whatever its type, or appends it.
void SetRegValue(RegKey& key, RegValue value);

// `text` is the file's bytes. std::nullopt when it is not such a document for the root named
// rootName ("HKEY_CURRENT_USER"): no header, a section of another root, a malformed line, an odd
// number of bytes after a UTF-16LE BOM. Time and memory grow linearly with the text's size.
std::optional<RegDocument> ParseRegText(std::string_view text, std::string_view rootName);
std::string FormatRegText(const RegDocument& document, std::string_view rootName);

}  // namespace platform
