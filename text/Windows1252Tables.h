#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// Size of a PCRE2 character-table set: lower-case map, case-flip map, class bitmaps, types.
inline constexpr std::size_t kCharacterTablesLength = 1088;

// PCRE2 character tables for the Windows-1252 code page, built from fixed data so that they do
// not depend on the process locale (Qt changes it at start-up). The set lives for the whole
// process; hand it to pcre2_set_character_tables.
const std::uint8_t* Windows1252Tables();

// The text of Windows-1252 bytes in UTF-16. Bytes 0x80..0x9F are the code page's own
// characters ("€", "Ÿ", ...); its five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) stay the
// control characters of the same value, as the system itself decodes them.
std::u16string DecodeWindows1252(std::string_view bytes);

}  // namespace text
