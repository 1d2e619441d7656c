#pragma once

#include <vector>

#include "game/foundation/dialogs/popup.h"
#include "game/meta/daily/daily_rows.h"

namespace hexpour {

class FlyingCoins;
class Popup_Daily;
class Text;

// One row of the daily rewards.
class TaskDaily : public Component {
 public:
  explicit TaskDaily(TypeDaily ID) : ID(ID) {}

  void CallStart(Popup_Daily& popup);
  void OnCollect();
  void OnAds();
  // Brings the free button back when its hour is over.
  void CountDown();

  const TypeDaily ID;
  // One of them is shown at a time.
  Ref<Node> goBtnCollect, goBtnAds, goLock, goCountDown, goDone;
  Ref<UIButton> btnCollect, btnAds;
  Ref<Text> txtCD;
  Ref<Popup_Daily> popup_Daily;

 private:
  void Awake() override;

  int Row() const { return static_cast<int>(ID); }
  void ShowState();
  void Pay(Node& button);
};

// A few coins every hour, and four rewards for videos once a day.
class Popup_Daily : public Popup {
 public:
  void CallStart();
  void OnHide() override { OnBackPressed(); }
  // Coins fly from there to the counter.
  void OnShowCollectCoin(Node& trfIconCoin);
  const std::vector<Ref<TaskDaily>>& GetTaskDailies() const { return taskDailies; }

  std::vector<Ref<TaskDaily>> taskDailies;
  Ref<Text> txtCoin;
  Ref<FlyingCoins> trfCoins;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

void BuildView(Popup_Daily& popup);

}  // namespace hexpour
