#include "text/Windows1252Tables.h"

#include <array>

namespace text {
namespace {

// Layout of a PCRE2 table set (pcre2_internal.h of PCRE2 10.42): 256 bytes lower-case map,
// 256 bytes case-flip map, ten 32-byte class bitmaps, 256 bytes of type bits.
constexpr std::size_t kLowerCaseOffset = 0;
constexpr std::size_t kFlipCaseOffset = 256;
constexpr std::size_t kClassBitsOffset = 512;
constexpr std::size_t kClassBitsLength = 320;
constexpr std::size_t kTypesOffset = kClassBitsOffset + kClassBitsLength;
static_assert(kTypesOffset + 256 == kCharacterTablesLength);

// Offsets of the class bitmaps inside the class-bits block.
constexpr std::size_t kSpaceBits = 0;    // \s and [:space:]
constexpr std::size_t kXDigitBits = 32;  // [:xdigit:]
constexpr std::size_t kDigitBits = 64;   // \d and [:digit:]
constexpr std::size_t kUpperBits = 96;   // [:upper:]
constexpr std::size_t kLowerBits = 128;  // [:lower:]
constexpr std::size_t kWordBits = 160;   // \w and [:word:]
constexpr std::size_t kGraphBits = 192;  // [:graph:]
constexpr std::size_t kPrintBits = 224;  // [:print:]
constexpr std::size_t kPunctBits = 256;  // [:punct:]
constexpr std::size_t kCntrlBits = 288;  // [:cntrl:]

// Type bits, one byte per character.
constexpr std::uint8_t kTypeSpace = 0x01;
constexpr std::uint8_t kTypeLetter = 0x02;
constexpr std::uint8_t kTypeLowerLetter = 0x04;
constexpr std::uint8_t kTypeDigit = 0x08;
constexpr std::uint8_t kTypeWord = 0x10;

// Windows-1252: upper-case letters and their lower-case partners, where a partner exists.
constexpr std::uint8_t kNoPartner = 0;
int UpperPartnerOf(int c) {  // the upper-case letter of lower-case c, or kNoPartner
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ without ÷
  switch (c) {
    case 0x9A:
      return 0x8A;  // š Š
    case 0x9C:
      return 0x8C;  // œ Œ
    case 0x9E:
      return 0x8E;  // ž Ž
    case 0xFF:
      return 0x9F;  // ÿ Ÿ
    default:
      return kNoPartner;
  }
}

bool IsLower(int c) {
  if (UpperPartnerOf(c) != kNoPartner) return true;
  // Lower-case letters without an upper-case partner in the code page: ƒ ª µ º ß.
  return c == 0x83 || c == 0xAA || c == 0xB5 || c == 0xBA || c == 0xDF;
}

bool IsUpper(int c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return true;  // À..Þ without ×
  return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F;
}

bool IsDigit(int c) {
  // The superscripts ² ³ ¹ count as digits in the code page's character types.
  return (c >= '0' && c <= '9') || c == 0xB2 || c == 0xB3 || c == 0xB9;
}

bool IsSpace(int c) {
  // Vertical tab (11) is not white space here; the no-break space 0xA0 is.
  return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ' || c == 0xA0;
}

bool IsXDigit(int c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsCntrl(int c) {
  // The five unassigned bytes map to the C1 control characters of the same value.
  return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

int LowerOf(int c) {
  if (!IsUpper(c)) return c;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  if (c == 0x9F) return 0xFF;
  if (c >= 0xC0) return c + 0x20;
  return c + 0x10;  // Š Œ Ž -> š œ ž
}

void SetBit(std::uint8_t* bits, int c) {
  bits[c / 8] = static_cast<std::uint8_t>(bits[c / 8] | (1u << (c % 8)));
}

std::array<std::uint8_t, kCharacterTablesLength> BuildTables() {
  std::array<std::uint8_t, kCharacterTablesLength> tables{};
  std::uint8_t* classBits = tables.data() + kClassBitsOffset;
  for (int c = 0; c < 256; ++c) {
    const bool lower = IsLower(c);
    const bool upper = IsUpper(c);
    const bool letter = lower || upper;
    const bool digit = IsDigit(c);
    const bool space = IsSpace(c);
    const bool word = letter || digit || c == '_';
    const bool print = !IsCntrl(c);
    const bool graph = print && c != ' ' && c != 0xA0;

    tables[kLowerCaseOffset + c] = static_cast<std::uint8_t>(LowerOf(c));
    int flipped = c;
    if (upper) flipped = LowerOf(c);
    if (lower && UpperPartnerOf(c) != kNoPartner) flipped = UpperPartnerOf(c);
    tables[kFlipCaseOffset + c] = static_cast<std::uint8_t>(flipped);

    if (space) SetBit(classBits + kSpaceBits, c);
    if (IsXDigit(c)) SetBit(classBits + kXDigitBits, c);
    if (digit) SetBit(classBits + kDigitBits, c);
    if (upper) SetBit(classBits + kUpperBits, c);
    if (lower) SetBit(classBits + kLowerBits, c);
    if (word) SetBit(classBits + kWordBits, c);
    if (graph) SetBit(classBits + kGraphBits, c);
    if (print) SetBit(classBits + kPrintBits, c);
    if (graph && !letter && !digit) SetBit(classBits + kPunctBits, c);
    if (IsCntrl(c)) SetBit(classBits + kCntrlBits, c);

    std::uint8_t types = 0;
    if (space) types |= kTypeSpace;
    if (letter) types |= kTypeLetter;
    if (lower) types |= kTypeLowerLetter;
    if (digit) types |= kTypeDigit;
    if (word) types |= kTypeWord;
    tables[kTypesOffset + c] = types;
  }
  return tables;
}

// The characters of bytes 0x80..0x9F; the rest of the code page equals Unicode's first 256.
constexpr std::array<char16_t, 32> kCharactersOf80To9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

}  // namespace

std::u16string DecodeWindows1252(std::string_view bytes) {
  std::u16string decoded;
  decoded.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto code = static_cast<std::uint8_t>(byte);
    decoded += code >= 0x80 && code <= 0x9F ? kCharactersOf80To9F[code - 0x80]
                                            : static_cast<char16_t>(code);
  }
  return decoded;
}

const std::uint8_t* Windows1252Tables() {
  static const std::array<std::uint8_t, kCharacterTablesLength> tables = BuildTables();
  return tables.data();
}

}  // namespace text
