#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Perl-compatible pattern matching on 8-bit text with fixed settings: case-sensitive, CR LF as
// the only line break (so "." matches everything but the CR of a CR LF, and "$" also matches
// before a CR LF that ends the subject), Windows-1252 character tables, match and depth limits
// of 10,000,000. Patterns end at their first NUL; subjects may hold NUL bytes.
//
// Every call compiles its pattern afresh and keeps nothing a later call relies on. A pattern
// that does not compile gives false, "", an empty list or the subject unchanged, and a search
// that hits the match limits finds nothing; no call throws for either.
//
// A search from offset s tries a match at s, s + 1, ... up to and including the end of the
// subject, with the whole subject visible to look-behind. For a pattern that begins with ".*",
// positions past s + 1 are tried only right after a CR LF.
//
// Not reentrant: one instance is used from one thread (the main thread) at a time.
class PatternMatcher {
 public:
  PatternMatcher();  // std::bad_alloc when PCRE2 cannot allocate its contexts
  ~PatternMatcher();
  PatternMatcher(const PatternMatcher&) = delete;
  PatternMatcher& operator=(const PatternMatcher&) = delete;

  // Whether the pattern matches anywhere in the subject; an empty match counts.
  bool Matches(std::string_view pattern, std::string_view subject);
  // The whole first match (never a group), or "" when there is none.
  std::string First(std::string_view pattern, std::string_view subject);
  // Every match in order: the first search allows an empty match, each later one starts where
  // the previous match ended and refuses empty matches.
  std::vector<std::string> All(std::string_view pattern, std::string_view subject);
  // The subject with every non-empty match replaced by the replacement, inserted byte for byte.
  std::string ReplaceAll(std::string_view pattern, std::string_view subject,
                         std::string_view replacement);

 private:
  struct Engine;  // the PCRE2 contexts, compiled pattern and match data
  std::unique_ptr<Engine> engine_;
};

// The process-wide instance the four operations below use; created and released by the main
// window. Creating again replaces the instance.
void CreatePatternMatcher();
void ReleasePatternMatcher();
// The process-wide instance, for a part that is handed its matcher; null when none exists.
PatternMatcher* ProcessPatternMatcher();

// The operations on the process-wide instance, pattern first and subject second. Without an
// instance they give the results of a pattern that does not compile.
bool RegexMatches(std::string_view pattern, std::string_view subject);
std::string RegexFirst(std::string_view pattern, std::string_view subject);
std::vector<std::string> RegexAll(std::string_view pattern, std::string_view subject);
std::string RegexReplaceAll(std::string_view pattern, std::string_view subject,
                            std::string_view replacement);
