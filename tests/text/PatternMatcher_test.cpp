#include "text/PatternMatcher.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/HangGuard.h"

using namespace std::string_literals;

namespace {

// A search loop that no longer advances fails its test at once rather than at the runner's
// time-out.
[[maybe_unused]] const bool kHangGuarded = (HangGuard::Install(std::chrono::seconds(30)), true);

class PatternMatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { CreatePatternMatcher(); }
  void TearDown() override { ReleasePatternMatcher(); }
};

std::string Printable(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

struct MatchCase {
  std::string pattern;
  std::string subject;
  bool matches;
};

TEST_F(PatternMatcherTest, DialectSettings) {
  const std::vector<MatchCase> cases = {
      // Case matters.
      {"Windows\\ Vista", "Windows Vista", true},
      {"Windows\\ Vista", "windows vista", false},
      // "$" matches before a CR LF that ends the subject, not before a lone LF or another line.
      {"^\\d+\\:\\d+\\:\\d+$", "01:02:03", true},
      {"^\\d+\\:\\d+\\:\\d+$", "01:02:03\r\n", true},
      {"^\\d+\\:\\d+\\:\\d+$", "01:02:03\n", false},
      {"^\\d+\\:\\d+\\:\\d+$", "01:02:03\r\n4", false},
      {"^\\d+\\:\\d+\\:\\d+$", "01:02:03\r", false},
      // "^" only at the start of the subject: no multi-line mode.
      {"^b", "a\r\nb", false},
      // "." refuses only the CR of a CR LF; lone CR and lone LF are ordinary characters.
      {"a.b", "a\rb", true},
      {"a.b", "a\nb", true},
      {"a..b", "a\r\nb", false},
      {"a.b", "a\r\rb", false},
      {"a\\r.b", "a\r\nb", true},  // every LF, also that of a CR LF
      // A pattern ends at its first NUL; a subject may hold NULs.
      {"ab\0zz"s, "xab", true},
      {"a.c", "a\0c"s, true},
      {"c", "a\0c"s, true},
      // An empty match counts.
      {"x*", "abc", true},
      {"", "", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegexMatches(c.pattern, c.subject), c.matches)
        << Printable(c.pattern) << " on " << Printable(c.subject);
  }
}

// Windows-1252 classes, checked for every byte both as a pattern's own item and inside a class,
// since PCRE2 reads two different tables for those.
TEST_F(PatternMatcherTest, CharacterClassesFollowWindows1252ForEveryByte) {
  auto isDigit = [](int c) {
    return (c >= '0' && c <= '9') || c == 0xB2 || c == 0xB3 || c == 0xB9;
  };
  auto isSpace = [](int c) {
    return c == 9 || c == 10 || c == 12 || c == 13 || c == 32 || c == 0xA0;
  };
  auto isUpper = [](int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A ||
           c == 0x8C || c == 0x8E || c == 0x9F;
  };
  auto isLower = [](int c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || c == 0x83 ||
           c == 0x9A || c == 0x9C || c == 0x9E || c == 0xAA || c == 0xB5 || c == 0xBA;
  };
  auto isWord = [&](int c) { return isUpper(c) || isLower(c) || isDigit(c) || c == '_'; };

  for (int c = 0; c < 256; ++c) {
    const std::string subject(1, static_cast<char>(c));
    // "^x$" would also accept the byte before a final CR LF; one byte holds none.
    EXPECT_EQ(RegexMatches("^\\d$", subject), isDigit(c)) << c;
    EXPECT_EQ(RegexMatches("^[\\d]$", subject), isDigit(c)) << c;
    EXPECT_EQ(RegexMatches("^\\D$", subject), !isDigit(c)) << c;
    EXPECT_EQ(RegexMatches("^[x\\D]$", subject), !isDigit(c) || c == 'x') << c;
    EXPECT_EQ(RegexMatches("^\\s$", subject), isSpace(c)) << c;
    EXPECT_EQ(RegexMatches("^[\\s]$", subject), isSpace(c)) << c;
    EXPECT_EQ(RegexMatches("^[[:space:]]$", subject), isSpace(c)) << c;
    EXPECT_EQ(RegexMatches("^\\w$", subject), isWord(c)) << c;
    EXPECT_EQ(RegexMatches("^[\\w]$", subject), isWord(c)) << c;
    EXPECT_EQ(RegexMatches("^[[:alpha:]]$", subject), isUpper(c) || isLower(c)) << c;
    EXPECT_EQ(RegexMatches("^[[:upper:]]$", subject), isUpper(c)) << c;
    EXPECT_EQ(RegexMatches("^[[:lower:]]$", subject), isLower(c)) << c;
  }
}

TEST_F(PatternMatcherTest, CaseInsensitivePairsFollowWindows1252) {
  const std::vector<MatchCase> cases = {
      {"(?i)\xC0", "\xE0", true},   {"(?i)\xE0", "\xC0", true},        {"(?i)[\xE0]", "\xC0", true},
      {"(?i)\x8A", "\x9A", true},   {"(?i)\x9F", "\xFF", true},        {"(?i)\xFF", "\x9F", true},
      {"(?i)x\xFF", "x\x9F", true}, {"(?i)[\xFF]", "\x9F", true},      {"(?i)\xDE", "\xFE", true},
      {"(?i)\xD7", "\xF7", false},  {"(?i)\xDF", "S", false},          {"(?i)\xB5", "\xCC", false},
      {"\xC0", "\xE0", false},      {"(?i)[\xC0-\xC2]", "\xE1", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegexMatches(c.pattern, c.subject), c.matches)
        << Printable(c.pattern) << " on " << Printable(c.subject);
  }
}

struct FirstCase {
  std::string pattern;
  std::string subject;
  std::string first;
};

TEST_F(PatternMatcherTest, FirstGivesTheWholeFirstMatch) {
  const std::vector<FirstCase> cases = {
      {"^\\d+(?=\\:)", "01:02:03", "01"},
      {"(?<=\\:)\\d+(?=\\:)", "01:02:03", "02"},
      {"(?<=\\:)\\d+$", "01:02:03", "03"},
      {"(?<=\\:)\\d+$", "01:02:03\r\n", "03"},
      {"a(b)c", "xabc", "abc"},  // never a group
      {"zz", "01:02:03", ""},
      {"a*", "baa", ""},  // the first position wins, even with an empty match
      {"a.c", "xa\0cx"s, "a\0c"s},
      // A pattern that begins with ".*" starts its match right after a CR LF, not at the LF.
      {".*(?=\\,\\ start)", "Input\r\n  Duration: 1:2:3.5, start: 0\r\n", "  Duration: 1:2:3.5"},
      {".*(?=\\,\\ start)", "a, start, start\r\n", "a, start"},
      // Without that shortcut the LF begins the match.
      {"(?:.*)(?=\\,\\ start)", "Input\r\nD, start", "\nD"},
      // A lone CR or LF does not end the line for ".*".
      {".*(?=\\,\\ start)", "Input\rD, start", "Input\rD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegexFirst(c.pattern, c.subject), c.first)
        << Printable(c.pattern) << " on " << Printable(c.subject);
  }
}

struct AllCase {
  std::string pattern;
  std::string subject;
  std::vector<std::string> all;
};

TEST_F(PatternMatcherTest, AllListsEveryMatchWithOnlyTheFirstPossiblyEmpty) {
  const std::vector<AllCase> cases = {
      {".*", "2.2.1\r\n", {"2.2.1", "\n"}},
      {".*", "a\r\nb\r\n", {"a", "\nb", "\n"}},
      {".*", "\r\nb", {"", "\nb"}},
      {".*", "a\rb\nc", {"a\rb\nc"}},
      {".*", "", {""}},
      {".*", "<p>\r\n\r\n<q>", {"<p>", "\n", "\n<q>"}},
      {"x*", "abc", {""}},
      {"x*", "xax", {"x", "x"}},
      {"a", "aa", {"a", "a"}},  // duplicates stay
      {"q", "abc", {}},
      // The second search starts at 1; its look-behind still sees the "a" before it.
      {"(?<=a)b|a", "ab", {"a", "b"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegexAll(c.pattern, c.subject), c.all)
        << Printable(c.pattern) << " on " << Printable(c.subject);
  }
}

struct ReplaceCase {
  std::string pattern;
  std::string subject;
  std::string replacement;
  std::string result;
};

TEST_F(PatternMatcherTest, ReplaceAllReplacesEveryNonEmptyMatch) {
  const std::vector<ReplaceCase> cases = {
      {"><", "<a><b>", ">\r\n<", "<a>\r\n<b>"},
      {"(?<=>)\\s+(?=<)", "<a> \t <b>", "\r\n", "<a>\r\n<b>"},
      {"(?<=>)\\s+(?=<)", "<a> <b>\t<c> d <e>", "\r\n", "<a>\r\n<b>\r\n<c> d <e>"},
      {"`", "`a`b`", "", "ab"},
      {"\"", "\"2.2.1\"", "", "2.2.1"},
      {"x*", "abc", "-", "abc"},
      {"x*", "axxb", "-", "a-b"},
      // The replacement is inserted byte for byte: no group references, no escapes.
      {"(b)", "abc", "$1\\n", "a$1\\nc"},
      {"b", "a\0b\0"s, "x", "a\0x\0"s},
      {"q", "abc", "-", "abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegexReplaceAll(c.pattern, c.subject, c.replacement), c.result)
        << Printable(c.pattern) << " on " << Printable(c.subject);
  }
}

TEST_F(PatternMatcherTest, PatternThatDoesNotCompileGivesTheFallbacks) {
  for (const std::string pattern : {"(", "a{2,1}", "(?<=a+)b"}) {
    EXPECT_FALSE(RegexMatches(pattern, "(ab")) << pattern;
    EXPECT_EQ(RegexFirst(pattern, "(ab"), "") << pattern;
    EXPECT_TRUE(RegexAll(pattern, "(ab").empty()) << pattern;
    EXPECT_EQ(RegexReplaceAll(pattern, "(ab", "-"), "(ab") << pattern;
  }
  // Nothing of the failed pattern lingers into the next call.
  EXPECT_TRUE(RegexMatches("b", "(ab"));
}

TEST_F(PatternMatcherTest, SearchThatHitsTheMatchLimitFindsNothing) {
  // At the run of a's the nested quantifier backtracks past the limit long before it could
  // reach the "ab" that would match further on.
  const std::string run(30, 'a');
  EXPECT_FALSE(RegexMatches("(a+)+b", run + "c ab"));
  EXPECT_EQ(RegexFirst("(a+)+b", run + "c ab"), "");
  // The entries found before the failing search stay; the rest is copied unchanged.
  EXPECT_EQ(RegexAll("x|(a+)+b", "x" + run + "c ab x"), std::vector<std::string>{"x"});
  EXPECT_EQ(RegexReplaceAll("x|(a+)+b", "x" + run + "c ab x", "-"), "-" + run + "c ab x");
}

TEST(PatternMatcherLifetime, WithoutTheProcessInstanceTheOperationsGiveTheFallbacks) {
  ReleasePatternMatcher();
  EXPECT_FALSE(RegexMatches("a", "a"));
  EXPECT_EQ(RegexFirst("a", "a"), "");
  EXPECT_TRUE(RegexAll("a", "a").empty());
  EXPECT_EQ(RegexReplaceAll("a", "a", "b"), "a");

  CreatePatternMatcher();
  EXPECT_EQ(RegexReplaceAll("a", "a", "b"), "b");
  ReleasePatternMatcher();
  EXPECT_FALSE(RegexMatches("a", "a"));
}

TEST(PatternMatcherLifetime, InstancesAreIndependentOfTheProcessLocale) {
  // Qt sets the process locale at start-up; the tables must not follow it.
  const char* previous = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_CTYPE, "C.UTF-8");
  PatternMatcher matcher;
  EXPECT_TRUE(matcher.Matches("^\\d$", "\xB9"));
  EXPECT_TRUE(matcher.Matches("(?i)\xC9", "\xE9"));
  EXPECT_FALSE(matcher.Matches("^\\s$", "\x0B"));
  std::setlocale(LC_CTYPE, saved.c_str());
}

}  // namespace
