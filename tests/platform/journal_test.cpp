/*
 * Adds JSON lines to journals in a temporary folder and then examines the files themselves. The
 * capacity holds for the current file and for the older one beside it, each on its own.
 */
#include "platform/services/journal.h"

#include <fstream>

#include "tests/support/engine_fixture.h"
#include "tests/support/temp_folder.h"

namespace hexpour {
namespace {

using JournalTest = EngineTest;

TEST_F(JournalTest, KeepsTheNewestLinesInOrderWithinItsCapacity) {
  const TempFolder folder;
  const auto path = folder / "journals" / "events.jsonl";
  constexpr size_t kCapacity = 200;
  // A new Journal for each line, so what is already stored can be known from the files alone.
  for (int i = 0; i < 40; ++i) Journal(path, kCapacity).Add(Json::Object{{"n", i}});
  // Its text alone fills the capacity, so the line fits in no file. It must be dropped without
  // driving out others.
  Journal(path, kCapacity).Add(Json::Object{{"oversized", std::string(kCapacity, 'x')}});

  std::vector<int64_t> kept;
  for (const std::string& name : {path.string() + ".old", path.string()}) {
    EXPECT_LE(std::filesystem::file_size(name), kCapacity);
    std::ifstream file(name);
    for (std::string line; std::getline(file, line);) kept.push_back(Json::Parse(line)["n"].AsInteger());
  }
  // Keeps the loop below from passing on too few lines. If 30 were kept, the first would have to
  // be 40 - 30 = 10 and the last 39.
  ASSERT_GT(kept.size(), 6u);
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], static_cast<int64_t>(40 - kept.size() + i));
}

TEST_F(JournalTest, ALinkInTheFilesPlaceIsNotFollowed) {
  const TempFolder folder;
  std::ofstream(folder / "elsewhere") << "untouched";
  std::filesystem::create_directory(folder / "journals");
  std::filesystem::create_symlink(folder / "elsewhere", folder / "journals" / "events.jsonl");
  Journal(folder / "journals" / "events.jsonl").Add(Json::Object{{"n", 1}});
  EXPECT_EQ(std::filesystem::file_size(folder / "elsewhere"), 9u);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "journals" / "events.jsonl"));
}

TEST_F(JournalTest, AFolderThatCannotBeMadeCostsOnlyTheLines) {
  const TempFolder folder;
  std::ofstream(folder / "file") << "in the way";
  // A plain file stands where the folder should be, and Add must return without throwing.
  Journal(folder / "file" / "events.jsonl").Add(Json::Object{{"n", 1}});
  EXPECT_EQ(std::filesystem::file_size(folder / "file"), 10u);
}

}  // namespace
}  // namespace hexpour
