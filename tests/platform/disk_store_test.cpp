/*
 * Checks the file store against a real folder: what it writes and reads back, what survives a
 * write that breaks off, and which paths and files it refuses. Each test gets its own temporary
 * folder, with the store in a folder inside it, so that files can also lie outside the store's
 * reach. The tests that break a write run it in a child process, and the parent then looks at what
 * is left on the disk.
 */
#include "platform/desktop/disk_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/support/temp_folder.h"

namespace hexpour {
namespace {

using namespace std::string_literals;

class DiskStoreTest : public testing::Test {
 protected:
  // Past the limit a write fails as on a full disk, and raises SIGXFSZ.
  void WriteTooMuch() {
    // The hard limit is lowered too, and an ordinary process cannot raise it again, so this may
    // run only in the child of a death test. Without cores, the signal leaves no dump behind.
    const rlimit limit{1000, 1000}, noCore{0, 0};
    setrlimit(RLIMIT_FSIZE, &limit);
    setrlimit(RLIMIT_CORE, &noCore);
    store.Write("save.txt", std::string(5000, 'n'));
  }

  TempFolder folder;
  DiskStore store{folder / "data"};
};

TEST_F(DiskStoreTest, WritesReadsAndRenames) {
  // The suffix s keeps the zero byte, which a plain literal would end at.
  const std::string bytes = "a\0b"s + std::string(200'000, 'c');
  EXPECT_THROW(store.Read("deep/er/one"), FileError);
  store.Write("deep/er/one", "old");
  store.Write("deep/er/one", bytes);
  store.Write("two", "replaced");
  // The target already exists and is replaced.
  store.Rename("deep/er/one", "two");

  EXPECT_EQ(store.Read("two"), bytes);
  EXPECT_FALSE(store.Exists("deep/er/one"));
  EXPECT_TRUE(store.Exists("deep/er"));
  EXPECT_THROW(store.Read("deep/er"), FileError);
  EXPECT_THROW(store.Rename("deep/er/one", "two"), FileError);
}

TEST_F(DiskStoreTest, AWriteThatFailsOrIsCutShortLeavesTheOldFileWhole) {
  store.Write("save.txt", "old");

  const auto exitOnFileError = [this] {
    // With the signal ignored the write returns an error, which the store has to turn into a
    // FileError. _exit then skips the destructors, so the child does not delete the folder that
    // the parent still checks.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
      WriteTooMuch();
    } catch (const FileError&) {
      _exit(3);
    }
  };
  EXPECT_EXIT(exitOnFileError(), testing::ExitedWithCode(3), "");
  EXPECT_EQ(store.Read("save.txt"), "old");
  // The failed write has left no second file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.Root()), {}), 1);

  // Here the signal kills the process in the middle of the write. The old file must be whole, and
  // a later write must still succeed.
  EXPECT_EXIT(WriteTooMuch(), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(store.Read("save.txt"), "old");

  store.Write("save.txt", "new");
  EXPECT_EQ(store.Read("save.txt"), "new");
}

TEST_F(DiskStoreTest, RefusesPathsThatLeadOutside) {
  store.Write("a/inside", "");
  // The file really exists beside the store, so a refusal comes from the path and not from a
  // missing file. The folder `a` exists for the same reason.
  DiskStore(folder.Path()).Write("secret", "");
  for (const std::string& path : {"../secret"s, "a/../../secret"s, (folder / "secret").string()}) {
    EXPECT_FALSE(store.Exists(path)) << path;
    EXPECT_THROW(store.Read(path), FileError) << path;
    EXPECT_THROW(store.Write(path, "x"), FileError) << path;
  }
}

TEST_F(DiskStoreTest, ReadsOnlyRegularFilesOfAtMostSixteenMebibytesAndNeverWaits) {
  store.Write("folder/inside", "");
  store.Write("largest", "");
  // Sets the size without writing the bytes: exactly 16 MiB is still read, one byte more is not.
  std::filesystem::resize_file(folder / "data/largest", 16 << 20);
  store.Write("too large", "");
  std::filesystem::resize_file(folder / "data/too large", (16 << 20) + 1);
  // Nothing writes to the pipe, so a plain blocking open would wait for ever.
  ASSERT_EQ(mkfifo((folder / "data/pipe").c_str(), 0600), 0);
  const std::pair<std::filesystem::path, std::string> refused[] = {
      {folder / "data/folder", "it is a folder"},
      {folder / "data/pipe", "it is not a regular file"},
      {"/dev/zero", "it is not a regular file"},
      {folder / "data/too large", "it is larger than 16 MiB"},
  };
  for (const auto& [path, reason] : refused) {
    try {
      ReadFile(path);
      ADD_FAILURE() << path << " was read";
    } catch (const FileError& error) {
      EXPECT_THAT(error.what(),
                  testing::AllOf(testing::HasSubstr(path.string()), testing::HasSubstr(reason)));
    }
  }
  EXPECT_EQ(store.Read("largest").size(), 16u << 20);
}

TEST_F(DiskStoreTest, ADataFolderHasOneHolderAtATime) {
  // The optional lets the first holder go in the middle of the test, after which the folder can be
  // held again.
  std::optional<DataFolder> first(std::in_place, store.Root());
  EXPECT_THROW(DataFolder{store.Root()}, FileError);
  first.reset();
  EXPECT_NO_THROW(DataFolder{store.Root()});
}

}  // namespace
}  // namespace hexpour
