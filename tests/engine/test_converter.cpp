// A stand-in converter for the engine's tests. It follows the converter's contract (arguments
// "-i <input> ... -y <output>", output on standard output and standard error) and does what a
// script tells it, so tests can produce exact output patterns.
//
// Commands, one token each:
//   write:N[:C]    write N bytes of character C (default 'x') in one write
//   text:T         write T, with %XX standing for the byte of hex value XX, in one write
//   error:T        the same on standard error
//   pause:MS       sleep MS milliseconds
//   output:N       write N bytes to the output file (the argument after "-y")
//   touch:NAME     create the file NAME in the working folder
//   argv           print each argument after the program's own name as "argv <hex>\n"
//   cwd            print the working folder and "\n"
//   pid            print "pid <n>\n"
//   fds            print "fd <n> <target>\n" for every open descriptor
//   grandchild:MS  start a process that keeps the output open and writes "." every 20 ms for
//                  MS milliseconds, then "grandchild done\n" (it dies at once if nobody reads)
//   exit:N         end with exit code N
//   raise:N        end by signal N
// When the first argument is "-i" the commands come from the file "converter-script.txt" in
// the working folder (blank-separated; none when it is missing); otherwise the arguments are
// the commands.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0) std::exit(3);
    done += static_cast<std::size_t>(count);
  }
}

std::string Decode(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

void Sleep(long milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void StartGrandchild(long milliseconds) {
  const pid_t pid = fork();
  if (pid < 0) std::exit(4);
  if (pid > 0) return;
  for (long waited = 0; waited < milliseconds; waited += 20) {
    WriteAll(STDOUT_FILENO, ".");  // SIGPIPE ends it once nobody reads
    Sleep(20);
  }
  WriteAll(STDOUT_FILENO, "grandchild done\n");
  _exit(0);
}

std::string ListDescriptors() {
  std::string listing;
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return listing;
  const int own = dirfd(folder);
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = std::atoi(entry->d_name);
    if (fd == own) continue;
    char target[4096];
    const std::string link = std::string("/proc/self/fd/") + entry->d_name;
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    listing += "fd " + std::to_string(fd) + " " +
               std::string(target, length > 0 ? static_cast<std::size_t>(length) : 0) + "\n";
  }
  closedir(folder);
  return listing;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::vector<std::string> commands;
  std::string outputPath;
  if (!arguments.empty() && arguments[0] == "-i") {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
      if (arguments[i] == "-y") outputPath = arguments[i + 1];
    std::ifstream script("converter-script.txt");
    commands.assign(std::istream_iterator<std::string>(script), {});
  } else {
    commands = arguments;
  }

  for (const std::string& command : commands) {
    const std::size_t colon = command.find(':');
    const std::string name = command.substr(0, colon);
    const std::string value = colon == std::string::npos ? "" : command.substr(colon + 1);
    if (name == "write") {
      const std::size_t second = value.find(':');
      const char fill = second == std::string::npos ? 'x' : value[second + 1];
      WriteAll(STDOUT_FILENO, std::string(std::stoul(value.substr(0, second)), fill));
    } else if (name == "text") {
      WriteAll(STDOUT_FILENO, Decode(value));
    } else if (name == "error") {
      WriteAll(STDERR_FILENO, Decode(value));
    } else if (name == "pause") {
      Sleep(std::stol(value));
    } else if (name == "output") {
      std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
      output << std::string(std::stoul(value), 'v');
      if (!output) return 5;
    } else if (name == "touch") {
      std::ofstream(value).put('t');
    } else if (name == "argv") {
      std::string listing;
      for (const std::string& argument : arguments) listing += "argv " + Hex(argument) + "\n";
      WriteAll(STDOUT_FILENO, listing);
    } else if (name == "cwd") {
      char folder[4096];
      if (getcwd(folder, sizeof folder) == nullptr) return 6;
      WriteAll(STDOUT_FILENO, std::string(folder) + "\n");
    } else if (name == "pid") {
      WriteAll(STDOUT_FILENO, "pid " + std::to_string(getpid()) + "\n");
    } else if (name == "fds") {
      WriteAll(STDOUT_FILENO, ListDescriptors());
    } else if (name == "grandchild") {
      StartGrandchild(std::stol(value));
    } else if (name == "exit") {
      return std::stoi(value);
    } else if (name == "raise") {
      const int signal = std::stoi(value);
      const rlimit noCore{0, 0};  // a crash leaves no core file behind
      setrlimit(RLIMIT_CORE, &noCore);
      ::signal(signal, SIG_DFL);
      raise(signal);
      return 7;  // a signal that does not end the program
    } else {
      std::fprintf(stderr, "unknown command %s\n", command.c_str());
      return 2;
    }
  }
  return 0;
}
