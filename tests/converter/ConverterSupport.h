// Running the converter and the ffmpeg tools from tests, and reading what ffprobe says.

#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace converter_tests {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

inline std::string ReadFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

// Runs a program with standard input on a pipe that stays open and empty, so a program that
// waits for input would hang (and be killed by the guard below) instead of passing.
inline RunResult RunProgram(const std::vector<std::string>& arguments, const fs::path& scratch) {
  const fs::path outPath = scratch / "run.out";
  const fs::path errPath = scratch / "run.err";
  int input[2];
  if (pipe(input) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  RunResult result;
  if (spawned == 0) {
    // Hang guard, far above any normal run (also under the sanitizers).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << arguments[0] << " did not finish";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  close(input[1]);
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

// Splits an argument text at single blanks, honouring double quotes, and keeps the empty
// arguments that runs of blanks leave: the hardest form of the worker's command line.
inline std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> parts(1);
  bool quoted = false;
  for (char c : text) {
    if (c == '"')
      quoted = !quoted;
    else if (c == ' ' && !quoted)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

using Fields = std::map<std::string, std::string>;

struct Probe {
  Fields format;
  std::vector<Fields> streams;
  const Fields* Stream(const std::string& type) const {
    for (const Fields& stream : streams)
      if (stream.at("codec_type") == type) return &stream;
    return nullptr;
  }
};

inline double Number(const Fields& fields, const std::string& key) {
  const auto found = fields.find(key);
  if (found == fields.end()) return NAN;
  const std::string& text = found->second;
  const std::size_t slash = text.find('/');
  if (slash != std::string::npos) {
    const double denominator = std::atof(text.c_str() + slash + 1);
    return denominator == 0 ? NAN : std::atof(text.c_str()) / denominator;
  }
  return text == "N/A" ? NAN : std::atof(text.c_str());
}

// The converter run from a scratch folder, and the ways its results are checked.
class ConverterFixture : public ::testing::Test {
 protected:
  // A scratch folder under /tmp with a copy of the converter in it.
  static void SetUpScratch() {
    char pattern[] = "/tmp/qm-converter-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    // The program runs from a copy under its own name: other tests end every process named
    // RIVe10141.exe, as the main window does when it closes.
    const char* bin = std::getenv("QM_BUILD_BIN");
    converter_ = root_ / "converter-under-test";
    fs::copy_file(fs::path(bin ? bin : ".") / "RIVe10141.exe", converter_);
  }

  // Makes media with the ffmpeg tool: `arguments` go between "-v error -y" and the output.
  static void MakeMedia(const std::vector<std::string>& arguments, const fs::path& output) {
    std::vector<std::string> command = {"ffmpeg", "-v", "error", "-nostdin", "-y"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.push_back(output.string());
    const RunResult made = RunProgram(command, root_);
    ASSERT_EQ(made.exitCode, 0) << output << ": " << made.err;
  }

  static void TearDownTestSuite() { fs::remove_all(root_); }

  void SetUp() override {
    work_ = root_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(work_);
  }

  static RunResult Convert(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {converter_.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(command, root_);
  }

  // The worker's argument text: input, seven option slots, -y and the output.
  static RunResult ConvertLikeWorker(const fs::path& input, const std::vector<std::string>& slots,
                                     const fs::path& output) {
    std::string text = "-i \"" + input.string() + "\"";
    for (const std::string& slot : slots) text += " " + slot;
    text += " -y \"" + output.string() + "\"";
    return Convert(SplitAtBlanks(text));
  }

  static Probe ProbeFile(const fs::path& file) {
    const RunResult probed =
        RunProgram({"ffprobe", "-v", "error", "-show_entries",
                    "stream=codec_type,codec_name,codec_tag_string,width,height,avg_frame_rate,"
                    "nb_frames,channels,sample_rate,bit_rate,duration:format=format_name,duration",
                    "-of", "compact", file.string()},
                   root_);
    Probe probe;
    std::istringstream lines(probed.out);
    std::string line;
    while (std::getline(lines, line)) {
      Fields fields;
      std::istringstream parts(line);
      std::string part;
      std::getline(parts, part, '|');
      const std::string section = part;
      while (std::getline(parts, part, '|')) {
        const std::size_t equals = part.find('=');
        if (equals != std::string::npos) fields[part.substr(0, equals)] = part.substr(equals + 1);
      }
      if (section == "format")
        probe.format = fields;
      else if (section == "stream")
        probe.streams.push_back(fields);
    }
    return probe;
  }

  // Every packet decodes without a single complaint.
  static void ExpectDecodable(const fs::path& file) {
    const RunResult decoded = RunProgram(
        {"ffmpeg", "-v", "error", "-xerror", "-i", file.string(), "-f", "null", "-"}, root_);
    EXPECT_EQ(decoded.exitCode, 0) << file;
    EXPECT_EQ(decoded.err, "") << file;
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
      if (!line.empty() && line != "\r") lines.push_back(line);
    return lines;
  }

  static inline fs::path converter_;
  static inline fs::path root_;
  fs::path work_;
};

}  // namespace converter_tests

using namespace converter_tests;  // NOLINT: the tests share these names
