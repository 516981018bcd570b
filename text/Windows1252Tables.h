#pragma once

#include <cstddef>
#include <cstdint>

namespace text {

// Size of a PCRE2 character-table set: lower-case map, case-flip map, class bitmaps, types.
inline constexpr std::size_t kCharacterTablesLength = 1088;

// PCRE2 character tables for the Windows-1252 code page, built from fixed data so that they do
// not depend on the process locale (Qt changes it at start-up). The set lives for the whole
// process; hand it to pcre2_set_character_tables.
const std::uint8_t* Windows1252Tables();

}  // namespace text
