#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/dialogs/popup.h"
#include "game/screens/widgets/flying_coins.h"

namespace hexpour {

// The level is complete: this moves the player on to the next, pays the reward, and decides where the game
// goes from here.
class Popup_Win : public Popup {
 public:
  static constexpr int kCoinReward = 5, kPiggyReward = 15;

  void CallStart(bool IsWinStreak);

  // Events of the animation.
  void OnShowStreakFlag();
  void OnOpen();
  void ShowFX();
  void ShowFXStar() { vfxStar->Play(); }
  void OnBackPress();
  void OnBackPressed() override { OnBackPress(); }

  void OnNext();
  void OnAds();
  void OnPiggy();

  int CurrentCoin = 0, CurrentPigy = 0;
  Ref<Text> txtLevel, txtRequirment, txtRewardCoin, txtRewardPigy, txtCurrentCoin, txtCurrentPigy,
      txtWinStreak;
  Ref<Image> imgCurrentPigy;
  Ref<UIButton> btnNext, btnAds, btnPiggy;
  // To the coin counter, and to the piggy bank.
  Ref<FlyingCoins> trfCoins, trfCoin2s;
  std::vector<Ref<ParticleSystem>> vfxBumbums;
  Ref<ParticleSystem> vfxStar;
  Ref<Node> trfFlag;
  bool IsShowStreak = false;

 private:
  void ShowSavings();
  void Roll(Text& text, int to);
  void PayCoins();
};

void BuildView(Popup_Win& win);

}  // namespace hexpour
