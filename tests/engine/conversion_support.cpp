#include "conversion_support.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace testing_support {

std::string TestConverter() {
  const char* path = std::getenv("QM_TEST_CONVERTER");
  if (path == nullptr) throw std::runtime_error("QM_TEST_CONVERTER is not set");
  return path;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qm-engine-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so pattern then holds the created folder's name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;  // a test that failed half-way may leave odd files; best effort
  std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  if (!file) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> PrintedArguments(const std::string& output) {
  std::vector<std::string> arguments;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("argv ", 0) != 0) continue;
    std::string argument;
    // Two hex digits per byte after "argv ", so "argv 2D69" gives "-i"; a trailing odd digit is
    // dropped.
    for (std::size_t i = 5; i + 1 < line.size(); i += 2)
      argument += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
    arguments.push_back(argument);
  }
  return arguments;
}

std::string Encode(const std::string& text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '=' || c == '_' || c == '-') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      // A space (0x20) becomes "%20": the high nibble 2, then the low nibble 0.
      encoded += digits[c >> 4];
      encoded += digits[c & 15];
    }
  }
  return encoded;
}

}  // namespace testing_support
