#include "platform/Registry.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/RegFile.h"
#include "tests/support/TestFiles.h"

extern char** environ;

namespace fs = std::filesystem;
using platform::Registry;
using platform::RegistryAccess;
using platform::RegistryError;
using platform::RootKey;

namespace {

constexpr char kSettingsKey[] = "\\SOFTWARE\\Brindlewick\\Quillmotion";

using namespace std::chrono_literals;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1); }
  void TearDown() override {
    std::error_code ignored;  // the folder is removed either way
    fs::permissions(Folder(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }

  fs::path Folder() const { return root_ / "config" / "Brindlewick" / "Quillmotion"; }
  fs::path UserFile() const { return Folder() / "HKEY_CURRENT_USER.reg"; }
  fs::path MachineFile() const { return Folder() / "HKEY_LOCAL_MACHINE.reg"; }

  ScratchFolder scratch_{"qm-registry"};
  const fs::path root_ = scratch_.Path();
};

TEST_F(RegistryTest, WritesTypedValuesAsRegTextAndReadsThemBack) {
  {
    Registry registry(RegistryAccess::AllAccess);
    registry.SetRootKey(RootKey::LocalMachine);
    ASSERT_TRUE(registry.OpenKey(kSettingsKey, true));
    registry.WriteInteger("APPWelcomeScreenDis", 10);
    registry.WriteString("Path", "C:\\dir\\\"x\"");
    registry.WriteString("Lines", std::string("a\r\nb\0c", 7));
  }
  EXPECT_EQ(ReadText(MachineFile()),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
            "\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brindlewick]\n"
            "\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brindlewick\\Quillmotion]\n"
            "\"APPWelcomeScreenDis\"=dword:0000000a\n"
            "\"Path\"=\"C:\\\\dir\\\\\\\"x\\\"\"\n"
            "\"Lines\"=hex(1):61,00,0d,00,0a,00,62,00,00,00,63,00,00,00,00,00\n"
            "\n");
  EXPECT_FALSE(fs::exists(UserFile()));

  Registry reader(RegistryAccess::Read);
  reader.SetRootKey(RootKey::LocalMachine);
  ASSERT_TRUE(reader.OpenKey("\\software\\BRINDLEWICK\\quillmotion", false));
  EXPECT_EQ(reader.ReadInteger("appwelcomescreendis"), 10u);
  EXPECT_EQ(reader.ReadString("Path"), "C:\\dir\\\"x\"");
  EXPECT_EQ(reader.ReadString("Lines"), "a\r\nb");  // cut at the first NUL
  EXPECT_TRUE(reader.ValueExists("PATH"));
  EXPECT_FALSE(reader.ValueExists("Missing"));
}

TEST_F(RegistryTest, ValuesKeepTheirTypes) {
  WriteText(MachineFile(),
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brindlewick\\Quillmotion]\n"
            "\"APPWelcomeScreenDis\"=\"1\"\n"
            "\"Number\"=dword:00000001\n");
  Registry registry(RegistryAccess::AllAccess);
  registry.SetRootKey(RootKey::LocalMachine);
  ASSERT_TRUE(registry.OpenKey(kSettingsKey, false));

  EXPECT_THROW(registry.ReadInteger("APPWelcomeScreenDis"), RegistryError);  // a DWORD as text
  EXPECT_THROW(registry.ReadString("Number"), RegistryError);
  EXPECT_THROW(registry.ReadInteger("Missing"), RegistryError);
  EXPECT_EQ(registry.ReadString("Missing"), "");

  registry.WriteInteger("APPWelcomeScreenDis", 0);  // replaces the text
  EXPECT_EQ(registry.ReadInteger("APPWelcomeScreenDis"), 0u);
  EXPECT_NE(ReadText(MachineFile()).find("\"APPWelcomeScreenDis\"=dword:00000000\n"),
            std::string::npos);
}

TEST_F(RegistryTest, ReadsTheExportFormatWrittenByHand) {
  WriteText(UserFile(),
            "Windows Registry Editor Version 5.00\r\n"
            "\r\n"
            "; written by hand\r\n"
            "[HKEY_CURRENT_USER\\Software\\Test]\r\n"
            "@=\"default\"\r\n"
            "\"Expand\"=hex(2):25,00,54,00,4d,00,50,00,25,00,2f,00,\\\r\n"
            "  78,00,00,00\r\n"
            "\"Blob\"=hex:01,02,ff\r\n"
            "\"Big\"=dword:FFFFFFFF\r\n");
  {
    Registry registry(RegistryAccess::AllAccess);
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\test", false));
    EXPECT_EQ(registry.ReadString(""), "default");
    EXPECT_EQ(registry.ReadString("Expand"), "%TMP%/x");  // as stored, not expanded
    EXPECT_EQ(registry.ReadInteger("Big"), 0xFFFFFFFFu);
    EXPECT_THROW(registry.ReadString("Blob"), RegistryError);
    registry.WriteString("Added", "new");
  }
  // Rewriting the file keeps what it did not change, in the same notation.
  const std::string text = ReadText(UserFile());
  EXPECT_NE(text.find("\"Expand\"=hex(2):25,00,54,00,4d,00,50,00,25,00,2f,00,78,00,00,00\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\"Blob\"=hex:01,02,ff\n"), std::string::npos) << text;
  EXPECT_NE(text.find("@=\"default\"\n"), std::string::npos) << text;
}

TEST_F(RegistryTest, MissingKeysAndAccessRights) {
  Registry reader(RegistryAccess::Read);
  reader.SetRootKey(RootKey::LocalMachine);
  EXPECT_FALSE(reader.OpenKey(kSettingsKey, false));
  EXPECT_EQ(reader.ReadString("APPWelcomeScreenDis"), "");  // no key open
  EXPECT_THROW(reader.ReadInteger("APPWelcomeScreenDis"), RegistryError);
  EXPECT_THROW(reader.WriteInteger("APPWelcomeScreenDis", 1), RegistryError);
  EXPECT_FALSE(fs::exists(root_ / "config"));  // looking wrote nothing

  Registry writer(RegistryAccess::AllAccess);
  writer.SetRootKey(RootKey::LocalMachine);
  EXPECT_FALSE(writer.OpenKey(kSettingsKey, false));
  ASSERT_TRUE(writer.OpenKey(kSettingsKey, true));
  writer.WriteInteger("APPWelcomeScreenDis", 1);

  // Parents open too, and a path without a leading backslash is relative to the open key.
  ASSERT_TRUE(reader.OpenKey("\\SOFTWARE", false));
  ASSERT_TRUE(reader.OpenKey("Brindlewick\\Quillmotion", false));
  EXPECT_EQ(reader.ReadInteger("APPWelcomeScreenDis"), 1u);
  EXPECT_THROW(reader.WriteInteger("APPWelcomeScreenDis", 0), RegistryError);  // read access

  reader.SetRootKey(RootKey::CurrentUser);  // another root: another file
  EXPECT_FALSE(reader.OpenKey(kSettingsKey, false));
}

// A line break cannot stand in a key or value name of the file: such names are refused rather
// than written into a file that would no longer parse.
TEST_F(RegistryTest, NamesWithALineBreakAreRefused) {
  Registry registry(RegistryAccess::AllAccess);
  ASSERT_TRUE(registry.OpenKey("\\Software\\Odd", true));
  registry.WriteString("a=\"b\" [c]", "kept");
  EXPECT_THROW(registry.WriteString("two\nlines", "x"), RegistryError);
  EXPECT_THROW(registry.WriteInteger("crlf\r\n", 1), RegistryError);
  EXPECT_FALSE(registry.OpenKey("\\Software\\Two\nLines", true));

  Registry reader(RegistryAccess::Read);
  ASSERT_TRUE(reader.OpenKey("\\Software\\Odd", false));
  EXPECT_EQ(reader.ReadString("a=\"b\" [c]"), "kept");
  EXPECT_FALSE(fs::exists(Folder() / "HKEY_CURRENT_USER.reg.unreadable"));
}

TEST_F(RegistryTest, UnparsableFileIsKeptAsideAndReadsAsEmpty) {
  const std::string first = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"x\"=";
  const std::string second = "not a registry file at all\n";
  WriteText(UserFile(), first);

  Registry registry(RegistryAccess::AllAccess);
  EXPECT_FALSE(registry.OpenKey("\\A", false));
  EXPECT_EQ(ReadText(Folder() / "HKEY_CURRENT_USER.reg.unreadable"), first);
  ASSERT_TRUE(registry.OpenKey("\\A", true));
  registry.WriteString("x", "fresh");
  EXPECT_EQ(registry.ReadString("x"), "fresh");

  // A second unreadable file goes aside under its own name; the first one stays as it was.
  WriteText(UserFile(), second);
  EXPECT_FALSE(registry.OpenKey("\\A", false));
  EXPECT_EQ(ReadText(Folder() / "HKEY_CURRENT_USER.reg.unreadable"), first);
  EXPECT_EQ(ReadText(Folder() / "HKEY_CURRENT_USER.reg.unreadable-2"), second);
  EXPECT_FALSE(fs::exists(UserFile()));
}

// An empty file is an empty store: read as such, written over in place, never moved aside.
TEST_F(RegistryTest, EmptyFileIsAnEmptyStore) {
  WriteText(UserFile(), "");
  for (int start = 0; start < 2; ++start) {
    Registry registry(RegistryAccess::AllAccess);
    EXPECT_FALSE(registry.OpenKey("\\A", false));
  }
  EXPECT_EQ(ReadText(UserFile()), "");
  Registry registry(RegistryAccess::AllAccess);
  ASSERT_TRUE(registry.OpenKey("\\A", true));
  registry.WriteString("x", "fresh");
  EXPECT_EQ(registry.ReadString("x"), "fresh");
  for (const auto& entry : fs::directory_iterator(Folder()))
    EXPECT_EQ(entry.path().filename().string().find(".unreadable"), std::string::npos)
        << entry.path();
}

TEST_F(RegistryTest, FolderBelowARegularFileRefusesFullAccess) {
  // Creating a folder below a regular file fails for every user, root included.
  WriteText(root_ / "blocker", "a file, not a folder\n");
  setenv("XDG_CONFIG_HOME", (root_ / "blocker" / "config").c_str(), 1);

  Registry writer(RegistryAccess::AllAccess);
  writer.SetRootKey(RootKey::LocalMachine);
  EXPECT_FALSE(writer.OpenKey(kSettingsKey, true));
  EXPECT_FALSE(writer.OpenKey(kSettingsKey, false));
  EXPECT_THROW(writer.WriteInteger("APPWelcomeScreenDis", 1), RegistryError);

  Registry reader(RegistryAccess::Read);
  reader.SetRootKey(RootKey::LocalMachine);
  EXPECT_FALSE(reader.OpenKey(kSettingsKey, false));
}

TEST_F(RegistryTest, ReadOnlyFolderAllowsReadingOnly) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  {
    Registry writer(RegistryAccess::AllAccess);
    ASSERT_TRUE(writer.OpenKey("\\Software\\Brindlewick", true));
    writer.WriteInteger("Kept", 5);
  }
  fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);

  Registry writer(RegistryAccess::AllAccess);
  EXPECT_FALSE(writer.OpenKey("\\Software\\Brindlewick", false));
  Registry reader(RegistryAccess::Read);
  ASSERT_TRUE(reader.OpenKey("\\Software\\Brindlewick", false));
  EXPECT_EQ(reader.ReadInteger("Kept"), 5u);
}

TEST_F(RegistryTest, WritesSurviveTheWriterBeingKilled) {
  const char* writerPath = std::getenv("QM_REGISTRY_WRITER");
  ASSERT_NE(writerPath, nullptr);
  char* const arguments[] = {const_cast<char*>(writerPath), nullptr};
  int roundsWithValue = 0;

  // How long a writer takes to its first whole value (longer under a sanitizer): the kills
  // below fall across that span and a little beyond.
  const auto started = std::chrono::steady_clock::now();
  pid_t first = 0;
  ASSERT_EQ(posix_spawn(&first, writerPath, nullptr, nullptr, arguments, environ), 0);
  while (std::chrono::steady_clock::now() - started < 30s) {
    Registry reader(RegistryAccess::Read);
    if (reader.OpenKey("\\Software\\Brindlewick\\Stress", false) && reader.ValueExists("Blob"))
      break;
    std::this_thread::sleep_for(1ms);
  }
  const auto firstValue = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  ASSERT_LT(firstValue, 30s) << "the writer wrote nothing";

  for (int round = 0; round < 40; ++round) {
    pid_t writer = 0;
    ASSERT_EQ(posix_spawn(&writer, writerPath, nullptr, nullptr, arguments, environ), 0);
    // Vary the moment of the kill so that it falls in different phases of a write.
    std::this_thread::sleep_for(firstValue * (round % 8) / 6 +
                                std::chrono::milliseconds(round % 7));
    ASSERT_EQ(kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    if (!fs::exists(UserFile())) continue;  // killed before it created the key
    Registry reader(RegistryAccess::Read);
    ASSERT_TRUE(reader.OpenKey("\\Software\\Brindlewick\\Stress", false)) << "round " << round;
    if (!reader.ValueExists("Blob")) continue;  // killed between creating the key and its value
    const std::string blob = reader.ReadString("Blob");
    ASSERT_EQ(blob.size(), 1u << 18) << "round " << round;
    ASSERT_EQ(blob.find_first_not_of(blob[0]), std::string::npos) << "round " << round;
    ++roundsWithValue;
  }
  EXPECT_FALSE(fs::exists(Folder() / "HKEY_CURRENT_USER.reg.unreadable"));
  EXPECT_GT(roundsWithValue, 0);
}

// Waits up to `limit` for `pid` to end; its wait status, or -1 (after killing it) when it did not.
int WaitOrKill(pid_t pid, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

TEST_F(RegistryTest, ConcurrentWritersInSeveralProcessesLoseNothing) {
  const char* writerPath = std::getenv("QM_REGISTRY_WRITER");
  ASSERT_NE(writerPath, nullptr);
  constexpr int kValuesEach = 300;
  std::vector<pid_t> writers;
  for (const char* prefix : {"A", "B"}) {
    std::string count = std::to_string(kValuesEach);
    char* const arguments[] = {const_cast<char*>(writerPath), const_cast<char*>(prefix),
                               count.data(), nullptr};
    pid_t writer = 0;
    ASSERT_EQ(posix_spawn(&writer, writerPath, nullptr, nullptr, arguments, environ), 0);
    writers.push_back(writer);
  }
  for (pid_t writer : writers) {
    const int status = WaitOrKill(writer, 300s);
    ASSERT_NE(status, -1) << "a writer did not finish its " << kValuesEach << " writes";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }

  Registry reader(RegistryAccess::Read);
  ASSERT_TRUE(reader.OpenKey("\\Software\\Brindlewick\\Shared", false));
  int missing = 0;
  for (const char* prefix : {"A", "B"}) {
    for (int number = 0; number < kValuesEach; ++number) {
      const std::string name = prefix + std::to_string(number);
      if (!reader.ValueExists(name)) {
        ++missing;
        continue;
      }
      EXPECT_EQ(reader.ReadInteger(name), static_cast<std::uint32_t>(number)) << name;
    }
  }
  EXPECT_EQ(missing, 0) << "values lost between the two writers";
  // Nothing is left behind but the file and its lock.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{".HKEY_CURRENT_USER.reg.lock", "HKEY_CURRENT_USER.reg"}));
}

// A FIFO at the file's path would block a reader until some writer came; it and a device are no
// settings file: the root cannot be used, and the entry stays as it is, not moved aside.
TEST_F(RegistryTest, OnlyARegularFileIsOpened) {
  const struct {
    const char* what;
    void (*make)(const fs::path&);
    fs::file_type kind;
  } cases[] = {
      {"a FIFO", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
       fs::file_type::fifo},
      {"a link to a device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); },
       fs::file_type::symlink},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    fs::create_directories(Folder());
    entry.make(UserFile());

    auto opened = std::async(std::launch::async, [] {
      Registry reader(RegistryAccess::Read);
      Registry writer(RegistryAccess::AllAccess);
      return std::pair(reader.OpenKey("\\Software", false), writer.OpenKey("\\Software", true));
    });
    if (opened.wait_for(10s) != std::future_status::ready) {
      // Give the blocked reader its end of file, so that the test ends.
      close(open(UserFile().c_str(), O_WRONLY | O_NONBLOCK));
      opened.wait();
      FAIL() << "opening the key waited on the FIFO";
    }
    EXPECT_EQ(opened.get(), std::pair(false, false));
    EXPECT_EQ(fs::symlink_status(UserFile()).type(), entry.kind);
    EXPECT_FALSE(fs::exists(Folder() / "HKEY_CURRENT_USER.reg.unreadable"));
    fs::remove(UserFile());
  }
}

TEST_F(RegistryTest, LinkIsWrittenThroughToItsTarget) {
  const fs::path target = root_ / "dotfiles" / "user.reg";
  WriteText(target,
            "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n"
            "\"Old\"=dword:00000001\n");
  fs::permissions(target, fs::perms(0644));
  fs::create_directories(Folder());
  fs::create_symlink("../../../dotfiles/user.reg", UserFile());  // relative to the link's folder
  // A link whose target does not exist yet: the first write makes the target.
  const fs::path newTarget = root_ / "dotfiles" / "machine.reg";
  fs::create_symlink(newTarget, MachineFile());

  for (RootKey root : {RootKey::CurrentUser, RootKey::LocalMachine}) {
    Registry writer(RegistryAccess::AllAccess);
    writer.SetRootKey(root);
    ASSERT_TRUE(writer.OpenKey("\\Software", true));
    writer.WriteInteger("New", 2);
  }
  EXPECT_EQ(fs::read_symlink(UserFile()), "../../../dotfiles/user.reg");
  EXPECT_EQ(fs::read_symlink(MachineFile()), newTarget);
  const std::string text = ReadText(target);
  EXPECT_NE(text.find("\"Old\"=dword:00000001\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"New\"=dword:00000002\n"), std::string::npos) << text;
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
  EXPECT_NE(ReadText(newTarget).find("\"New\"=dword:00000002\n"), std::string::npos);
}

// As a key without write access: it can be read, but not opened for writing or written, and the
// file keeps its bytes and its mode, for root too.
TEST_F(RegistryTest, ReadOnlyFileIsLeftAsItIs) {
  Registry early(RegistryAccess::AllAccess);
  ASSERT_TRUE(early.OpenKey("\\Software\\Brindlewick", true));
  early.WriteInteger("Kept", 5);
  const std::string before = ReadText(UserFile());
  fs::permissions(UserFile(), fs::perms(0444));

  Registry writer(RegistryAccess::AllAccess);
  EXPECT_FALSE(writer.OpenKey("\\Software\\Brindlewick", false));
  EXPECT_FALSE(writer.OpenKey("\\Software\\Other", true));
  EXPECT_THROW(early.WriteInteger("Kept", 6), RegistryError);  // opened before it became read-only

  Registry reader(RegistryAccess::Read);
  ASSERT_TRUE(reader.OpenKey("\\Software\\Brindlewick", false));
  EXPECT_EQ(reader.ReadInteger("Kept"), 5u);
  EXPECT_EQ(ReadText(UserFile()), before);
  EXPECT_EQ(fs::status(UserFile()).permissions(), fs::perms(0444));
}

std::string Utf16Le(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

// The registry editor exports UTF-16LE with a BOM; other editors save UTF-8 with a BOM. Both read
// as 8-bit text and are written back in our own form.
TEST_F(RegistryTest, FilesWithAByteOrderMarkAreRead) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"UTF-16LE", Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n"
                           u"[HKEY_CURRENT_USER\\Software\\Test]\r\n"
                           u"\"Name\"=\"caf\u00e9 \u20ac\"\r\n"
                           u"\"Number\"=dword:00000007\r\n")},
      {"UTF-8",
       "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
       "[HKEY_CURRENT_USER\\Software\\Test]\r\n"
       "\"Name\"=\"caf\xC3\xA9 \xE2\x82\xAC\"\r\n"
       "\"Number\"=dword:00000007\r\n"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    WriteText(UserFile(), entry.bytes);
    Registry registry(RegistryAccess::AllAccess);
    ASSERT_TRUE(registry.OpenKey("\\Software\\Test", false));
    EXPECT_EQ(registry.ReadString("Name"), "caf\xE9 ?");
    EXPECT_EQ(registry.ReadInteger("Number"), 7u);
    registry.WriteInteger("Number", 8);
    EXPECT_EQ(ReadText(UserFile()),
              "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n\n"
              "[HKEY_CURRENT_USER\\Software\\Test]\n"
              "\"Name\"=\"caf\xE9 ?\"\n\"Number\"=dword:00000008\n\n");
  }
}

TEST(RegFile, DecodingAndRepeatedNames) {
  using platform::ParseRegText;
  const std::string header = "Windows Registry Editor Version 5.00\n";
  // Keys and values named twice, in any case, are one: the last value wins, the first spelling
  // stays.
  const auto merged = ParseRegText(header +
                                       "[HKEY_CURRENT_USER\\A]\n\"x\"=dword:00000001\n"
                                       "[hkey_current_user\\a]\n\"X\"=dword:00000002\n",
                                   "HKEY_CURRENT_USER");
  ASSERT_TRUE(merged);
  ASSERT_EQ(merged->keys.size(), 1u);
  EXPECT_EQ(merged->keys[0].path, "A");
  ASSERT_EQ(merged->keys[0].values.size(), 1u);
  EXPECT_EQ(merged->keys[0].values[0].name, "x");
  EXPECT_EQ(merged->keys[0].values[0].data, std::string("\2\0\0\0", 4));

  // An odd byte count after a UTF-16LE BOM is no UTF-16 text.
  EXPECT_FALSE(
      ParseRegText(Utf16Le(u"Windows Registry Editor Version 5.00\n") + "x", "HKEY_CURRENT_USER"));
  // A surrogate pair is one character beyond 0xFF, and malformed UTF-8 reads byte by byte as '?'.
  const std::string body = "[HKEY_CURRENT_USER\\K]\n\"v\"=\"";
  const auto utf16 = ParseRegText(
      Utf16Le(
          u"Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K]\n\"v\"=\"\U0001F600\"\n"),
      "HKEY_CURRENT_USER");
  const auto utf8 = ParseRegText("\xEF\xBB\xBF" + header + body + "\xC3\x28\xE0\x80\xAF\"\n",
                                 "HKEY_CURRENT_USER");
  ASSERT_TRUE(utf16 && utf8);
  EXPECT_EQ(utf16->keys[0].values[0].data, "?");
  EXPECT_EQ(utf8->keys[0].values[0].data, "?(???");
}

}  // namespace
