/*
 * Offers level packs from a local server and plays runs against them, checking which are
 * downloaded, cached, read or refused. The remote configuration names the address of a pack, and
 * the pack's own name tells which levels it covers. Play boots a run and returns the download
 * phases it reported, and Read then looks an entry up in the pack in use. The cached copy lives in
 * the fixture's files and so lasts from one run to the next.
 */
#include "platform/desktop/disk_store.h"
#include "platform/services/zip_bundle.h"
#include "sdk/kernel/values/extensions.h"
#include "tests/sdk/kernel/remote_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zip_file.h"

namespace hexpour {
namespace {

using namespace testing;

class LevelPack : public RemoteTest {
 protected:
  // The value of remote_level_data is a text that itself holds JSON, hence the inner Dump.
  void Name(const std::string& url) {
    ServeConfig(Json().Set("remote_level_data", Json().Set("url", url).Dump()).Dump());
  }

  void Offer(const std::string& path, const std::string& bytes) {
    Name(server.Url(path));
    server.Serve(path, LoopbackServer::Answer(bytes));
  }

  // Plays a run at that level, and gives the phases that it reported.
  std::string Play(int level = 0) {
    Boot();
    // The level must be set after the boot, which begins a new run, and before Settle, in which
    // the download is decided.
    FireBaseController::SetUserPropertyLevel(level);
    Settle();
    std::string phases;
    for (const std::string& line : Sent()) {
      // Cuts the phase out of the line: "download_level_data phase=start map_id=x" splits at `=`
      // into a second piece "start map_id", whose first word is "start".
      if (line.starts_with("download_level_data"))
        phases += std::string(SplitAt(SplitAt(line, '=').at(1), ' ').front()) + ";";
    }
    return phases;
  }

  int Read(std::string_view name) {
    // The fallback gives -1, so that value stands for an entry that is missing or can't be parsed.
    return packs->GetData<int>(name, [](std::string_view) { return -1; });
  }

  TempFolder folder;
};

TEST_F(LevelPack, IsDownloadedCachedAndRead) {
  Offer("/pack_5_20", ZipOf({{"5.json", "55"}, {"../6", "66"}, {"bad", "{"}}));
  EXPECT_EQ(Play(6), "") << "the player is past its first level";
  EXPECT_TRUE(packs->outOfSegment);

  EXPECT_EQ(Play(5), "start;success;");
  EXPECT_EQ(Read("5"), 55);
  EXPECT_EQ(DownloadLevelManager::mapId(), "pack_5_20");
  EXPECT_EQ(Read("bad"), -1);
  EXPECT_EQ(Read("7"), -1);
  // A failed read clears the map id, which a successful one had set to the pack's name.
  EXPECT_EQ(DownloadLevelManager::mapId(), "");
  // The entry "../6" must not become a file: the pack is kept as one file and its entries are not
  // unpacked to paths.
  EXPECT_THAT(files.contents,
              Each(Key(AnyOf("preferences.json", "cache/remote_config.json", "cache/level_pack"))));

  device.reachable = false;
  EXPECT_EQ(Play(30), "");
  EXPECT_EQ(Read("5"), 55);
  device.reachable = true;
  Play(30);
  EXPECT_EQ(server.Hits("/pack_5_20"), 1);

  // Cuts the cached file short. Level 30 lies outside the pack, yet the damaged copy is replaced.
  files.contents["cache/level_pack"].resize(60);
  Play(30);
  EXPECT_EQ(Read("5"), 55) << "a damaged copy is downloaded again";

  Offer("/new_ALLLEVEL", ZipOf({{"5", "77"}}));
  EXPECT_EQ(Play(1), "start;success;");
  EXPECT_EQ(Read("5"), 77);
  EXPECT_EQ(packs->levelRemoteConfigData.levelEnd, 999999);
}

TEST_F(LevelPack, ABrokenOrOversizedOneFailsAndIsNotCached) {
  // Stored without compression so that the digits can be found and changed in the bytes. The
  // altered copy keeps its structure and fails on its checksum.
  const std::string sound = ZipOf({{"5", "123456"}}, /*compressed=*/false);
  // Exactly the largest entry allowed: one more character makes an entry too large, while four
  // such entries are each allowed and together too much.
  const std::string megabyte(ZipBundle::kMaxEntryBytes, ' ');
  const std::pair<const char*, std::string> bodies[] = {
      {"empty", ""},
      {"rubbish", "<html>"},
      {"cut short", sound.substr(0, sound.size() - 10)},
      {"altered", std::string(sound).replace(sound.find("123456"), 1, "9")},
      {"a large entry", ZipOf({{"5", "1"}, {"6", megabyte + "1"}})},
      {"too large",
       ZipOf({{"1", megabyte}, {"2", megabyte}, {"3", megabyte}, {"4", megabyte}}, /*compressed=*/false)},
  };
  for (const auto& [what, body] : bodies) {
    SCOPED_TRACE(what);
    Offer("/pack_5_20", body);
    EXPECT_EQ(Play(), "start;failed;");
    EXPECT_EQ(Read("5"), -1);
    EXPECT_FALSE(files.Exists("cache/level_pack"));
    EXPECT_EQ(DownloadLevelManager::lastId().Value(), "");
  }
}

TEST_F(LevelPack, AServerCannotPointAtALocalFileOrAtNoPack) {
  // The pack on disk is a sound one, so the failure comes from the file address and not from the
  // contents.
  DiskStore(folder.Path()).Write("pack_5_20", ZipOf({{"5", "55"}}));
  Name("file://" + (folder / "pack_5_20").string());
  EXPECT_EQ(Play(), "start;failed;");
  // None of these names ends in a level range, so not even the start of a download is reported.
  for (const char* path : {"/pack", "/pack_5_x", "/pack_5_20/"}) {
    Name(server.Url(path));
    EXPECT_EQ(Play(), "") << path;
    EXPECT_TRUE(packs->outOfSegment);
  }
}

}  // namespace
}  // namespace hexpour
