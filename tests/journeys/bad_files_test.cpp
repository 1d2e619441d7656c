// Whatever the game reads from outside is damaged by chance, and goes through a load, every screen and a
// save.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <variant>

#include "app/settings.h"
#include "game/board/level_file.h"
#include "game/foundation/data_config.h"
#include "sdk/kernel/level_pack/download_level_manager.h"
#include "tests/support/damage.h"
#include "tests/support/monkey_journey.h"
#include "tests/support/zip_file.h"

namespace hexpour {
namespace {

constexpr int kLevel = 25;
constexpr std::string_view kPack = "pack_alllevel";

// SetUp plays one real session and keeps what it leaves on disk in sound. It then loads and saves
// those files once more, undamaged, and keeps that result in undamaged_. Survive lays damage over
// sound and compares the outcome with undamaged_, so both runs have to start from the same files,
// options and settings.
class BadFiles : public MonkeyJourney {
 protected:
  // A player with every feature open, some play behind them, a level under way and a level pack.
  void SetUp() override {
    // The pack lies under the name that the url in RemoteValues ends with, so the two have to
    // change together.
    web.Write(kPack, ZipOf({{"level", LevelText()}}));
    BeginAt(kLevel);
    Romp(300);
    web.Write("remote.json", RemoteValues());
    settings = Json().Set("remote_config_url", RemoteAddress());
    Relaunch();
    FindWayIntoLevel();
    RewriteBuildings();
    game->Quit();
    sound = Saves();
    // The two cache files join the saves here, so that they too are restored before a run and can
    // be picked for damage.
    for (const char* path : {"cache/remote_config.json", "cache/level_pack"}) sound[path] = saved.Read(path);
    options.now = Device().UtcNow();
    // The clock is pinned to the time the session reached, and both values are kept, because
    // Survive puts them back before its own launch. A different time could change what is saved
    // and look like damage spreading.
    circumstances_ = {options, settings};
    Restore(sound);
    // The yardstick is what the game writes after loading sound, not sound itself, since a load
    // and a save may change a file with no damage at all.
    undamaged_ = LoadAndSave();
  }

  // The pack's description goes in as a string that itself holds JSON, hence the Dump inside the
  // Dump.
  std::string RemoteValues() const {
    const Json pack = Json().Set("url", fmt::format("file://{}/{}", web.Root(), kPack));
    return Json::Parse(OpenAssets().Read("remote_defaults.json"))
        .Set("remote_level_data", pack.Dump())
        .Dump();
  }
  static std::string LevelText() { return OpenAssets().Read(LevelPath(kLevel)); }

  // About one time in five the raw bytes are hit, which may leave something that no longer parses.
  // Otherwise values inside the JSON change.
  std::string Damage(const std::string& json) {
    return OneIn(5) ? DamageBytes(json, random) : DamageValues(json, random);
  }

  // Plays on the sound files with these laid over them.
  void Survive(Contents damaged) {
    Contents files = damaged;
    // Map insertion skips keys that are already there, so a damaged file wins over the sound one
    // of the same path.
    files.insert(sound.begin(), sound.end());
    Restore(files);
    std::tie(options, settings) = circumstances_;
    Contents loaded = LoadAndSave();
    for (const std::string_view name : kSavedFiles) {
      const std::string path(name);
      // The damaged file may come out different, but the other saved files have to match the
      // undamaged run to the byte. With nothing in damaged, as for bad remote values, all of
      // kSavedFiles is compared.
      if (damaged.contains(path)) continue;
      EXPECT_EQ(loaded[path], undamaged_[path]) << path;
    }

    const auto packs = Root().GetInChildren<DownloadLevelManager>();
    // The result is dropped: reading a level out of the pack just has to get by without throwing.
    packs.at(0)->GetData<LevelData>("level", nullptr);
    OpenEveryScreen();
    Romp(50);
    game->Quit();

    // What the game has saved, it can read.
    Restore(Saves());
    LoadAndSave();
    // A file that the load refuses is kept under its own name with ".bad" added, so such a copy
    // here would mean that the game could not read its own save.
    for (const auto& [path, bytes] : Saves()) EXPECT_FALSE(saved.Exists(path + ".bad")) << path;
  }

  Contents sound;

  // Losing the focus is what makes the game save. The game is still running on return, and Survive
  // goes on from there to the screens.
  Contents LoadAndSave() {
    Launch();
    WaitUntil([this] { return game->ScreenInFront() != "splash"; });
    RewriteBuildings();
    game->SetFocus(false);
    return Saves();
  }

  void OpenEveryScreen() {
    FindWayIntoLevel();
    // The first level has no way out but to win it.
    if (Level().resource && Level().resource->Level == 1) return;
    FindWayHome();
    for (const ShownWidget& door : game->Widgets()) {
      // The list of doors was taken once, before any was opened, so CanPress asks again whether
      // this one can still be pressed. The play button is left out because it leads into a level,
      // where the last step goes anyway.
      if (!door.pressable || door.name == "UIMainMenu.btnPlay" || !CanPress(door.name)) continue;
      SCOPED_TRACE(door.name);
      game->Tap(door.name);
      game->Wait(0.5);
      Run::Current().Draw();
      FindWayHome();
    }
    FindWayIntoLevel();
  }

 protected:
  std::pair<DriverOptions, Json> circumstances_;
  Contents undamaged_;
};

// The seed chooses what is damaged, and how.
TEST_P(BadFiles, CostNothingButThemselves) {
  // Kinds below sound.size() pick a sound file, the next one the remote values and the last one
  // the pack on the web. With 10 sound files, parameter 11 gives 11 % 12 = 11, the pack, and
  // parameter 12 starts again at file 0.
  const int kind = GetParam() % (sound.size() + 2);
  if (kind == std::ssize(sound)) {
    const std::string values = Damage(RemoteValues());
    SCOPED_TRACE("remote values " + values.substr(0, 5000));
    web.Write("remote.json", values);
    ASSERT_NO_THROW(Survive({}));
  } else if (kind > std::ssize(sound)) {
    const std::string pack = ZipOf({{"level", Damage(LevelText())}});
    // Half the time the archive around the damaged level is hit as well; otherwise it unpacks
    // properly and hands over a bad level.
    web.Write(kPack, OneIn(2) ? DamageBytes(pack, random) : pack);
    // The cached copy is emptied, or Survive would restore the sound pack next to the damaged one.
    ASSERT_NO_THROW(Survive({{"cache/level_pack", ""}}));
  } else {
    const auto& [path, bytes] = *std::next(sound.begin(), kind);
    // The pack is an archive and not JSON, so it can only be damaged byte by byte.
    const std::string damaged = path == "cache/level_pack" ? DamageBytes(bytes, random) : Damage(bytes);
    SCOPED_TRACE(path + " " + damaged.substr(0, 5000));
    ASSERT_NO_THROW(Survive({{path, damaged}}));
  }
}

INSTANTIATE_TEST_SUITE_P(, BadFiles, Seeds(12), testing::PrintToStringParamName());

// A step down into a JSON value: a member's key or an item's index.
using Step = std::variant<std::string_view, int>;

// Rebuilds the value along the path: each call takes one step, copies that level and replaces a
// single child, and the last one hands the old value to change. The input stays as it was. An
// index past the end throws from at().
Json Replaced(const Json& json, std::span<const Step> field, const std::function<Json(const Json&)>& change) {
  if (field.empty()) return change(json);
  if (const auto* key = std::get_if<std::string_view>(&field[0])) {
    return Json(json).Set(*key, Replaced(json[*key], field.subspan(1), change));
  }
  Json::Array items = json.AsArray();
  Json& item = items.at(std::get<int>(field[0]));
  item = Replaced(item, field.subspan(1), change);
  return items;
}

Json AsFloat(const Json& number) { return Json(number.AsNumber()); }

using OneBadNumber = BadFiles;

TEST_P(OneBadNumber, CostsOnlyItsOwnFieldUnlessTheLevelNoLongerMakesSense) {
  const Json session = Json::Parse(sound.at(std::string(kSessionFile)));
  const auto& slots = session["HexaBlocks"].AsArray();
  // If no slot holds tiles this equals the number of slots, and the assertion below stops the test
  // before the index is used.
  const int stacked = static_cast<int>(
      std::ranges::find_if(slots, [](const Json& slot) { return !slot["Datas"].AsArray().empty(); }) -
      slots.begin());
  ASSERT_LT(stacked, std::ssize(slots)) << "the level in progress has a stack";
  ASSERT_FALSE(Json::Parse(sound.at("data/LevelClassic/LevelClassic.txt"))["HexaBlocks"].AsArray().empty());

  struct Case {
    std::string_view file;
    std::vector<Step> field;
    std::function<Json(const Json&)> damage;
    std::optional<Json> mended;  // none: as it was; null: the whole file is refused
  };
  const auto to = [](Json value) { return [value](const Json&) { return value; }; };
  // 2e10 is beyond a 32-bit integer, which ends near 2.1e9, and 1e40 is beyond a float, which ends
  // near 3.4e38. AsFloat keeps the amount and changes just how the number is held, so its fields
  // are expected back as they were.
  const Case cases[] = {
      {kPlayerFile, {"Coin"}, to(2e10), 0},
      {kPlayerFile, {"VolumeMusic"}, to(1e40), Json(kSwitchOn)},
      {kPlayerFile, {"CurrentLevel"}, AsFloat, std::nullopt},
      {kSessionFile, {"HexaBlocks", stacked, "Datas", 0, "Value"}, AsFloat, std::nullopt},
      {kSessionFile, {"HexaBlocks", stacked, "Datas", 0, "Value"}, to(1e40), Json()},
      {"data/Archirment/Archirment.txt", {"ArchirmentDatas", 0, "OldValue"}, to("x"), 0},
      {"data/BattlePass/BattlePass.txt", {"battlePassDatas", 3, "CurrentProcess"}, to(-1e40), 0},
      {"data/Building/Building.txt", {"buildingDatas", 0, "CurrentProcess"}, AsFloat, std::nullopt},
      {"data/LevelClassic/LevelClassic.txt", {"HighScore"}, to(2e10), 0},
      {"data/Ranked/Ranked.txt", {"Datas", 2, "IndexAvatar"}, to(1e40), 0},
  };
  for (const Case& c : cases) {
    const std::string path(c.file), damaged = Replaced(Json::Parse(sound.at(path)), c.field, c.damage).Dump();
    SCOPED_TRACE(damaged.substr(0, 300));
    Contents files = sound;
    files[path] = damaged;
    Restore(files);
    std::tie(options, settings) = circumstances_;
    const Contents loaded = LoadAndSave();
    // An optional holding a null value means refusal, while an empty optional means that the field
    // survives, so both checks are needed.
    if (c.mended && c.mended->IsNull()) {
      EXPECT_EQ(saved.Read(path + ".bad"), damaged);
      continue;
    }
    EXPECT_FALSE(saved.Exists(path + ".bad"));
    const auto mend = [&c](const Json& was) { return c.mended.value_or(was); };
    // The expected file is the undamaged one with this single field mended, so a change to any
    // other field fails the test too.
    EXPECT_EQ(loaded.at(path), Replaced(Json::Parse(undamaged_.at(path)), c.field, mend).Dump());
  }
}

// The cases are listed in the test and not drawn from the seed, so one parameter runs them all.
INSTANTIATE_TEST_SUITE_P(, OneBadNumber, testing::Values(1), testing::PrintToStringParamName());

using UnreadableFiles = BoardJourney;

// Not damage: pipes that nobody writes to.
TEST_F(UnreadableFiles, AreLeftAsTheyAreWhileTheGameStartsAndSaves) {
  namespace fs = std::filesystem;
  const fs::path root = saved.Root();
  const fs::path pipes[] = {root / kSessionFile, root / kEndlessFile, root / "preferences.json"};
  for (const fs::path& pipe : pipes) {
    fs::create_directories(pipe.parent_path());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0) << pipe;
  }

  Launch();
  // Opening a pipe for reading normally blocks until somebody opens it for writing, so a game that
  // simply opened these files would never get as far as the level.
  WaitUntil([this] { return game->ScreenInFront() == "level"; });
  EXPECT_EQ(GameConfig::Data().CurrentLevel, 0);
  game->SetFocus(false);
  game->Quit();

  // A save that wrote a new file and renamed it into place would have turned the pipe into a plain
  // file.
  for (const fs::path& pipe : pipes) EXPECT_TRUE(fs::is_fifo(pipe)) << pipe;
  for (const fs::path& file : {root / kSessionFile, root / kEndlessFile}) {
    EXPECT_FALSE(fs::exists(file.string() + ".bad")) << file;
  }
  EXPECT_TRUE(saved.Exists(kPlayerFile));
  EXPECT_TRUE(saved.Exists("data/Ranked/Ranked.txt"));
}

// The other files belong to the player whose record is out of reach: a new player's run leaves them be.
TEST_F(UnreadableFiles, APlayerRecordOutOfReachHoldsBackEverySave) {
  namespace fs = std::filesystem;
  constexpr std::string_view kRanked = "data/Ranked/Ranked.txt";
  Launch();
  AwaitTray();
  game->Quit();
  const std::string league = saved.Read(kRanked), board = saved.Read(kSessionFile);
  const fs::path root = saved.Root();
  fs::remove(root / kPlayerFile);
  // A folder with something in it can be neither read as a file nor replaced by renaming a file
  // over it, so the record stays out of reach for loading and for saving.
  fs::create_directories(root / kPlayerFile / "in the way");

  Launch();
  AwaitTray();
  WaitUntil([] { return Flow().isGamePlay; });
  Settle();
  game->Place(0, 5);
  // The move has to have landed, or an unchanged session file below would prove nothing.
  ASSERT_GT(TilesOn(5), 0);
  game->SetFocus(false);
  game->Quit();

  EXPECT_TRUE(fs::is_directory(root / kPlayerFile / "in the way"));
  EXPECT_EQ(saved.Read(kRanked), league);
  EXPECT_EQ(saved.Read(kSessionFile), board) << "the new player's move went into the old player's level";
}

}  // namespace
}  // namespace hexpour
