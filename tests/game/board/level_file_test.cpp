/*
 * Checks which path a level index leads to, and that a level or an endless template is taken when
 * sound and refused when not. No disk is touched: OneText answers every path with one string, and
 * FileWith() makes that string by laying a small change over a sound file, so a refusal can be put
 * down to that change.
 */
#include "game/board/level_file.h"

#include <gmock/gmock.h>

#include "engine/device/host.h"

namespace hexpour {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Every file reads as one text, or is missing when that is empty.
struct OneText : FileStore {
  explicit OneText(std::string text) : text(std::move(text)) {}
  std::string Root() const override { return {}; }
  bool Exists(std::string_view) const override { return !text.empty(); }
  std::string Read(std::string_view path) const override {
    return Exists(path) ? text : throw FileError("none");
  }
  // Writes and renames are dropped, so the text a test starts with stays as it is.
  void Write(std::string_view, std::string_view) override {}
  void Rename(std::string_view, std::string_view) override {}

  std::string text;
};

// Sound both as a level and as the endless template, until `change` is laid over it.
OneText FileWith(std::string_view change) {
  // "Level" is 9 because the tests read index 8, and the number in the file must be one above the
  // index.
  Json file = Json::Parse(R"({"Level": 9, "LevelRequirment": 80, "HexaBlocks": [{"ID": "a", "Datas": null}],
    "Colors": [0, 1], "RateMaxs": [100], "Datas": [{"Colors": [2], "Rates": [100]}], "HighScore": 7})");
  file.Overlay(Json::Parse(change));
  return OneText(file.Dump());
}

TEST(LevelFile, PathsStartOverAfterTheLastLevel) {
  // Indexes count from 0 and file names from 1. The first eight levels lie in a folder of their
  // own, and index 500 comes round to the first again.
  EXPECT_EQ(LevelPath(7), "Levels/1/Level8.json");
  EXPECT_EQ(LevelPath(8), "Levels/Level9.json");
  EXPECT_EQ(LevelPath(499), "Levels/Level500.json");
  EXPECT_EQ(LevelPath(500), "Levels/1/Level1.json");
}

TEST(LevelFile, ReadsTheGoalAndSharesSlotsWithItsCopy) {
  const LevelData level = ReadLevel(FileWith("{}"), 8);
  EXPECT_EQ(level.RequirmentData.HexaStackRequirment, 80);
  EXPECT_EQ(level.GetValue().HexaBlocks[0], level.HexaBlocks[0]);
}

TEST(LevelFile, WhatIsUnsoundIsRefusedByName) {
  // Missing, malformed, and well formed but without an object.
  std::vector<OneText> files = {OneText(""), OneText("{"), OneText("null")};
  // The numbers at the edge of int guard the arithmetic done on them: two values of 2000000000
  // each fit, but their sum of 4000000000 does not. "Level": 1 is sound in itself but is not the
  // level asked for.
  for (const char* change : {
           R"({"Level": 0})",
           R"({"Level": 1})",
           R"({"Colors": []})",
           R"({"Colors": [8]})",
           R"({"RateMaxs": []})",
           R"({"RateMaxs": [-2147483648]})",
           R"({"SaveRequirmentSession": {"HexaStackRequirment": 2147483647}})",
           R"({"HexaBlocks": []})",
           R"({"HexaBlocks": [null]})",
           R"({"HexaBlocks": [{"ID": "a", "IDNodeTop": "a"}]})",
           R"({"HexaBlocks": [{"Datas": [{"Value": 0}]}]})",
           R"({"HexaBlocks": [{"Datas": [{"Value": 2000000000}, {"Value": 2000000000}]}]})",
           R"({"HexaBlocks": [{"Type": 6, "ValueLock": 1000000}]})",
           R"({"HexaBlocks": [{"Type": 2, "ValueLock": -5}]})",
           R"({"HexaBlocks": [{"PositionX": 1e30}]})",
       }) {
    files.push_back(FileWith(change));
  }
  for (const OneText& file : files) {
    // The message has to carry the path, so that whoever reads the error knows which file to mend.
    EXPECT_THAT([&] { ReadLevel(file, 8); }, ThrowsMessage<LevelError>(HasSubstr("Levels/Level9.json")))
        << file.text;
  }
}

TEST(LevelFile, TheEndlessModeStartsOverOnlyFromASoundTemplate) {
  LevelClassicModel model{.CurrentScore = 40, .HighScore = 90};
  for (const char* change :
       {R"({"Datas": []})", R"({"Datas": [{"Colors": [1]}]})", R"({"HexaBlocks": []})"}) {
    EXPECT_THROW(model.SetNew(FileWith(change)), LevelError) << change;
  }
  // Each refusal must come before anything is assigned, or a bad template would cost the player
  // the running score.
  EXPECT_EQ(model.CurrentScore, 40);
  model.SetNew(FileWith("{}"));
  EXPECT_EQ(model.HexaBlocks.size(), 1u);
  EXPECT_EQ(model.CurrentScore, 0);
  // The template's own HighScore of 7 must not replace the player's 90.
  EXPECT_EQ(model.HighScore, 90);
}

}  // namespace
}  // namespace hexpour
