/*
 * Plays a first and a second launch over the same saved data and compares the events that leave
 * the game. Events tied to the first launch must not come again, while the loading event must. At
 * the end the journals are searched for the attribution status and for the key, which must not
 * appear.
 */
#include <gmock/gmock.h>

#include "tests/support/journey.h"

namespace hexpour {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class AnalyticsJourney : public Journey {
 protected:
  std::vector<std::string> HeardAtStart() {
    // Only events raised within this wait are collected, so the checks for absence cover just that
    // span.
    game->Wait(7);
    std::vector<std::string> heard;
    for (const OutsideEvent& event : game->Events()) heard.push_back(event.kind + " " + event.name);
    return heard;
  }
};

TEST_F(AnalyticsJourney, TheFirstLaunchIsReportedOnceAndJournalledWithoutTheKey) {
  settings = Json::Parse(R"({"attribution": {"dev_key": "topsecret"}})");
  Launch();
  EXPECT_THAT(HeardAtStart(), IsSupersetOf({"analytics app_loading", "analytics my_first_open",
                                            "analytics af_conversion_data", "property user_id"}));

  Relaunch();
  const auto second = HeardAtStart();
  EXPECT_THAT(second, Contains("analytics app_loading"));
  EXPECT_THAT(second, Not(Contains("analytics my_first_open")));
  EXPECT_THAT(second, Not(Contains("analytics af_conversion_data")));

  // Ends the second run before its journals are read.
  game.reset();
  EXPECT_THAT(saved.Read("journals/analytics.jsonl"),
              HasSubstr(R"({"key":"af_status","type":"text","value":"Organic"})"));
  EXPECT_THAT(saved.Read("journals/attribution.jsonl"), Not(HasSubstr("topsecret")));
}

}  // namespace
}  // namespace hexpour
