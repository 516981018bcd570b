/*
 * Tests the platform file helpers: path splitting, whole-descriptor reads, writes and copies,
 * no-replace renames and moves, whole-file replacement, hidden temporary files with a commit step,
 * exclusive creation, folder creation, home folder lookup, the scope guard and the file-type
 * checks. Each test works in a folder of its own (a ScratchFolder, or one from mkdtemp in the
 * MoveFile fixture). It checks both the returned error code and what the folder holds afterwards,
 * so a leftover temporary file fails the test. An empty std::error_code means success, which is
 * why so many calls sit inside EXPECT_FALSE; failures are compared with std::errc values.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/ScopeGuard.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;
using platform::UniqueFd;

namespace {

// Reads the file's bytes unchanged; a file that cannot be opened yields an empty string rather
// than an exception.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Uses lstat, so a link reports its own mode and not its target's. The mask keeps the permission
// bits plus setuid, setgid and sticky; a missing path throws.
mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) throw std::runtime_error("no file " + path.string());
  return status.st_mode & 07777;
}

// The names in `folder`, so that a test sees every file left behind, hidden ones too.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  // directory_iterator never yields "." or "..", and sorting makes the comparison independent of
  // the order the folder lists its entries in.
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Some megabytes that are not one byte repeated, so a lost or doubled block shows.
std::string PatternedBytes(std::size_t size) {
  std::string bytes(size, '\0');
  // The i * 7 term alone repeats every 256 bytes, so a block shifted by 256 would look unchanged;
  // the i / 4099 term breaks that. Byte 1 is 7, and byte 4099 is (28693 + 1) & 0xFF = 22, one more
  // than the stride alone gives.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 4099) & 0xFF);
  return bytes;
}

struct Pipe {
  UniqueFd readEnd;
  UniqueFd writeEnd;
};

Pipe MakePipe() {
  int fds[2];
  // Both ends are close-on-exec so they do not reach any program started with exec, and UniqueFd
  // closes them when the Pipe goes.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  return {UniqueFd(fds[0]), UniqueFd(fds[1])};
}

// Sets an environment variable for one scope and puts the old value back after.
class ScopedEnv {
 public:
  // The old value is copied into old_ before setenv, because the pointer getenv returned may not
  // stay valid once the variable changes.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FilePaths, FolderAndNameOfAPath) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  // A path without a folder gets ".", repeated slashes collapse, and a trailing slash gives an
  // empty name with the folder above it: "a/b/" splits into "a" and "".
  const Case cases[] = {
      {"/home/u/clip.avi", "/home/u", "clip.avi"},
      {"clip.avi", ".", "clip.avi"},
      {"sub/clip.avi", "sub", "clip.avi"},
      {"/clip.avi", "/", "clip.avi"},
      {"/", "/", ""},
      {"", ".", ""},
      {"a//b", "a", "b"},
      {"//b", "/", "b"},
      {"a/b/", "a", ""},
      {"./.hidden", ".", ".hidden"},
      {"/x/my dir/", "/x", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::FolderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(platform::NameOf(c.path), c.name) << c.path;
  }
  // The hidden name is a dot, the file's name, a dot and the suffix, in the file's own folder; a
  // bare name gets "./" in front.
  EXPECT_EQ(platform::HiddenNameBeside("/x/clip.avi", "ab12"), "/x/.clip.avi.ab12");
  EXPECT_EQ(platform::HiddenNameBeside("clip.avi", "ab12"), "./.clip.avi.ab12");
  EXPECT_EQ(platform::HiddenNameBeside("/clip.avi", "ab12"), "/.clip.avi.ab12");
}

TEST(FileData, WholeTextCrossesAPipeInShortPieces) {
  // A pipe holds far less than this, so both sides see many short reads and writes.
  const std::string sent = PatternedBytes(3 << 20);
  Pipe channel = MakePipe();
  std::error_code writeError;
  // The writer needs its own thread: once the pipe's buffer is full, WriteAll blocks until the
  // reader below drains it.
  std::thread writer([&] {
    writeError = platform::WriteAll(channel.writeEnd.Get(), sent);
    // Closing the write end gives the reader end-of-file, which is what lets ReadAll return.
    channel.writeEnd.Reset();
  });
  // The prefix shows that ReadAll appends to the string rather than replacing it; the seven extra
  // bytes in the size check are its length.
  std::string received = "before|";
  const std::error_code readError = platform::ReadAll(channel.readEnd.Get(), received);
  channel.readEnd.Reset();  // a writer still blocked now fails instead of waiting for ever
  writer.join();
  EXPECT_FALSE(writeError) << writeError.message();
  EXPECT_FALSE(readError) << readError.message();
  EXPECT_EQ(received.size(), sent.size() + 7);
  EXPECT_TRUE(received == "before|" + sent) << "the bytes arrived changed or out of order";
}

TEST(FileData, FailuresAreReportedWithTheirReason) {
  ScratchFolder folder("qm-files");
  const fs::path file = folder.Path() / "data";
  WriteText(file, "content");

  // Reading a descriptor open for writing only fails at once; what came before stays.
  UniqueFd writeOnly(open(file.c_str(), O_WRONLY | O_CLOEXEC));
  std::string text = "kept";
  // Reading a write-only descriptor gives EBADF, and the unchanged text shows a failed read
  // appends nothing.
  EXPECT_EQ(platform::ReadAll(writeOnly.Get(), text), std::errc::bad_file_descriptor);
  EXPECT_EQ(text, "kept");

  UniqueFd readOnly(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  EXPECT_EQ(platform::WriteAll(readOnly.Get(), "more"), std::errc::bad_file_descriptor);

  // A pipe nobody reads any more: the writer is told, not stopped by a signal.
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  // With SIGPIPE ignored, writing to a pipe with no reader returns EPIPE instead of ending the
  // test process; the old action comes back afterwards.
  sigaction(SIGPIPE, &ignore, &previous);
  Pipe channel = MakePipe();
  channel.readEnd.Reset();
  EXPECT_EQ(platform::WriteAll(channel.writeEnd.Get(), PatternedBytes(1 << 20)),
            std::errc::broken_pipe);
  sigaction(SIGPIPE, &previous, nullptr);
}

TEST(FileData, CopyAllCopiesEveryByte) {
  ScratchFolder folder("qm-files");
  const std::string bytes = PatternedBytes((1 << 20) + 12345);
  WriteText(folder.Path() / "from", bytes);
  UniqueFd source(open((folder.Path() / "from").c_str(), O_RDONLY | O_CLOEXEC));
  UniqueFd target(open((folder.Path() / "to").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  // 1 MiB plus 12345 bytes is not a power of two, so the copy also has to handle a last partial
  // block.
  EXPECT_FALSE(platform::CopyAll(source.Get(), target.Get()));
  // Close returns an error code like the other helpers, and the file is closed before it is read
  // back.
  EXPECT_FALSE(target.Close());
  EXPECT_TRUE(ReadText(folder.Path() / "to") == bytes);
}

TEST(RenameNoReplace, TakesAFreeNameAndNeverATakenOne) {
  ScratchFolder folder("qm-files");
  const fs::path from = folder.Path() / "from";
  const fs::path to = folder.Path() / "to";
  WriteText(from, "moving");

  // The first rename finds "to" free, so it succeeds and the old name is gone.
  EXPECT_FALSE(platform::RenameNoReplace(from, to));
  EXPECT_EQ(ReadText(to), "moving");
  EXPECT_FALSE(fs::exists(from));

  WriteText(from, "second");
  // Now that "to" exists, the rename fails with file_exists, and both files keep their contents.
  EXPECT_EQ(platform::RenameNoReplace(from, to), std::errc::file_exists);
  EXPECT_EQ(ReadText(to), "moving");
  EXPECT_EQ(ReadText(from), "second");

  // A link under the name counts as taken, even one that leads nowhere.
  const fs::path dangling = folder.Path() / "dangling";
  fs::create_symlink(folder.Path() / "nowhere", dangling);
  EXPECT_EQ(platform::RenameNoReplace(from, dangling), std::errc::file_exists);
  EXPECT_TRUE(fs::is_symlink(dangling));
  // The link's target was never created, so the rename did not follow the link.
  EXPECT_FALSE(fs::exists(folder.Path() / "nowhere"));

  EXPECT_EQ(platform::RenameNoReplace(folder.Path() / "missing", folder.Path() / "other"),
            std::errc::no_such_file_or_directory);
  // The failed rename from a missing source created nothing, and the earlier refusals moved
  // nothing.
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"dangling", "from", "to"}));
}

TEST(ReplaceFileContents, NewFileIsPrivateAndReplacedFileKeepsItsMode) {
  ScratchFolder folder("qm-files");
  const fs::path fresh = folder.Path() / "fresh.reg";
  // A file created by ReplaceFileContents gets mode 0600.
  EXPECT_FALSE(platform::ReplaceFileContents(fresh, "first"));
  EXPECT_EQ(ReadText(fresh), "first");
  EXPECT_EQ(ModeOf(fresh), 0600u);

  const fs::path shared = folder.Path() / "shared.reg";
  WriteText(shared, "old text that is longer than the new one");
  // The existing file is given 0640 so the test can check that the replacement keeps a non-default
  // mode.
  fs::permissions(shared, fs::perms(0640));
  struct stat before {};
  ASSERT_EQ(stat(shared.c_str(), &before), 0);
  EXPECT_FALSE(platform::ReplaceFileContents(shared, "new"));
  EXPECT_EQ(ReadText(shared), "new");
  EXPECT_EQ(ModeOf(shared), 0640u);
  struct stat after {};
  ASSERT_EQ(stat(shared.c_str(), &after), 0);
  // A new inode shows that a new file took over the name, rather than the old file being truncated
  // and written again.
  EXPECT_NE(after.st_ino, before.st_ino) << "the file was rewritten in place, not replaced";

  // No temporary file is left beside them.
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"fresh.reg", "shared.reg"}));
}

TEST(ReplaceFileContents, LinkIsReplacedNotFollowedAndMissingFolderFails) {
  ScratchFolder folder("qm-files");
  const fs::path target = folder.Path() / "target";
  const fs::path link = folder.Path() / "link";
  WriteText(target, "untouched");
  fs::create_symlink(target, link);
  EXPECT_FALSE(platform::ReplaceFileContents(link, "written"));
  // The name now holds a regular file of its own, and the file the link pointed to stays as it
  // was.
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(ReadText(link), "written");
  EXPECT_EQ(ReadText(target), "untouched");

  // A missing parent folder gives ENOENT, and the listing below shows no temporary file was left.
  EXPECT_EQ(platform::ReplaceFileContents(folder.Path() / "missing" / "file", "x"),
            std::errc::no_such_file_or_directory);
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"link", "target"}));
}

TEST(TemporaryFile, IsHiddenBesideItsNameAndGoesUnlessCommitted) {
  ScratchFolder folder("qm-files");
  const fs::path final = folder.Path() / "clip.avi";
  std::error_code error;
  {
    // CreateBeside reports failure through the error out-parameter rather than by throwing.
    platform::TemporaryFile file = platform::TemporaryFile::CreateBeside(final, error);
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(fs::path(file.Path()).parent_path(), folder.Path());
    EXPECT_TRUE(fs::path(file.Path()).filename().string().starts_with(".clip.avi."));
    EXPECT_TRUE(fs::is_regular_file(file.Path()));
    // Moved into another object, it still goes only once, with that object.
    platform::TemporaryFile moved = std::move(file);
    EXPECT_TRUE(fs::exists(moved.Path()));
  }
  EXPECT_TRUE(fs::is_empty(folder.Path()));

  // With the parent folder missing, the returned object is not open.
  platform::TemporaryFile missing =
      platform::TemporaryFile::CreateBeside(folder.Path() / "none" / "clip.avi", error);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(missing.IsOpen());
}

TEST(TemporaryFile, CommitRefusesATakenNameAndReplacesWhenAsked) {
  ScratchFolder folder("qm-files");
  const fs::path final = folder.Path() / "clip.avi";
  WriteText(final, "the user's file");
  std::error_code error;

  // Both durability modes must refuse in the same way.
  for (const platform::Durability durability :
       {platform::Durability::Synced, platform::Durability::AsWritten}) {
    platform::TemporaryFile refused = platform::TemporaryFile::CreateBeside(final, error);
    ASSERT_FALSE(error);
    ASSERT_FALSE(platform::WriteAll(refused.Fd(), "new data"));
    // Refuse with a taken name fails with file_exists and leaves the user's file as it was.
    EXPECT_EQ(refused.Commit(final, platform::OnExisting::Refuse, durability),
              std::errc::file_exists);
    EXPECT_EQ(ReadText(final), "the user's file");
    // This listing runs while `refused` is still alive, so a refused commit must remove its hidden
    // file at once, not in the destructor.
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"clip.avi"})
        << "a refused commit leaves its hidden file behind";
  }

  platform::TemporaryFile replacing = platform::TemporaryFile::CreateBeside(final, error);
  ASSERT_FALSE(error);
  ASSERT_FALSE(platform::WriteAll(replacing.Fd(), "new data"));
  // Replace overwrites the existing file's contents.
  EXPECT_FALSE(
      replacing.Commit(final, platform::OnExisting::Replace, platform::Durability::AsWritten));
  EXPECT_EQ(ReadText(final), "new data");

  platform::TemporaryFile fresh =
      platform::TemporaryFile::CreateBeside(folder.Path() / "other.avi", error);
  ASSERT_FALSE(error);
  ASSERT_FALSE(platform::WriteAll(fresh.Fd(), "other"));
  EXPECT_FALSE(fresh.Commit(folder.Path() / "other.avi", platform::OnExisting::Refuse,
                            platform::Durability::Synced));
  EXPECT_EQ(ReadText(folder.Path() / "other.avi"), "other");
  // After both commits only the final names remain; the hidden names are gone.
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"clip.avi", "other.avi"}))
      << "a committed file is still there under its hidden name too";
}

TEST(CreateNewFile, NeverTakesOverAName) {
  ScratchFolder folder("qm-files");
  std::error_code error;
  const fs::path fresh = folder.Path() / "sound.wav";
  // CreateNewFile returns the open descriptor and reports failure through `error`.
  UniqueFd file = platform::CreateNewFile(fresh, 0644, error);
  ASSERT_FALSE(error) << error.message();
  EXPECT_TRUE(file.IsOpen());
  // Only the owner bits are checked, since the umask may clear the group and other bits of 0644.
  EXPECT_EQ(ModeOf(fresh) & 0600, 0600u);

  WriteText(folder.Path() / "taken", "the user's");
  // An existing name makes creation fail with file_exists, and the file there keeps its contents.
  EXPECT_FALSE(platform::CreateNewFile(folder.Path() / "taken", 0644, error).IsOpen());
  EXPECT_EQ(error, std::errc::file_exists);
  EXPECT_EQ(ReadText(folder.Path() / "taken"), "the user's");

  // A dangling link is not followed to make the file where it leads.
  fs::create_symlink(folder.Path() / "elsewhere", folder.Path() / "dangling");
  // A dangling link counts as a taken name, and nothing is created where it points.
  EXPECT_FALSE(platform::CreateNewFile(folder.Path() / "dangling", 0644, error).IsOpen());
  EXPECT_EQ(error, std::errc::file_exists);
  EXPECT_FALSE(fs::exists(folder.Path() / "elsewhere"));
}

TEST(MakeFolders, CreatesWhatIsMissingAndRefusesAFileInTheWay) {
  ScratchFolder folder("qm-files");
  const fs::path nested = folder.Path() / "a" / "b" / "c";
  // Every missing level from "a" down to "c" is created; success returns an empty error code.
  EXPECT_FALSE(platform::MakeFolders(nested));
  EXPECT_TRUE(fs::is_directory(nested));
  // Masking with 077 checks that group and others have no access to the created folder at all.
  EXPECT_EQ(ModeOf(folder.Path() / "a") & 077, 0u) << "a created folder is private";
  EXPECT_FALSE(platform::MakeFolders(nested)) << "folders already there are fine";

  WriteText(folder.Path() / "file", "x");
  // A regular file on the path gives ENOTDIR, and that file is left alone.
  EXPECT_EQ(platform::MakeFolders(folder.Path() / "file" / "below"), std::errc::not_a_directory);
  EXPECT_TRUE(fs::is_regular_file(folder.Path() / "file"));
}

TEST(HomeFolder, FromTheEnvironmentElseThePasswordDatabase) {
  {
    const ScopedEnv home("HOME", "/somewhere/else");
    // A non-empty HOME is returned exactly as set.
    EXPECT_EQ(platform::HomeFolder(), "/somewhere/else");
  }
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  // An empty HOME counts as unset, so the home folder comes from the password entry for the real
  // user id.
  const ScopedEnv home("HOME", "");
  EXPECT_EQ(platform::HomeFolder(), entry->pw_dir);
}

TEST(ScopeGuard, UndoesOnEveryWayOutUnlessDismissed) {
  int undone = 0;
  {
    // The guard runs its action on a normal exit from the scope.
    platform::ScopeGuard guard([&undone] { ++undone; });
  }
  EXPECT_EQ(undone, 1);

  {
    platform::ScopeGuard guard([&undone] { ++undone; });
    // After Dismiss, leaving the scope runs nothing, so the count stays at 1.
    guard.Dismiss();
  }
  EXPECT_EQ(undone, 1);

  try {
    // The guard also runs while the exception unwinds the scope.
    platform::ScopeGuard guard([&undone] { ++undone; });
    throw std::runtime_error("step failed");
  } catch (const std::runtime_error&) {
    // expected: the guard ran while the exception left its scope
  }
  EXPECT_EQ(undone, 2);
}

// The no-replace move the Save-as dialog uses.
class MoveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, which is why the pattern is a writable array and not a
    // literal.
    char pattern[] = "/tmp/qm-move-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    // otherFolder_ is set only by the cross-file-system test; it stays empty otherwise.
    if (!otherFolder_.empty()) fs::remove_all(otherFolder_, ignored);
  }

  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads every byte; a missing file yields an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::size_t EntryCount(const fs::path& folder) {
    // Counts the entries other than "." and "..", hidden ones included.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
  }

  fs::path folder_;
  fs::path otherFolder_;
};

TEST_F(MoveFile, RenamesWithinOneFileSystem) {
  Write(folder_ / "clip.avi", "converted");
  // Within one folder the move is a rename: the old name goes and the new one holds the data.
  EXPECT_FALSE(platform::MoveFileNoReplace(folder_ / "clip.avi", folder_ / "saved.avi"));
  EXPECT_FALSE(fs::exists(folder_ / "clip.avi"));
  EXPECT_EQ(Read(folder_ / "saved.avi"), "converted");
}

TEST_F(MoveFile, NeverReplacesAnExistingFile) {
  Write(folder_ / "clip.avi", "converted");
  Write(folder_ / "saved.avi", "precious");
  // A taken destination fails with file_exists, and both files keep their contents.
  EXPECT_EQ(platform::MoveFileNoReplace(folder_ / "clip.avi", folder_ / "saved.avi"),
            std::errc::file_exists);
  EXPECT_EQ(Read(folder_ / "saved.avi"), "precious");
  EXPECT_EQ(Read(folder_ / "clip.avi"), "converted");
}

TEST_F(MoveFile, OntoItselfIsAlreadyDone) {
  // The save dialog proposes the converted file's own name; choosing it in that folder keeps
  // the file where it is.
  Write(folder_ / "clip.avi", "converted");
  // The same path, written plainly or through ".", counts as already moved: no error and no second
  // file.
  EXPECT_FALSE(platform::MoveFileNoReplace(folder_ / "clip.avi", folder_ / "clip.avi"));
  EXPECT_FALSE(platform::MoveFileNoReplace(folder_ / "clip.avi", folder_ / "." / "clip.avi"));
  EXPECT_EQ(Read(folder_ / "clip.avi"), "converted");
  EXPECT_EQ(EntryCount(folder_), 1u);
}

TEST_F(MoveFile, MissingSourceLeavesNothingBehind) {
  // A missing source gives ENOENT and leaves no entry in the folder.
  EXPECT_EQ(platform::MoveFileNoReplace(folder_ / "gone.avi", folder_ / "saved.avi"),
            std::errc::no_such_file_or_directory);
  EXPECT_EQ(EntryCount(folder_), 0u);
}

TEST_F(MoveFile, CopiesAcrossFileSystemsWithoutPartialFiles) {
  struct stat tmpInfo {
  }, shmInfo{};
  // Equal st_dev values mean both folders are on one file system, where no copy would be needed,
  // so the test is skipped; it is also skipped when /dev/shm is missing.
  if (stat(folder_.c_str(), &tmpInfo) != 0 || stat("/dev/shm", &shmInfo) != 0 ||
      tmpInfo.st_dev == shmInfo.st_dev)
    GTEST_SKIP() << "needs /tmp and /dev/shm on different file systems";
  char pattern[] = "/dev/shm/qm-move-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  otherFolder_ = pattern;

  const std::string data(300000, 'x');  // more than one copy buffer
  Write(folder_ / "clip.avi", data);
  ASSERT_EQ(chmod((folder_ / "clip.avi").c_str(), 0640), 0);
  Write(otherFolder_ / "taken.avi", "precious");

  // Across file systems a taken destination is refused, the source stays, and the entry count
  // shows no partial copy remains.
  EXPECT_EQ(platform::MoveFileNoReplace(folder_ / "clip.avi", otherFolder_ / "taken.avi"),
            std::errc::file_exists);
  EXPECT_EQ(Read(otherFolder_ / "taken.avi"), "precious");
  EXPECT_EQ(Read(folder_ / "clip.avi"), data);
  EXPECT_EQ(EntryCount(otherFolder_), 1u) << "no temporary copy may stay behind";

  // A successful copy removes the source and keeps its 0640 mode: owner read and write, group
  // read.
  EXPECT_FALSE(platform::MoveFileNoReplace(folder_ / "clip.avi", otherFolder_ / "saved.avi"));
  EXPECT_FALSE(fs::exists(folder_ / "clip.avi"));
  EXPECT_EQ(Read(otherFolder_ / "saved.avi"), data);
  EXPECT_EQ(fs::status(otherFolder_ / "saved.avi").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The two entries are taken.avi and saved.avi.
  EXPECT_EQ(EntryCount(otherFolder_), 2u);
}

TEST_F(MoveFile, FileChecksTellLinksPipesAndFoldersApart) {
  Write(folder_ / "clip.avi", "converted");
  Write(folder_ / "empty.avi", "");
  fs::create_symlink(folder_ / "clip.avi", folder_ / "link.avi");
  fs::create_symlink(folder_ / "gone.avi", folder_ / "dangling.avi");
  // The FIFO gives a node that is neither a regular file nor a folder.
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  struct Case {
    std::string name;
    bool regular, plain, nonFolder, withData;
  };
  // IsRegularFile follows links, so link.avi counts as regular but not as plain. A pipe is only a
  // non-folder, and IsPlainFileWithData also needs at least one byte, so empty.avi fails it.
  const Case cases[] = {
      {"clip.avi", true, true, true, true},        {"empty.avi", true, true, true, false},
      {"link.avi", true, false, true, false},      {"dangling.avi", false, false, false, false},
      {"pipe", false, false, true, false},         {"", false, false, false, false},
      {"missing.avi", false, false, false, false},
  };
  for (const Case& c : cases) {
    const std::string path = (folder_ / c.name).string();
    SCOPED_TRACE(c.name);
    // In the empty-name case IsRegularFile gets an empty string, while the other checks get
    // folder_ joined with an empty name, which is the folder itself.
    EXPECT_EQ(platform::IsRegularFile(c.name.empty() ? "" : path), c.regular);
    EXPECT_EQ(platform::IsPlainFile(path), c.plain);
    EXPECT_EQ(platform::IsNonFolder(path), c.nonFolder);
    EXPECT_EQ(platform::IsPlainFileWithData(path), c.withData);
  }
}

}  // namespace
