/*
 * Checks ShellFolderPath, which maps a numbered folder kind to a path ending in one separator, or
 * to an empty string. SetUp points HOME and XDG_CONFIG_HOME at a fresh scratch folder. Tests write
 * registry export text into Brindlewick/Quillmotion under that config folder, one file for the
 * current user and one for the local machine, and ShellFolderPath reads them as those keys. The
 * cases cover values taken from those files, fallbacks to the user's XDG folders, fixed system
 * folders and TMPDIR, and errors for values that are not strings.
 */
#include "system/ShellFolders.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Registry.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

class ShellFoldersTest : public ::testing::Test {
 protected:
  // With XDG_DATA_HOME and XDG_CACHE_HOME unset, the fallbacks are built from HOME rather than
  // from whatever the runner sets, as home/.local/share/ and home/.cache/ in the second test.
  void SetUp() override {
    savedTmpDir_ = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    setenv("HOME", (root_ / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
  }
  // Only TMPDIR is put back, since SystemFolders sets and unsets it. A TMPDIR that was set but
  // empty comes back unset.
  void TearDown() override {
    if (savedTmpDir_.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", savedTmpDir_.c_str(), 1);
    }
  }

  fs::path Folder() const { return root_ / "config" / "Brindlewick" / "Quillmotion"; }
  std::string Home() const { return (root_ / "home").string(); }

  void WriteUserValues(const std::string& values) {
    WriteText(Folder() / "HKEY_CURRENT_USER.reg",
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
              "Shell Folders]\n" +
                  values);
  }
  void WriteMachineValues(const std::string& values) {
    WriteText(Folder() / "HKEY_LOCAL_MACHINE.reg",
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n" +
                  values);
  }

  ScratchFolder scratch_{"qm-shell"};
  const fs::path root_ = scratch_.Path();
  std::string savedTmpDir_;
};

// A value without a trailing slash gains one ("/data/Desk"), and a value that already has one
// keeps just that one ("/data/app/").
TEST_F(ShellFoldersTest, ValuesFromTheRegistryEndInOneSeparator) {
  WriteUserValues(
      "\"Desktop\"=\"/data/Desk\"\n"
      "\"AppData\"=\"/data/app/\"\n"
      "\"Local AppData\"=\"\"\n");
  WriteMachineValues(
      "\"ProgramFilesDir\"=\"/opt\"\n"
      "\"WallPaperDir\"=hex(2):2f,00,25,00,57,00,25,00,00,00\n");  // "/%W%", not expanded
  const struct {
    std::uint8_t kind;
    std::string path;
  } cases[] = {
      {0, "/data/Desk/"}, {5, "/data/app/"}, {16, ""},  // an empty value stays empty
      {11, ""},                      // "Cookies": missing, with no user folder to stand in
      {21, "/opt/"},      {22, ""},  // "CommonFilesDir": missing
      {26, "/%W%/"},      {27, ""},
  };
  // The kind is printed as int because a uint8_t would stream as a character.
  for (const auto& c : cases) EXPECT_EQ(ShellFolderPath(c.kind), c.path) << int(c.kind);
}

TEST_F(ShellFoldersTest, MissingUserValuesComeFromTheXdgFolders) {
  WriteText(root_ / "config" / "user-dirs.dirs",
            "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
            "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n");
  const std::string home = Home();
  const struct {
    std::uint8_t kind;
    std::string path;
  } cases[] = {
      {0, home + "/Bureau/"},
      {4, home + "/Papiers/"},
      {5, (root_ / "config").string() + "/"},
      {10, home + "/.cache/"},
      {16, home + "/.local/share/"},
      {8, ""},  // "Recent" has no counterpart
  };
  for (const auto& c : cases) EXPECT_EQ(ShellFolderPath(c.kind), c.path) << int(c.kind);

  // A value in the file wins over the user's folder.
  WriteUserValues("\"Desktop\"=\"/elsewhere\"\n");
  // The file is written after the calls above, so this holds only if each call reads it again
  // rather than keeping an earlier answer.
  EXPECT_EQ(ShellFolderPath(0), "/elsewhere/");
}

TEST_F(ShellFoldersTest, SystemFolders) {
  EXPECT_EQ(ShellFolderPath(17), "/etc/");
  EXPECT_EQ(ShellFolderPath(18), "/usr/lib/");
  EXPECT_EQ(ShellFolderPath(20), "/");

  setenv("TMPDIR", "/var/tmp/qm", 1);
  EXPECT_EQ(ShellFolderPath(19), "/var/tmp/qm/");
  setenv("TMPDIR", "/var/tmp/qm/", 1);
  EXPECT_EQ(ShellFolderPath(19), "/var/tmp/qm/");
  unsetenv("TMPDIR");
  EXPECT_EQ(ShellFolderPath(19), "/tmp/");
}

TEST_F(ShellFoldersTest, NonStringValueIsAnError) {
  WriteUserValues("\"Desktop\"=dword:00000001\n");
  WriteMachineValues("\"MediaPath\"=hex:2f,00\n");
  EXPECT_THROW(ShellFolderPath(0), platform::RegistryError);
  EXPECT_THROW(ShellFolderPath(25), platform::RegistryError);
  EXPECT_EQ(ShellFolderPath(20), "/");  // reads no value
}

}  // namespace
