/*
 * Pins down how stored values, text parsing, epoch days and the debug log behave at their edges.
 * The value tests write through the typed wrappers and then look at the raw preferences, once
 * across a relaunch, so they fix the stored form as well as the interface. The log tests compare
 * three outputs that follow different rules: the kept messages, the device log and the panel's
 * text.
 */
#include "engine/device/preferences.h"
#include "sdk/kernel/logging/testing_settings.h"
#include "sdk/kernel/logging/ui_debug_log.h"
#include "sdk/kernel/screen/reactive.h"
#include "sdk/kernel/values/extensions.h"
#include "sdk/kernel/values/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

using namespace testing;
using namespace VarnelSerializationExtensions;
using KitValues = EngineTest;
using KitLog = EngineTest;

TEST_F(KitValues, AnIntegerReportsOnlyRealChanges) {
  // The stored 5 wins over the default 9. Setting 5 again is no change, and neither is true, since
  // 5 already counts as true; so only 0 and 7 are heard.
  Prefs().SetInt("n", 5);
  PlayerPrefInt number("n", 9);
  std::vector<int> heard;
  number.OnChanged.Subscribe(Root(), [&](int value) { heard.push_back(value); });
  number.SetValue(5);
  number.SetBoolValue(true);
  EXPECT_EQ(number.Value(), 5);
  number.SetBoolValue(false);
  number.SetValue(7);
  EXPECT_THAT(heard, ElementsAre(0, 7));
}

TEST_F(KitValues, AreStoredInTheirFormsAndOutliveTheRun) {
  PlayerPrefListInt list("list", {1, 4, 8});
  EXPECT_FALSE(list.AddDistinct(4));
  EXPECT_FALSE(Prefs().HasKey("list"));
  // The list goes from 1,4,8 to 1,4,8,1, and Remove takes only the first 1, which leaves 4,8,1.
  // The refused AddDistinct before it stored nothing, not even the defaults.
  list.Add(1);
  list.Remove(1);
  PlayerPrefLong("long").SetValue(int64_t{1} << 40);
  PlayerPrefInt(PlayerPrefEnum::played).SetValue(3);
  PlayerPrefString("text", "default").SetValue("");

  Relaunch();
  EXPECT_EQ(Prefs().GetString("list"), "4,8,1");
  EXPECT_THAT(PlayerPrefListInt("list", {}).Current(), ElementsAre(4, 8, 1));
  EXPECT_EQ(PlayerPrefLong("long").Value(), int64_t{1} << 40);
  // The key holds the text 4,8,1, which is no single number, so the constructor itself throws.
  EXPECT_THROW(PlayerPrefLong("list"), ParseError);
  EXPECT_EQ(Prefs().GetInt("extra_played"), 3);
  EXPECT_EQ(PlayerPrefString("text", "default").Value(), "");
  EXPECT_FALSE(PlayerPrefString("text", "default").Exist());
}

TEST_F(KitValues, TextsAreParsedWholeOrNotAtAll) {
  EXPECT_THAT(ListIntFromString(""), IsEmpty());
  EXPECT_THAT(device.log, IsEmpty());
  // One bad item costs the whole list: "3,x" does not yield its 3. A space or a trailing comma is
  // bad too, and 99999999999 does not fit an int.
  for (const char* bad : {"3,x", "1, 2", "1,", "99999999999"})
    EXPECT_THAT(ListIntFromString(bad), IsEmpty()) << bad;
  EXPECT_THAT(ListFloatFromString(""), IsEmpty());
  EXPECT_THAT(device.log, AllOf(SizeIs(5), Each("Parse err")));
  EXPECT_EQ(ToString(ListFloatFromString("0.1,-2")), "0.1,-2");
  EXPECT_THAT(DictFloatFromString("1:0.5,3:2"), ElementsAre(Pair(1, 0.5f), Pair(3, 2)));
  // Unlike the lists, dictionaries throw. A repeated key is an error rather than an overwrite.
  for (const char* bad : {"1:2,1:3", "1", "1:x"}) EXPECT_THROW(DictIntFromString(bad), ParseError) << bad;
  EXPECT_EQ(RemoveWhiteSpace(" a s\tb\r\n"), "asb");
}

TEST_F(KitValues, EpochDaysAreCutTowardsZero) {
  using std::chrono::hours;
  EXPECT_EQ(SdkExtenstions::GetEpochDate(UtcTime(hours(36))), 1);
  // Half a day before the epoch is -0.5, which is cut to 0; rounding down would give -1.
  EXPECT_EQ(SdkExtenstions::GetEpochDate(UtcTime(hours(-12))), 0);
  // The vector is day, month, year. It matches the fake device's starting date, which the overload
  // without arguments reads.
  EXPECT_EQ(SdkExtenstions::GetEpochDate(glm::ivec3(5, 1, 2026)), SdkExtenstions::GetEpochDate());
}

TEST_F(KitLog, WithoutAPanelKeepsTheLatestForcedServiceMessages) {
  // Sends 51 messages, of which 50 are kept, so "0" is the one pushed out.
  for (int i = 0; i <= 50; ++i) UIDebugLog::LogError(std::to_string(i), true, LogType::Service);
  TestingSettings::Current().DebugLevel = 1;
  UIDebugLog::Log0("too quiet", true, LogType::Service);
  UIDebugLog::Log1("unforced", false, LogType::Service);
  UIDebugLog::Log2("other", true, LogType::Ads);
  EXPECT_EQ(UIDebugLog::GetLogs().front(), "1");
  EXPECT_EQ(UIDebugLog::GetLogs().back(), "50");
  // The unforced message and the one for Ads reach the device log but are not kept. "too quiet"
  // does neither, its level 0 being below 1.
  EXPECT_THAT(device.log, ElementsAre("Service:Tavir unforced", "Ads:Tavir other"));
}

TEST_F(KitLog, APanelTagsBoundsAndFiltersItsMessages) {
  UIDebugLog& panel = Instantiate(Root(), "", [](Node& node) -> UIDebugLog& {
    auto& log = node.Add<UIDebugLog>();
    log.txt = node.Add<Text>();
    log.maxLog = 2;
    // Types, colours, images and toggles belong together by index, so toggle 0 filters Ads.
    log.acceptedLogs = {LogType::Ads, LogType::Service};
    log.colors = {kWhite, {1, 0.5f, 0, 1}};
    for (int i = 0; i < 2; ++i) {
      log.filterImgs.emplace_back(node.AddChild().Add<Image>());
      log.filterToggle.emplace_back(node.AddChild().Add<Button>());
    }
    return log;
  });
  UIDebugLog::Log("dropped", false, LogType::Ads);
  UIDebugLog::Log("a", false, LogType::Ads);
  UIDebugLog::Log("b", false, LogType::Service);
  UIDebugLog::Log("not accepted", true, LogType::Bypass);
  // With room for two, "b" pushed "dropped" out. Being forced does not help a type that is not
  // accepted. The colour part 0.5 is 127.5 of 255, cut to 7F.
  EXPECT_EQ(panel.txt->GetText(), "<color=#FFFFFF>Ads</color>: a \n<color=#FF7F00>Service</color>: b");

  panel.filterToggle[0]->onClick.Raise();
  EXPECT_EQ(panel.txt->GetText(), "<color=#FF7F00>Service</color>: b");
  EXPECT_EQ(panel.filterImgs[0]->color, kWhite.Shaded(0.5f));
  // The filter only hides: the Ads message is gone from the text but still kept.
  EXPECT_THAT(UIDebugLog::GetLogs(), SizeIs(2));
}

}  // namespace
}  // namespace hexpour
