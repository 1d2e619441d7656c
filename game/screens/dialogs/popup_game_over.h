#pragma once

#include "game/foundation/dialogs/popup.h"
#include "game/foundation/rewarded_video.h"
#include "game/meta/reward/reward.h"

namespace hexpour {

class Image;
class Text;
class UIHeart;

inline constexpr RewardedVideo kReviveVideo{"Revive", "GameOver", "revive", ""};

// A numbered level is lost: the player may go on for a video or for coins, or else give up.
class Popup_GameOver : public Popup {
 public:
  static constexpr Reward kRescue{.coins = 500, .hammers = 1, .gloves = 1, .refreshes = 1, .minutes = 120};

  // `valueHexa` tiles were collected.
  void CallStart(int valueHexa);
  void OnRevive();
  void OnPlayOn();
  void OnRescueOffer();
  // Gives up, after one warning if a win streak is at stake.
  void OnX();
  void OnBackPress();
  void OnBackPressed() override { OnBackPress(); }

  Ref<UIButton> btnPlayOn, btnRevive, btnX, btnRescueOffer;
  Ref<Text> txtValueHexa, txtCoin, txtCoinBase;
  Ref<Node> rectPlayOn, rectRevive, rectInfo, rectTextInfo;
  // The streak that would be lost, and how near it is to its next chest.
  Ref<Node> rectProcess;
  Ref<Image> imgProcess;
  Ref<UIHeart> uiHeart;
  // Play-ons bought in this level.
  int CountReviveByCoin = 0;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  int PlayOnPrice() const;
  void ShowCoins();
  void WarnOfStreakLoss();
  void HideAndRevive();
};

void BuildView(Popup_GameOver& popup);

}  // namespace hexpour
