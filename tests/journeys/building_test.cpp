// The building behind the home screen, its saved file, and the events' tutorial.
#include "engine/device/input.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/meta/building/building_manager.h"
#include "game/meta/building/popup_tutorial.h"
#include "game/meta/building/tester.h"
#include "tests/support/level_journey.h"

namespace hexpour {
namespace {

using Building = LevelJourney;

// A letter a part: built, filling or hidden.
std::string Parts(const BuildingControl& building) {
  std::string parts;
  for (const MeshRenderer* part : building.renders) {
    // A hidden part is told by its node and a built one by carrying the building's first render
    // material. Any other material counts as filling.
    parts += !part->ActiveSelf() ? '.' : part->material == building.matRenders[0] ? 'b' : 'f';
  }
  return parts;
}

TEST_F(Building, ItRisesPartByPartUnderItsKeys) {
  StartAtHome(2);
  BuildingManager& manager = *BuildingManager::Instance();
  EXPECT_TRUE(manager.BuildingOnActives[0]->IsLive());
  manager.SpawnBuilding(1);
  EXPECT_FALSE(manager.BuildingOnActives[0]->IsLive());

  BuildingControl& building = *manager.BuildingOnActives[1];
  building.SetActive(true);
  // Ten steps are spread over four parts, so one part takes two and a half steps.
  building.resource.ValueProcess = 10;
  // Until S has unlocked the building, A raises nothing and the base keeps its locked material.
  game->Press(Key::A);
  EXPECT_EQ(Parts(building), "....");
  EXPECT_EQ(building.renderBases[0]->material, building.matLockBase);
  game->Press(Key::S);
  EXPECT_EQ(Parts(building), "f...");
  EXPECT_EQ(building.renderBases[0]->material, building.matRenderBases[0]);

  // Six steps of ten make 6 / 10 * 4 = 2.4 parts: two built and the third at 0.4 of its range.
  for (int step = 0; step < 6; ++step) game->Press(Key::A);
  EXPECT_EQ(Parts(building), "bbf.");
  const BuildingElementData& third = building.resource.buildingElementDatas[2];
  EXPECT_NEAR(building.renders[2]->material.fill, third.min + 0.4f * third.GetRange(), 1e-4);
  // While the player is typing, the letter belongs to the text and must not move the building on.
  Input().SetTyping(true);
  game->Press(Key::A);
  EXPECT_EQ(building.resource.CurrentProcess, 6);
  Input().SetTyping(false);

  // Six more steps would make 12, but progress stops at 10, and further keys change nothing.
  for (int step = 0; step < 6; ++step) game->Press(Key::A);
  for (const Key key : {Key::S, Key::Space}) game->Press(key);
  EXPECT_EQ(building.resource.CurrentProcess, 10);
  EXPECT_EQ(Parts(building), "bbbb");
  EXPECT_EQ(building.renders[0]->GetNode().LocalScale(), Vec3(1));

  game->Tap("UIMainMenu.btnPlay");
  EXPECT_FALSE(building.IsLive());
}

TEST_F(Building, ASavedModelKeepsItsProgressAndTakesTheRestFromTheTemplate) {
  StartAtHome(2);
  // The saved name and length differ from the template's on purpose, to show which side wins after
  // the relaunch.
  Root().AddChild().Add<Tester>().model = {{{.Name = "Old", .ValueProcess = 3, .CurrentProcess = 2}}};
  game->Wait(0.1);
  Relaunch().Wait(1);
  GameManager::Instance()->LoadingDataBuilding();

  BuildingModel expected = ReadBuildingTemplate();
  BuildingData& first = expected.buildingDatas.at(0);
  // Progress 2 comes from the saved model, name and length from the template. The building also
  // counts as unlocked, though the saved model never set that.
  first = {.Name = first.Name, .ValueProcess = first.ValueProcess, .CurrentProcess = 2, .IsUnlock = true};
  EXPECT_EQ(ToJson(GameManager::Instance()->buildingModel), ToJson(expected));
}

TEST_F(Building, TheTutorialShowsOneEventAtATime) {
  StartAtHome(2);
  auto& tutorial = OpenDialog<Popup_Tutorial>();
  // Types 0 and -1 show the win streak, 1 and 7 the battle pass. Going through them on one open
  // dialog shows that the page before is hidden again.
  for (const auto& [type, streak] : {std::pair{1, false}, {7, false}, {0, true}, {-1, true}}) {
    tutorial.CallStart(type);
    EXPECT_EQ(tutorial.trfWinStreak->ActiveSelf(), streak) << type;
    EXPECT_NE(tutorial.trfBattlePass->ActiveSelf(), streak) << type;
  }
  Press("Popup_Tutorial.btnClose");
  EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
}  // namespace hexpour
