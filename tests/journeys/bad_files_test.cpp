// Whatever the game reads from outside is damaged by chance, and goes through a load, every screen and a
// save.
#include <gmock/gmock.h>

#include "app/settings.h"
#include "game/board/level_file.h"
#include "sdk/kernel/level_pack/download_level_manager.h"
#include "tests/support/damage.h"
#include "tests/support/monkey_journey.h"
#include "tests/support/zip_file.h"

namespace hexpour {
namespace {

constexpr int kLevel = 25;
constexpr std::string_view kPack = "pack_alllevel";

class BadFiles : public MonkeyJourney {
 protected:
  // A player with every feature open, some play behind them, a level under way and a level pack.
  void SetUp() override {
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
    for (const char* path : {"cache/remote_config.json", "cache/level_pack"}) sound[path] = saved.Read(path);
    options.now = Device().UtcNow();
    circumstances_ = {options, settings};
    Restore(sound);
    undamaged_ = LoadAndSave();
  }

  std::string RemoteValues() const {
    const Json pack = Json().Set("url", fmt::format("file://{}/{}", web.Root(), kPack));
    return Json::Parse(OpenAssets().Read("remote_defaults.json"))
        .Set("remote_level_data", pack.Dump())
        .Dump();
  }
  static std::string LevelText() { return OpenAssets().Read(LevelPath(kLevel)); }

  std::string Damage(const std::string& json) {
    return OneIn(5) ? DamageBytes(json, random) : DamageValues(json, random);
  }

  // Plays on the sound files with these laid over them.
  void Survive(Contents damaged) {
    Contents files = damaged;
    files.insert(sound.begin(), sound.end());
    Restore(files);
    std::tie(options, settings) = circumstances_;
    Contents loaded = LoadAndSave();
    for (const std::string_view name : kSavedFiles) {
      const std::string path(name);
      if (damaged.contains(path)) continue;
      EXPECT_EQ(loaded[path], undamaged_[path]) << path;
    }

    const auto packs = Root().GetInChildren<DownloadLevelManager>();
    packs.at(0)->GetData<LevelData>("level", nullptr);
    OpenEveryScreen();
    Romp(50);
    game->Quit();

    // What the game has saved, it can read.
    Restore(Saves());
    LoadAndSave();
    for (const auto& [path, bytes] : Saves()) EXPECT_FALSE(saved.Exists(path + ".bad")) << path;
  }

  Contents sound;

 private:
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
      if (!door.pressable || door.name == "UIMainMenu.btnPlay" || !CanPress(door.name)) continue;
      SCOPED_TRACE(door.name);
      game->Tap(door.name);
      game->Wait(0.5);
      Run::Current().Draw();
      FindWayHome();
    }
    FindWayIntoLevel();
  }

  std::pair<DriverOptions, Json> circumstances_;
  Contents undamaged_;
};

// The seed chooses what is damaged, and how.
TEST_P(BadFiles, CostNothingButThemselves) {
  const int kind = GetParam() % (sound.size() + 2);
  if (kind == std::ssize(sound)) {
    const std::string values = Damage(RemoteValues());
    SCOPED_TRACE("remote values " + values.substr(0, 5000));
    web.Write("remote.json", values);
    ASSERT_NO_THROW(Survive({}));
  } else if (kind > std::ssize(sound)) {
    const std::string pack = ZipOf({{"level", Damage(LevelText())}});
    web.Write(kPack, OneIn(2) ? DamageBytes(pack, random) : pack);
    ASSERT_NO_THROW(Survive({{"cache/level_pack", ""}}));
  } else {
    const auto& [path, bytes] = *std::next(sound.begin(), kind);
    const std::string damaged = path == "cache/level_pack" ? DamageBytes(bytes, random) : Damage(bytes);
    SCOPED_TRACE(path + " " + damaged.substr(0, 5000));
    ASSERT_NO_THROW(Survive({{path, damaged}}));
  }
}

INSTANTIATE_TEST_SUITE_P(, BadFiles, Seeds(12), testing::PrintToStringParamName());

}  // namespace
}  // namespace hexpour
