#include "text/PatternMatcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>

#include "text/Windows1252Tables.h"

namespace {

constexpr std::uint32_t kMatchLimit = 10'000'000;
constexpr std::uint32_t kDepthLimit = 10'000'000;

struct CodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct CompileContextDeleter {
  void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
};
struct MatchContextDeleter {
  void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

// PCRE2 10.42 refuses a null pointer even with length 0, which an empty string_view may hold.
PCRE2_SPTR BytesOf(std::string_view text) {
  static constexpr char kEmpty[] = "";
  return reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : kEmpty);
}

}  // namespace

struct PatternMatcher::Engine {
  struct Match {
    std::size_t start;
    std::size_t end;
  };

  std::unique_ptr<pcre2_compile_context, CompileContextDeleter> compileContext;
  std::unique_ptr<pcre2_match_context, MatchContextDeleter> matchContext;
  std::unique_ptr<pcre2_code, CodeDeleter> code;
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> matchData;
  // The compiled pattern begins with ".*", which cannot run past the CR of a CR LF: past the
  // second candidate only positions right after a CR LF are tried.
  bool startsWithAnyRun = false;

  Engine() {
    compileContext.reset(pcre2_compile_context_create(nullptr));
    matchContext.reset(pcre2_match_context_create(nullptr));
    if (!compileContext || !matchContext) throw std::bad_alloc();
    // Both calls reject only values out of range, and these are in range.
    pcre2_set_newline(compileContext.get(), PCRE2_NEWLINE_CRLF);
    pcre2_set_character_tables(compileContext.get(), text::Windows1252Tables());
    pcre2_set_match_limit(matchContext.get(), kMatchLimit);
    pcre2_set_depth_limit(matchContext.get(), kDepthLimit);
  }

  // Drops the previous pattern and compiles this one up to its first NUL; false when it does
  // not compile. The compiler's error text and offset are not wanted by any caller.
  bool Compile(std::string_view pattern) {
    matchData.reset();
    code.reset();
    pattern = pattern.substr(0, pattern.find('\0'));
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    code.reset(pcre2_compile(BytesOf(pattern), pattern.size(), 0, &errorCode, &errorOffset,
                             compileContext.get()));
    if (!code) return false;
    // PCRE2 10.42 records a first or last code unit of 0xFF without its other case, so its
    // quick pre-checks would reject ÿ for a caseless Ÿ (and the reverse). Such patterns give
    // up those pre-checks; they only ever save time.
    if (RecordsCodeUnit(PCRE2_INFO_FIRSTCODETYPE, PCRE2_INFO_FIRSTCODEUNIT, 0xFF) ||
        RecordsCodeUnit(PCRE2_INFO_LASTCODETYPE, PCRE2_INFO_LASTCODEUNIT, 0xFF)) {
      code.reset(pcre2_compile(BytesOf(pattern), pattern.size(), PCRE2_NO_START_OPTIMIZE,
                               &errorCode, &errorOffset, compileContext.get()));
      if (!code) return false;
    }
    matchData.reset(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    if (!matchData) throw std::bad_alloc();
    startsWithAnyRun = pattern.starts_with(".*");
    return true;
  }

  // Whether the compiled pattern records exactly this code unit under typeInfo / unitInfo.
  bool RecordsCodeUnit(std::uint32_t typeInfo, std::uint32_t unitInfo, std::uint32_t unit) const {
    std::uint32_t type = 0;
    std::uint32_t recorded = 0;
    if (pcre2_pattern_info(code.get(), typeInfo, &type) != 0 || type != 1) return false;
    if (pcre2_pattern_info(code.get(), unitInfo, &recorded) != 0) return false;
    return recorded == unit;
  }

  // The candidate after pos for a search that began at from; past the end when none is left.
  std::size_t NextCandidate(std::string_view subject, std::size_t from, std::size_t pos) const {
    if (!startsWithAnyRun || pos == from) return pos + 1;
    const std::size_t lineBreak = subject.find("\r\n", pos - 1);
    return lineBreak == std::string_view::npos ? subject.size() + 1 : lineBreak + 2;
  }

  // Our own search loop: PCRE2's unanchored search skips both bytes of a CR LF after a failed
  // attempt at its CR, which would lose matches that begin at the LF. So every candidate gets
  // an anchored attempt with the whole subject passed, letting look-behind see earlier bytes.
  std::optional<Match> Search(std::string_view subject, std::size_t from, bool refuseEmpty) {
    if (!code) return std::nullopt;
    const std::uint32_t options = PCRE2_ANCHORED | (refuseEmpty ? PCRE2_NOTEMPTY : 0);
    for (std::size_t pos = from; pos <= subject.size(); pos = NextCandidate(subject, from, pos)) {
      const int result = pcre2_match(code.get(), BytesOf(subject), subject.size(), pos, options,
                                     matchData.get(), matchContext.get());
      if (result == PCRE2_ERROR_NOMATCH) continue;
      // Any other failure is a hit match or depth limit (or heap exhaustion): nothing found.
      if (result < 0) return std::nullopt;
      const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(matchData.get());
      // A start after the end needs \K inside a look-around, which PCRE2 refuses to compile.
      return Match{offsets[0], std::max(offsets[0], offsets[1])};
    }
    return std::nullopt;
  }
};

PatternMatcher::PatternMatcher() : engine_(std::make_unique<Engine>()) {}

PatternMatcher::~PatternMatcher() = default;

bool PatternMatcher::Matches(std::string_view pattern, std::string_view subject) {
  if (!engine_->Compile(pattern)) return false;
  return engine_->Search(subject, 0, false).has_value();
}

std::string PatternMatcher::First(std::string_view pattern, std::string_view subject) {
  if (!engine_->Compile(pattern)) return {};
  const auto match = engine_->Search(subject, 0, false);
  if (!match) return {};
  return std::string(subject.substr(match->start, match->end - match->start));
}

std::vector<std::string> PatternMatcher::All(std::string_view pattern, std::string_view subject) {
  std::vector<std::string> matches;
  if (!engine_->Compile(pattern)) return matches;
  // Every later match is non-empty and starts at or after the previous end, so this ends.
  for (auto match = engine_->Search(subject, 0, false); match;
       match = engine_->Search(subject, match->end, true)) {
    matches.emplace_back(subject.substr(match->start, match->end - match->start));
  }
  return matches;
}

std::string PatternMatcher::ReplaceAll(std::string_view pattern, std::string_view subject,
                                       std::string_view replacement) {
  if (!engine_->Compile(pattern)) return std::string(subject);
  std::string result;
  result.reserve(subject.size());
  std::size_t copied = 0;
  for (auto match = engine_->Search(subject, 0, true); match;
       match = engine_->Search(subject, copied, true)) {
    result.append(subject.substr(copied, match->start - copied));
    result.append(replacement);
    copied = match->end;
  }
  result.append(subject.substr(copied));
  return result;
}

namespace {

std::unique_ptr<PatternMatcher>& ProcessMatcher() {
  static std::unique_ptr<PatternMatcher> matcher;
  return matcher;
}

}  // namespace

void CreatePatternMatcher() { ProcessMatcher() = std::make_unique<PatternMatcher>(); }

void ReleasePatternMatcher() { ProcessMatcher().reset(); }

PatternMatcher* ProcessPatternMatcher() { return ProcessMatcher().get(); }

bool RegexMatches(std::string_view pattern, std::string_view subject) {
  PatternMatcher* matcher = ProcessMatcher().get();
  return matcher ? matcher->Matches(pattern, subject) : false;
}

std::string RegexFirst(std::string_view pattern, std::string_view subject) {
  PatternMatcher* matcher = ProcessMatcher().get();
  return matcher ? matcher->First(pattern, subject) : std::string();
}

std::vector<std::string> RegexAll(std::string_view pattern, std::string_view subject) {
  PatternMatcher* matcher = ProcessMatcher().get();
  return matcher ? matcher->All(pattern, subject) : std::vector<std::string>();
}

std::string RegexReplaceAll(std::string_view pattern, std::string_view subject,
                            std::string_view replacement) {
  PatternMatcher* matcher = ProcessMatcher().get();
  return matcher ? matcher->ReplaceAll(pattern, subject, replacement) : std::string(subject);
}
