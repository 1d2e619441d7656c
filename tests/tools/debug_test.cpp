/*
 * Runs the debug tools inside the engine fixture: the on-screen console, the test device's
 * identifier, and the helpers that look up enumerations and build inspector marks. The console
 * tests work through the interface, clicking a control's text found by its node's name, and then
 * read the console's public state. The others call the helpers directly and look at the
 * preferences or the returned values.
 */
#include "engine/device/preferences.h"
#include "sdk/kernel/logging/ui_debug_log.h"
#include "tests/support/engine_fixture.h"
#include "tools/debug/consoles/on_screen_debug_log.h"
#include "tools/debug/device_data.h"
#include "tools/debug/inspector/button_marks.h"
#include "tools/debug/inspector/label_marks.h"
#include "tools/debug/inspector/project_settings.h"
#include "tools/debug/panels/test_widgets.h"

namespace hexpour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DebugToolsTest : public EngineTest {
 protected:
  // Clicks the texts whose node has this name. A name that matches nothing clicks nothing and
  // raises no error, so the expectation after it has to show the effect.
  void Press(std::string_view name, int times = 1) {
    for (const Text* spot : Root().GetInChildren<Text>()) {
      for (int i = 0; i < times && spot->GetNode().Name() == name; ++i) Click(*spot);
    }
  }
};

TEST_F(DebugToolsTest, TheConsoleKeepsTheNewestLinesAndNoneWithoutAnInstance) {
  OnScreenDebugLog::Log("lost");
  // Log writes to the device before it looks for a console, so the line is kept there and the
  // reminder follows it.
  EXPECT_THAT(device.log, ElementsAre(HasSubstr("lost"), HasSubstr("Please set a Instance")));
  EXPECT_TRUE(OnScreenDebugLog::events().empty());

  OpenConsole<OnScreenDebugLog>();
  for (int i = 1; i <= 40; ++i) OnScreenDebugLog::Log(std::to_string(i));
  // Thirty older lines and the newest: from the 32nd call on, Log drops the oldest before adding.
  EXPECT_EQ(OnScreenDebugLog::events().size(), 31);
  EXPECT_EQ(OnScreenDebugLog::events().front(), "40\n");

  // The scroll is clamped to a range known only once the text has been laid out, so frames must
  // pass before the drag of 100.
  Frames(3);
  PointerDown({200, 600});
  PointerMove({200, 700});
  PointerUp();
  EXPECT_EQ(OnScreenDebugLog::Instance()->scrollPosition.y, 100);
}

TEST_F(DebugToolsTest, TheConsolesTextChangesSizeAndColourAndNeverVanishes) {
  OpenConsole<OnScreenDebugLog>();
  OnScreenDebugLog& console = *OnScreenDebugLog::Instance();
  Frames(2);
  EXPECT_EQ(console.TextStyle().fontSize, 26);
  Press("btnSizeUp", 5);
  // Five steps of 0.2 double the scale. The result is 51, not twice 26, because rounding comes
  // after scaling.
  EXPECT_EQ(console.TextStyle().fontSize, 51);
  Press("btnSizeDown", 15);
  // Nine steps bring the scale from 2 to 0.2. The other six would take it to zero and are refused.
  EXPECT_EQ(console.TextStyle().fontSize, 5);
  Press("btnColor", 6);
  // There are five colours, so the sixth press lands on the second.
  EXPECT_EQ(console.TextStyle().textColor, (Color{0, 1, 0, 1}));
}

TEST_F(DebugToolsTest, AnUndefinedTestFunctionIsRejected) {
  EXPECT_THROW(BuiltInButtonTestSdk::Handler(BuiltInFunctionTestSdk{1}), std::out_of_range);
}

TEST_F(DebugToolsTest, TheTestDeviceIdIsTheDigestOfAnIdentifierThatOutlastsAWipe) {
  const std::string id = TavirExtenstions::GetAdmobTestDeviceID();
  TavirExtenstions::SetTestDeviceAdmob(false);
  TavirHelper::DeleteAllData();
  EXPECT_FALSE(Prefs().HasKey("test_device_id"));
  EXPECT_EQ(TavirExtenstions::GetAdmobTestDeviceID(), id);

  files.Write("android_id", "a");
  TavirExtenstions::SetTestDeviceAdmob(false);
  // The MD5 digest of the single letter a, in upper case as the preference keeps it.
  EXPECT_EQ(Prefs().GetString("test_device_id"), "0C9A8074F8640985DA6ABE73BA57ACCD");
  TavirExtenstions::SetTestDeviceAdmob(true);
  EXPECT_FALSE(Prefs().HasKey("test_device_id"));
}

TEST_F(DebugToolsTest, EnumerationsAreFoundByName) {
  EXPECT_EQ(BuiltInEnumTypeHelper::ToUniversalKey(BuiltInEnumType::QuestEnum, 7), 40007);
  // The value is added to the type's base even when that is negative: -30000 + 5.
  EXPECT_EQ(BuiltInEnumTypeHelper::ToUniversalKey(BuiltInEnumType::Quantity, 5), -29995);
  EXPECT_EQ(EnumList::GetName("BuiltInEnumType", 95), "IntroduceEnum");
  EXPECT_EQ(EnumList::GetName("AIState", 3), "not found");

  const EnumList keys(BuiltInEnumType::RemoteConfigKey);
  EXPECT_EQ(keys.GetName(100), "policy_url");
  EXPECT_EQ(keys.GetName(99), "ErrNotFound");
  EXPECT_FALSE(keys.IsNotValid());
  EXPECT_TRUE(SdkExtenstions::HasDuplicate({1, 2, 1}));
  EXPECT_EQ(EnumList("TestConditional").GetName(3), "ErrNotFound_TestConditional");
  EXPECT_THAT(EnumList("lv", 3).Names, ElementsAre("lv0", "lv1", "lv2"));
  EXPECT_TRUE(ProjectSettings::GetType("hexpour", "TestConditional"));
  EXPECT_FALSE(ProjectSettings::GetType("other", "TestConditional"));
}

TEST_F(DebugToolsTest, MarksWorkTheirArgumentsIntoLists) {
  const IndexAsEnumTavirSdkAttribute picker(std::vector{BuiltInEnumType::NONE, BuiltInEnumType::QuestEnum},
                                            2);
  ASSERT_EQ(picker.EnumList.size(), 2);
  // NONE keeps its place as an empty entry, so the next one still lines up with its argument.
  EXPECT_FALSE(picker.EnumList[0]);
  EXPECT_EQ(picker.EnumList[1]->TypeName, "QuestEnum");
  EXPECT_EQ(picker.LabelColor, 2);
  EXPECT_EQ(IndexAsEnumMultipleAttribute({1}, {"AIState"}, "kind", 2).EnumList.at(0).GetName(1), "Idle");
  // The counts 1 and 3 belong to the prefixes a and b, so the second list runs from b0 to b2.
  EXPECT_EQ(IndexAsEnumMultipleNameAttribute({1, 2}, {"a", "b"}, {1, 3}, "kind", 2).EnumList.at(1).GetName(2),
            "b2");

  const ArrayElementIndexTitleAttribute title(Texts{"item", "key"}, "AIState", std::nullopt);
  EXPECT_EQ(title.KeyVarName, "item.key");
  EXPECT_FALSE(title.IndexVarName);

  EXPECT_THAT(MyButtonIntAttribute("Add", "Remove").ButtonNames(), ElementsAre("Add", "Remove"));
  EXPECT_TRUE(MyButtonIntAttribute(Texts{"Set"}, "AIState").enumList.value().Found);
  EXPECT_THAT(MyButtonIntParameterPresetAttribute("Set", "AIState").Parameter, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace hexpour
