/*
 * Lays out the popup of daily rewards: a card with one plate for each reward, and the coin counter
 * to which coins fly. AddRow draws the icon and the text of a reward, then AddActions adds the
 * five states of its right-hand side. The position in kRows is also the index into kDailyRewards
 * and the value of TypeDaily, so the three have to keep the same order.
 */
#include <fmt/core.h>

#include "game/meta/daily/popup_daily.h"
#include "game/screens/widgets/flying_coins.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr Vec2 kRowSize{746, 164};
constexpr Vec2 kActionAt{225, 0}, kActionSize{260, 120};

struct RowLook {
  float y;
  const char* icon;
};

// The video rows are 182 apart, which leaves 18 between plates 164 high. The gap of 260 after the
// first row makes room for the second heading.
constexpr RowLook kRows[kDailyRows] = {
    {355, "coins_1"}, {95, "coins_2"}, {-87, "coins_3"}, {-269, "heart_infinite"}, {-451, "coins_4"}};

// The five states lie on the same spot and overlap until TaskDaily::ShowState leaves just one of
// them active. A new state needs a line there too.
void AddActions(TaskDaily& row) {
  const auto addState = [&row](std::string name) -> Node& {
    Node& state = theme::Box(row, std::move(name), {.at = kActionAt, .size = kActionSize});
    theme::PopIn(state, state);
    return state;
  };
  row.goBtnCollect = addState("goBtnCollect");
  row.btnCollect = theme::Button(*row.goBtnCollect, "btnCollect", {.size = kActionSize, .label = "Free"});
  row.goBtnAds = addState("goBtnAds");
  row.btnAds = theme::Button(*row.goBtnAds, "btnAds",
                             {.size = kActionSize, .face = Face::Gold, .icon = "video", .label = "Get"});
  for (UIButton* button : {row.btnCollect, row.btnAds}) theme::Shine(*button->GetNode().Get<Image>());
  row.goLock = addState("goLock");
  // Only a face, with no button kept for it: a locked row has nothing to press.
  theme::ButtonFace(*row.goLock, "", {.size = kActionSize, .face = Face::Grey, .icon = "lock"});
  row.goCountDown = addState("goCountDown");
  row.txtCD = theme::Counter(*row.goCountDown, "txtCD", {.at = {10, 0}, .size = {240, 78}, .icon = "clock"});
  row.goDone = addState("goDone");
  theme::Icon(*row.goDone, "check", {.size = 116});
}

TaskDaily& AddRow(Node& card, int index) {
  const auto& [y, icon] = kRows[index];
  const Reward& reward = kDailyRewards[index];
  Node& plate =
      theme::Panel(card, {.at = {0, y}, .size = kRowSize, .name = fmt::format("TaskDaily[{}]", index)});
  theme::Icon(plate, "fx/glow", {.at = {-285, 0}, .size = 180});
  theme::Icon(plate, icon, {.at = {-285, 0}, .size = 140});

  // A reward is either coins or minutes: the second row reads "+15" over "coins", and the fourth
  // "15 min" over "unlimited lives".
  const bool coins = reward.coins > 0;
  theme::Title(plate, "",
               {.at = {-55, 26},
                .box = {270, 0},
                .size = 68,
                .text = coins ? fmt::format("+{}", reward.coins) : fmt::format("{} min", reward.minutes),
                .align = theme::kLeft});
  theme::Label(plate, "",
               {.at = {-55, -40},
                .box = {270, 0},
                .size = 40,
                .text = coins ? "coins" : "unlimited lives",
                .align = theme::kLeft,
                .color = theme::kSoftInk});
  // TaskDaily::Row turns this back into the index with which it finds its reward and its stamp.
  auto& row = plate.Add<TaskDaily>(static_cast<TypeDaily>(index));
  AddActions(row);
  return row;
}

}  // namespace

void BuildView(Popup_Daily& popup) {
  Node& card = theme::Card(popup, {.title = "DAILY REWARDS", .size = {870, 1300}, .at = {0, -40}});
  // Headings are placed 120 above the middle of the row they introduce, which is 38 above the
  // plate's edge, so they follow when kRows is changed.
  theme::Label(card, "", {.at = {0, kRows[0].y + 120}, .size = 46, .text = "Every hour"});
  theme::Label(card, "", {.at = {0, kRows[1].y + 120}, .size = 46, .text = "Once a day, one after another"});
  for (int i = 0; i < kDailyRows; ++i) popup.taskDailies.push_back(AddRow(card, i));

  popup.txtCoin = theme::HomeCoins(popup, "txtCoin");
  // The burst is placed on the counter's icon, so txtCoin has to exist by now.
  popup.trfCoins =
      FlyingCoins::AddTo(popup, card, theme::Burst(theme::IconOf(*popup.txtCoin), "", {0, 0}, 110));
}

}  // namespace hexpour
