/*
 * Tests for Registry that check the .reg text files it keeps, one per root key, in a scratch
 * config folder: typed values and their escaping, case-insensitive lookup, access rights, the
 * handling of unparsable files and folders it cannot write to, and a writer killed mid-write. Each
 * test gets a fresh scratch folder, and SetUp points XDG_CONFIG_HOME into it so that every
 * Registry built in the test uses the files under Folder(). A Registry chooses a root key with
 * SetRootKey, then OpenKey, then reads or writes values in that key.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/TestFiles.h"

// Handed to posix_spawn so the writer child inherits this process's environment, including the
// XDG_CONFIG_HOME set by SetUp.
extern char** environ;

namespace fs = std::filesystem;
using platform::Registry;
using platform::RegistryAccess;
using platform::RegistryError;
using platform::RootKey;

namespace {

// The leading backslash makes the path absolute from the root key; a path without it is taken
// relative to the key already open.
constexpr char kSettingsKey[] = "\\SOFTWARE\\Brindlewick\\Quillmotion";

std::string ReadText(const fs::path& path) {
  // Binary mode keeps CR and NUL bytes, so the exact-text comparisons below see the file byte for
  // byte.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class RegistryTest : public ::testing::Test {
 protected:
  // Overwrites the variable for each test; FolderBelowARegularFileRefusesFullAccess sets it again
  // to a path that cannot be created.
  void SetUp() override { setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1); }
  void TearDown() override {
    std::error_code ignored;  // the folder is removed either way
    // Restores write access that ReadOnlyFolderAllowsReadingOnly takes away, so the scratch folder
    // can be removed; the error_code overload does not throw when Folder() was never made.
    fs::permissions(Folder(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }

  // Where the tests expect Registry to put its files for the XDG_CONFIG_HOME set in SetUp.
  fs::path Folder() const { return root_ / "config" / "Brindlewick" / "Quillmotion"; }
  fs::path UserFile() const { return Folder() / "HKEY_CURRENT_USER.reg"; }
  fs::path MachineFile() const { return Folder() / "HKEY_LOCAL_MACHINE.reg"; }

  ScratchFolder scratch_{"qm-registry"};
  // Declared after scratch_ so that scratch_ is built first; this initializer reads its path.
  const fs::path root_ = scratch_.Path();
};

TEST_F(RegistryTest, WritesTypedValuesAsRegTextAndReadsThemBack) {
  {
    Registry registry(RegistryAccess::AllAccess);
    registry.SetRootKey(RootKey::LocalMachine);
    ASSERT_TRUE(registry.OpenKey(kSettingsKey, true));
    registry.WriteInteger("APPWelcomeScreenDis", 10);
    registry.WriteString("Path", "C:\\dir\\\"x\"");
    // The explicit length 7 keeps the embedded NUL and the 'c'; built from a plain literal, the
    // string would end at the NUL.
    registry.WriteString("Lines", std::string("a\r\nb\0c", 7));
  }
  // Every ancestor key gets its own empty section. The DWORD is eight lowercase hex digits (10
  // becomes 0000000a). Backslashes and quotes are escaped. The string with CR, LF and NUL goes out
  // as hex(1) UTF-16LE: 7 characters give 14 bytes, plus a 2-byte terminator, for 16 bytes.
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
  // Writing under LocalMachine leaves the CurrentUser file uncreated.
  EXPECT_FALSE(fs::exists(UserFile()));

  Registry reader(RegistryAccess::Read);
  reader.SetRootKey(RootKey::LocalMachine);
  // Key and value names are matched regardless of case.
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

  // Types are strict: a string "1" is not converted to an integer, nor a DWORD to text.
  EXPECT_THROW(registry.ReadInteger("APPWelcomeScreenDis"), RegistryError);  // a DWORD as text
  EXPECT_THROW(registry.ReadString("Number"), RegistryError);
  EXPECT_THROW(registry.ReadInteger("Missing"), RegistryError);
  // A missing string reads as empty, while a missing integer throws.
  EXPECT_EQ(registry.ReadString("Missing"), "");

  registry.WriteInteger("APPWelcomeScreenDis", 0);  // replaces the text
  EXPECT_EQ(registry.ReadInteger("APPWelcomeScreenDis"), 0u);
  EXPECT_NE(ReadText(MachineFile()).find("\"APPWelcomeScreenDis\"=dword:00000000\n"),
            std::string::npos);
}

TEST_F(RegistryTest, ReadsTheExportFormatWrittenByHand) {
  // CRLF line ends, a comment line, the default value @, a hex(2) value split over two lines by a
  // trailing backslash, and an uppercase DWORD.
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
    // No SetRootKey here: the key is found in the CurrentUser file, which makes CurrentUser the
    // default root.
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\test", false));
    EXPECT_EQ(registry.ReadString(""), "default");
    EXPECT_EQ(registry.ReadString("Expand"), "%TMP%/x");  // as stored, not expanded
    EXPECT_EQ(registry.ReadInteger("Big"), 0xFFFFFFFFu);
    // Binary data (hex:) is not readable as a string.
    EXPECT_THROW(registry.ReadString("Blob"), RegistryError);
    registry.WriteString("Added", "new");
  }
  // Rewriting the file keeps what it did not change, in the same notation.
  const std::string text = ReadText(UserFile());
  // The continued value comes back joined onto one line, in the same hex(2) notation.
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
  // Opening without create under Read access leaves the config folder uncreated.
  EXPECT_FALSE(fs::exists(root_ / "config"));  // looking wrote nothing

  Registry writer(RegistryAccess::AllAccess);
  writer.SetRootKey(RootKey::LocalMachine);
  // Full access alone does not create a key; the second argument must ask for it.
  EXPECT_FALSE(writer.OpenKey(kSettingsKey, false));
  ASSERT_TRUE(writer.OpenKey(kSettingsKey, true));
  writer.WriteInteger("APPWelcomeScreenDis", 1);

  // Parents open too, and a path without a leading backslash is relative to the open key.
  ASSERT_TRUE(reader.OpenKey("\\SOFTWARE", false));
  // Relative to \SOFTWARE, which is open at this point.
  ASSERT_TRUE(reader.OpenKey("Brindlewick\\Quillmotion", false));
  // This reader was built before the writer wrote and still sees the value, so opening a key reads
  // the file as it stands then.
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
  // Quotes, an equals sign and brackets are allowed in a value name and come back intact.
  registry.WriteString("a=\"b\" [c]", "kept");
  EXPECT_THROW(registry.WriteString("two\nlines", "x"), RegistryError);
  EXPECT_THROW(registry.WriteInteger("crlf\r\n", 1), RegistryError);
  // A bad key name makes OpenKey return false instead of throwing.
  EXPECT_FALSE(registry.OpenKey("\\Software\\Two\nLines", true));

  Registry reader(RegistryAccess::Read);
  ASSERT_TRUE(reader.OpenKey("\\Software\\Odd", false));
  EXPECT_EQ(reader.ReadString("a=\"b\" [c]"), "kept");
  // The refused names left the file parseable, so nothing was moved aside.
  EXPECT_FALSE(fs::exists(Folder() / "HKEY_CURRENT_USER.reg.unreadable"));
}

TEST_F(RegistryTest, UnparsableFileIsKeptAsideAndReadsAsEmpty) {
  const std::string first = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"x\"=";
  const std::string second = "not a registry file at all\n";
  WriteText(UserFile(), first);

  Registry registry(RegistryAccess::AllAccess);
  // The unparsable file is renamed aside with .unreadable, and the root then reads as empty, so
  // the key is not found.
  EXPECT_FALSE(registry.OpenKey("\\A", false));
  EXPECT_EQ(ReadText(Folder() / "HKEY_CURRENT_USER.reg.unreadable"), first);
  ASSERT_TRUE(registry.OpenKey("\\A", true));
  registry.WriteString("x", "fresh");
  EXPECT_EQ(registry.ReadString("x"), "fresh");

  // A second unreadable file goes aside under its own name; the first one stays as it was.
  WriteText(UserFile(), second);
  // The same Registry object reads the file again on each OpenKey, and the second bad file goes to
  // a name with -2, leaving the first copy untouched.
  EXPECT_FALSE(registry.OpenKey("\\A", false));
  EXPECT_EQ(ReadText(Folder() / "HKEY_CURRENT_USER.reg.unreadable"), first);
  EXPECT_EQ(ReadText(Folder() / "HKEY_CURRENT_USER.reg.unreadable-2"), second);
  // An open without create moves the bad file aside and writes no new one.
  EXPECT_FALSE(fs::exists(UserFile()));
}

TEST_F(RegistryTest, FolderBelowARegularFileRefusesFullAccess) {
  // Creating a folder below a regular file fails for every user, root included.
  WriteText(root_ / "blocker", "a file, not a folder\n");
  setenv("XDG_CONFIG_HOME", (root_ / "blocker" / "config").c_str(), 1);

  Registry writer(RegistryAccess::AllAccess);
  writer.SetRootKey(RootKey::LocalMachine);
  EXPECT_FALSE(writer.OpenKey(kSettingsKey, true));
  // Without create, a full-access open still fails when the folder cannot be made.
  EXPECT_FALSE(writer.OpenKey(kSettingsKey, false));
  // After the failed opens, no key is open, so a write throws.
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
  // The key exists, but an open with full access fails while the folder is not writable; only Read
  // access succeeds.
  EXPECT_FALSE(writer.OpenKey("\\Software\\Brindlewick", false));
  Registry reader(RegistryAccess::Read);
  ASSERT_TRUE(reader.OpenKey("\\Software\\Brindlewick", false));
  EXPECT_EQ(reader.ReadInteger("Kept"), 5u);
}

TEST_F(RegistryTest, WritesSurviveTheWriterBeingKilled) {
  // The writer program comes from the environment. Run with no arguments, it is expected to keep
  // rewriting Software\Brindlewick\Stress\Blob until killed.
  const char* writerPath = std::getenv("QM_REGISTRY_WRITER");
  ASSERT_NE(writerPath, nullptr);
  char* const arguments[] = {const_cast<char*>(writerPath), nullptr};
  int roundsWithValue = 0;

  for (int round = 0; round < 40; ++round) {
    pid_t writer = 0;
    ASSERT_EQ(posix_spawn(&writer, writerPath, nullptr, nullptr, arguments, environ), 0);
    // Vary the moment of the kill so that it falls in different phases of a write.
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + (round * 7) % 40));
    ASSERT_EQ(kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    // The writer must still be running when killed, or the kill tested nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    if (!fs::exists(UserFile())) continue;  // killed before it created the key
    Registry reader(RegistryAccess::Read);
    // Once the file exists, it must always parse and hold the key, even after a kill mid-write.
    ASSERT_TRUE(reader.OpenKey("\\Software\\Brindlewick\\Stress", false)) << "round " << round;
    if (!reader.ValueExists("Blob")) continue;  // killed between creating the key and its value
    const std::string blob = reader.ReadString("Blob");
    // 1u << 18 is 262144 bytes, and a single repeated byte shows the value was not mixed from two
    // writes.
    ASSERT_EQ(blob.size(), 1u << 18) << "round " << round;
    ASSERT_EQ(blob.find_first_not_of(blob[0]), std::string::npos) << "round " << round;
    ++roundsWithValue;
  }
  // No kill ever left a file that had to be moved aside.
  EXPECT_FALSE(fs::exists(Folder() / "HKEY_CURRENT_USER.reg.unreadable"));
  // At least one round must see the value, or the kills all came too early to test anything.
  EXPECT_GT(roundsWithValue, 0);
}

}  // namespace
