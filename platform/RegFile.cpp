/*
 * Converts one registry root between the registry editor's text export format and a RegDocument.
 * ParseRegText first turns a UTF-8 or UTF-16LE file (known by its BOM) into 8-bit text, then
 * RegTextParser splits it into lines and walks them once, creating keys and values as sections and
 * value lines appear. The parser looks names up through hash maps of case-folded names, while the
 * public helpers FindRegKey, AddRegKey and SetRegValue do the same lookups by linear scan with
 * SameRegName. FormatRegText writes a document back, picking the quoted, dword or hex form for
 * each value.
 */
#include "platform/RegFile.h"

#include <cstdio>
#include <unordered_map>

namespace platform {

namespace {

// Parse requires this exactly on the first line (only trailing blanks allowed), and FormatRegText
// writes it first.
constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";

// Only ASCII letters fold; bytes of 0x80 and above compare as they are.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses 1..8 hex digits, the whole text.
std::optional<std::uint32_t> ParseHexNumber(std::string_view text) {
  // More than eight digits could overflow 32 bits, so they fail; "0000000a" gives 10.
  if (text.empty() || text.size() > 8) return std::nullopt;
  std::uint32_t number = 0;
  for (char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    number = number * 16 + static_cast<std::uint32_t>(digit);
  }
  return number;
}

// "41,00,42" -> bytes; an empty list is allowed.
std::optional<std::string> ParseHexBytes(std::string_view text) {
  std::string bytes;
  text = TrimRight(TrimLeft(text));
  if (text.empty()) return bytes;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = TrimRight(TrimLeft(text.substr(0, comma)));
    // Each item must be exactly two hex digits after trimming, so "4" or "041" fails, and a
    // trailing comma leaves an empty last item that fails too.
    if (item.size() != 2 || HexDigit(item[0]) < 0 || HexDigit(item[1]) < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(HexDigit(item[0]) * 16 + HexDigit(item[1])));
    if (comma == std::string_view::npos) return bytes;
    text.remove_prefix(comma + 1);
  }
}

// Reads a quoted text at the start of `text` (which begins with '"'), undoing \\ and \".
// On success `text` is left just past the closing quote.
std::optional<std::string> ParseQuoted(std::string_view& text) {
  std::string result;
  // Starts at 1 to skip the opening quote.
  std::size_t i = 1;
  for (; i < text.size() && text[i] != '"'; ++i) {
    if (text[i] == '\\') {
      if (i + 1 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '"')) return std::nullopt;
      ++i;
    }
    result.push_back(text[i]);
  }
  // No closing quote: fails with `text` untouched.
  if (i >= text.size()) return std::nullopt;
  text.remove_prefix(i + 1);
  return result;
}

// The inverse of ParseQuoted, so a quoted name or string reads back as it was written.
std::string Quoted(std::string_view text) {
  std::string result = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') result.push_back('\\');
    result.push_back(c);
  }
  result.push_back('"');
  return result;
}

// UTF-16LE code units, one per byte, to 8-bit text; the terminating NUL is dropped.
std::optional<std::string> TextFromUtf16(const std::string& bytes) {
  // Only one final NUL is dropped; a NUL inside the text stays. Bytes 41 00 00 00 give "A". Each
  // unit is read alone, so a surrogate pair here gives two '?'.
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const unsigned unit = static_cast<unsigned char>(bytes[i]) |
                          (static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8);
    text.push_back(unit <= 0xFF ? static_cast<char>(unit) : '?');
  }
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::string Utf16FromText(std::string_view text) {
  std::string bytes;
  for (char c : text) {
    bytes.push_back(c);
    bytes.push_back('\0');
  }
  // The two-byte terminator that TextFromUtf16 drops again on reading.
  bytes.append(2, '\0');
  return bytes;
}

std::string HexList(std::string_view bytes) {
  std::string list;
  char item[4];
  for (char c : bytes) {
    // Lower-case two-digit items; item holds two digits and the NUL. The whole list stays on one
    // line.
    std::snprintf(item, sizeof item, "%02x", static_cast<unsigned char>(c));
    if (!list.empty()) list.push_back(',');
    list += item;
  }
  return list;
}

std::string FormatData(const RegValue& value) {
  const bool plainText =
      value.data.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos;
  // The parser splits lines at LF, so a string holding a NUL, CR or LF is not written quoted but
  // as hex(1) UTF-16LE bytes.
  if (value.type == kRegSz && plainText) return Quoted(value.data);
  if (value.type == kRegSz) return "hex(1):" + HexList(Utf16FromText(value.data));
  if (value.type == kRegExpandSz) return "hex(2):" + HexList(Utf16FromText(value.data));
  // A DWORD whose data is not four bytes falls through to the hex(N) form below with its bytes
  // kept.
  if (value.type == kRegDword && value.data.size() == 4) {
    const std::uint32_t number = DwordFromBytes(value.data);
    char text[16];
    std::snprintf(text, sizeof text, "dword:%08x", number);
    return text;
  }
  if (value.type == kRegBinary) return "hex:" + HexList(value.data);
  char prefix[24];
  // N is written in hex, as ParseHexValue reads it back: type 11 gives "hex(b):".
  std::snprintf(prefix, sizeof prefix, "hex(%x):", value.type);
  return prefix + HexList(value.data);
}

// ASCII letters folded to upper case: the form in which names are looked up.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = AsciiUpper(c);
  return folded;
}

// One code point as 8-bit text: a byte of its own up to 0xFF, else '?' (as in hex(1) strings).
void AppendCodePoint(std::string& text, std::uint32_t codePoint) {
  text.push_back(codePoint <= 0xFF ? static_cast<char>(codePoint) : '?');
}

// UTF-16LE text after its BOM; std::nullopt for an odd number of bytes. A surrogate pair is one
// character beyond 0xFF, so it reads as one '?'.
std::optional<std::string> TextFromUtf16File(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const std::uint32_t unit = static_cast<unsigned char>(bytes[i]) |
                               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1]))
                                   << 8;
    const bool highSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
    // A pair needs four bytes; a high surrogate in the last two bytes stands alone.
    if (highSurrogate && i + 3 < bytes.size()) {
      const std::uint32_t next =
          static_cast<unsigned char>(bytes[i + 2]) |
          static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 3])) << 8;
      // The low half is skipped; `unit` is above 0xFF, so the pair becomes one '?'. A lone
      // surrogate also becomes '?'.
      if (next >= 0xDC00 && next <= 0xDFFF) i += 2;
    }
    AppendCodePoint(text, unit);
  }
  return text;
}

// UTF-8 text after its BOM; a byte that does not start a well-formed sequence reads as '?'.
std::string TextFromUtf8File(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t smallest = 0;  // below this the sequence is an overlong form
    // Leads 0x80..0xC1 and 0xF5..0xFF keep length 0 and so become '?'.
    if (lead < 0x80) {
      length = 1;
      codePoint = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      codePoint = lead & 0x1F;
      smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      codePoint = lead & 0x0F;
      smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      codePoint = lead & 0x07;
      smallest = 0x10000;
    }
    // A sequence cut off by the end of the text is not well formed.
    bool wellFormed = length != 0 && i + length <= bytes.size();
    for (std::size_t k = 1; wellFormed && k < length; ++k) {
      const unsigned char trail = static_cast<unsigned char>(bytes[i + k]);
      wellFormed = (trail & 0xC0) == 0x80;
      codePoint = codePoint << 6 | (trail & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values beyond 0x10FFFF and
    // surrogates. C3 A9 gives the single byte 0xE9.
    wellFormed = wellFormed && codePoint >= smallest && codePoint <= 0x10FFFF &&
                 !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    if (!wellFormed) {
      text.push_back('?');
      // Only the lead byte is consumed, so C3 28 gives '?' and then '('.
      ++i;
      continue;
    }
    AppendCodePoint(text, codePoint);
    i += length;
  }
  return text;
}

class RegTextParser {
 public:
  // The lines are views into `text`, which must outlive the parser. A final LF adds no empty line,
  // and only one CR is stripped per line.
  RegTextParser(std::string_view text, std::string_view rootName) : rootName_(rootName) {
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
    }
  }

  std::optional<RegDocument> Parse() {
    // An empty text has no lines and fails here, as does leading space before the header.
    if (lines_.empty() || TrimRight(lines_[0]) != kHeader) return std::nullopt;
    RegKey* section = nullptr;
    for (next_ = 1; next_ < lines_.size();) {
      const std::string_view line = TrimRight(TrimLeft(lines_[next_++]));
      if (line.empty() || line.front() == ';') continue;
      if (line.front() == '[') {
        section = ParseSection(line);
        if (section == nullptr) return std::nullopt;
      } else if (section == nullptr || !ParseValue(line, *section)) {
        return std::nullopt;
      }
    }
    // Moves the document out, so Parse gives a full result only once.
    return std::move(document_);
  }

 private:
  // "[HKEY_CURRENT_USER\Software\X]": the key, created in the document.
  RegKey* ParseSection(std::string_view line) {
    if (line.back() != ']') return nullptr;
    const std::string_view name = line.substr(1, line.size() - 2);
    // The root compares case-insensitively; what follows must be empty or start with '\', so
    // "[HKEY_CURRENT_USERX]" fails.
    if (!SameRegName(name.substr(0, rootName_.size()), rootName_)) return nullptr;
    const std::string_view path = name.substr(rootName_.size());
    if (!path.empty() && path.front() != '\\') return nullptr;
    // "[HKEY_CURRENT_USER\\A\\\\B\\]" opens key "A\B"; the bare root opens key "".
    return &AddKey(NormalizeRegPath(path));
  }

  // AddRegKey with the keys indexed by name, so that a file of many keys parses in linear time.
  RegKey& AddKey(const std::string& path) {
    for (std::size_t end = path.find('\\'); end != std::string::npos;
         end = path.find('\\', end + 1)) {
      // Ancestors are registered first so that they come before the key in document_.keys; the
      // root "" is not added as an ancestor.
      KeyIndex(path.substr(0, end));
    }
    // The reference is valid only until another key is added; Parse drops it at the next section
    // line, before that can happen.
    return document_.keys[KeyIndex(path)];
  }

  std::size_t KeyIndex(std::string_view path) {
    // The index offered is the size before push_back, which is the new key's position; a path
    // already present in other case keeps its first spelling. valueIndex_ grows in step with keys.
    const auto [entry, added] = keyIndex_.try_emplace(FoldedName(path), document_.keys.size());
    if (added) {
      document_.keys.push_back(RegKey{std::string(path), {}});
      valueIndex_.emplace_back();
    }
    return entry->second;
  }

  // SetRegValue with the key's values indexed by name.
  void SetValue(RegKey& key, RegValue value) {
    // The key's position from its address, so `key` must be an element of document_.keys.
    const std::size_t keyNumber = static_cast<std::size_t>(&key - document_.keys.data());
    auto& values = valueIndex_[keyNumber];
    const auto [entry, added] = values.try_emplace(FoldedName(value.name), key.values.size());
    if (added) {
      key.values.push_back(std::move(value));
    } else {
      // A repeated name replaces type and data but keeps the first spelling and position, as
      // SetRegValue does.
      key.values[entry->second].type = value.type;
      key.values[entry->second].data = std::move(value.data);
    }
  }

  bool ParseValue(std::string_view line, RegKey& section) {
    RegValue value;
    if (line.front() == '@') {
      // "@" is the default value, which keeps the empty name.
      line.remove_prefix(1);
    } else if (line.front() == '"') {
      std::optional<std::string> name = ParseQuoted(line);
      if (!name) return false;
      value.name = std::move(*name);
    } else {
      return false;
    }
    line = TrimLeft(line);
    if (line.empty() || line.front() != '=') return false;
    line = TrimLeft(line.substr(1));

    if (!line.empty() && line.front() == '"') {
      std::optional<std::string> text = ParseQuoted(line);
      // Anything but blanks after the closing quote, such as a trailing comment, fails.
      if (!text || !TrimLeft(line).empty()) return false;
      value.type = kRegSz;
      value.data = std::move(*text);
    } else if (line.starts_with("dword:")) {
      // The line is already trimmed on the right; a blank after "dword:" fails.
      const std::optional<std::uint32_t> number = ParseHexNumber(line.substr(6));
      if (!number) return false;
      value.type = kRegDword;
      value.data = DwordBytes(*number);
    } else if (line.starts_with("hex")) {
      if (!ParseHexValue(line.substr(3), value)) return false;
    } else {
      return false;
    }
    SetValue(section, std::move(value));
    return true;
  }

  // After "hex": ":..." (binary) or "(N):...", the byte list possibly continued on the
  // following lines after a trailing backslash.
  bool ParseHexValue(std::string_view rest, RegValue& value) {
    value.type = kRegBinary;
    if (!rest.empty() && rest.front() == '(') {
      const std::size_t close = rest.find(')');
      if (close == std::string_view::npos) return false;
      const std::optional<std::uint32_t> type = ParseHexNumber(rest.substr(1, close - 1));
      if (!type) return false;
      value.type = *type;
      rest.remove_prefix(close + 1);
    }
    if (rest.empty() || rest.front() != ':') return false;
    std::string list(rest.substr(1));
    // "hex:41,\" followed by "  42" gives "41,42"; each continuation line is consumed through
    // next_, so Parse does not read it again. A backslash on the last line fails.
    while (!list.empty() && list.back() == '\\') {
      list.pop_back();
      if (next_ >= lines_.size()) return false;
      list += TrimRight(TrimLeft(lines_[next_++]));
    }
    std::optional<std::string> bytes = ParseHexBytes(list);
    if (!bytes) return false;
    // Types 1 and 2 hold UTF-16LE text and are decoded; an odd byte count fails. Other types keep
    // the raw bytes.
    if (value.type == kRegSz || value.type == kRegExpandSz) {
      bytes = TextFromUtf16(*bytes);
      if (!bytes) return false;
    }
    value.data = std::move(*bytes);
    return true;
  }

  std::string_view rootName_;
  std::vector<std::string_view> lines_;
  // The next line to read, shared by Parse and ParseHexValue.
  std::size_t next_ = 0;
  RegDocument document_;
  // Folded key path -> index in document_.keys; per key, folded value name -> index in values.
  std::unordered_map<std::string, std::size_t> keyIndex_;
  std::vector<std::unordered_map<std::string, std::size_t>> valueIndex_;
};

}  // namespace

std::string DwordBytes(std::uint32_t number) {
  std::string bytes(4, '\0');
  // Least significant byte first: 0x0A0B0C0D gives 0D 0C 0B 0A.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
  return bytes;
}

std::uint32_t DwordFromBytes(std::string_view bytes) {
  std::uint32_t number = 0;
  // Reads bytes[3] down to bytes[0]; fewer than four bytes is out of range.
  for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[i]);
  return number;
}

bool SameRegName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

std::string NormalizeRegPath(std::string_view path) {
  std::string normalized;
  while (!path.empty()) {
    const std::size_t end = path.find('\\');
    const std::string_view component = path.substr(0, end);
    if (!component.empty()) {
      if (!normalized.empty()) normalized.push_back('\\');
      normalized += component;
    }
    if (end == std::string_view::npos) break;
    path.remove_prefix(end + 1);
  }
  return normalized;
}

RegKey* FindRegKey(RegDocument& document, std::string_view path) {
  for (RegKey& key : document.keys) {
    if (SameRegName(key.path, path)) return &key;
  }
  return nullptr;
}

const RegKey* FindRegKey(const RegDocument& document, std::string_view path) {
  // Shares the non-const search; the result is handed back as const.
  return FindRegKey(const_cast<RegDocument&>(document), path);
}

const RegValue* FindRegValue(const RegKey& key, std::string_view name) {
  for (const RegValue& value : key.values) {
    if (SameRegName(value.name, name)) return &value;
  }
  return nullptr;
}

// Every step is a linear search, so building many keys this way grows quadratically; the parser
// uses its indexed AddKey instead.
RegKey& AddRegKey(RegDocument& document, std::string_view path) {
  // Ancestors first, so that the file lists a key after its parent.
  for (std::size_t end = path.find('\\'); end != std::string_view::npos;
       end = path.find('\\', end + 1)) {
    if (FindRegKey(document, path.substr(0, end)) == nullptr) {
      document.keys.push_back(RegKey{std::string(path.substr(0, end)), {}});
    }
  }
  if (RegKey* key = FindRegKey(document, path)) return *key;
  document.keys.push_back(RegKey{std::string(path), {}});
  // Like every reference into keys, it is valid only until the next key is added.
  return document.keys.back();
}

void SetRegValue(RegKey& key, RegValue value) {
  for (RegValue& existing : key.values) {
    if (SameRegName(existing.name, value.name)) {
      existing.type = value.type;
      existing.data = std::move(value.data);
      return;
    }
  }
  // The first spelling of a matched name is kept; only new names append.
  key.values.push_back(std::move(value));
}

std::optional<RegDocument> ParseRegText(std::string_view text, std::string_view rootName) {
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
  if (text.starts_with(kUtf8Bom)) {
    return RegTextParser(TextFromUtf8File(text.substr(kUtf8Bom.size())), rootName).Parse();
  }
  if (text.starts_with(kUtf16LeBom)) {
    // `decoded` lives until Parse returns, as the parser's line views require.
    const std::optional<std::string> decoded = TextFromUtf16File(text.substr(kUtf16LeBom.size()));
    if (!decoded) return std::nullopt;
    return RegTextParser(*decoded, rootName).Parse();
  }
  // Without a BOM the bytes are taken as 8-bit text as they are.
  return RegTextParser(text, rootName).Parse();
}

std::string FormatRegText(const RegDocument& document, std::string_view rootName) {
  std::string text(kHeader);
  text += "\n\n";
  for (const RegKey& key : document.keys) {
    text += "[";
    text += rootName;
    // The root key "" is written as the bare "[HKEY_...]" section.
    if (!key.path.empty()) text += "\\" + key.path;
    text += "]\n";
    for (const RegValue& value : key.values) {
      // An empty name is the default value, written as "@", which ParseValue reads back to "".
      text += value.name.empty() ? std::string("@") : Quoted(value.name);
      text += "=" + FormatData(value) + "\n";
    }
    text += "\n";
  }
  return text;
}

}  // namespace platform
