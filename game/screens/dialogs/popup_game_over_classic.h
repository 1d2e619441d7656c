#pragma once

#include "game/board/level_data.h"
#include "game/foundation/dialogs/popup.h"

namespace hexpour {

class FlyingCoins;
class Text;

// The coins that an endless game earns.
int EndlessReward(int score);

// An endless game is over: its score and its reward, and a revive for a video.
class Popup_GameOverClassic : public Popup {
 public:
  // Pays the reward. `resource` is the game as it ended, for a revive.
  void CallStart(int Score, int HighScore, LevelClassicModel resource);
  void OnOpen();
  void ShowConfetti();
  // Goes home.
  void OnReplay();
  void OnRevive();

  Ref<Text> txtCoin, txtHighScore, txtScore, txtReward;
  Ref<UIButton> btnReplay, btnRevive;
  Ref<FlyingCoins> coins;
  LevelClassicModel resource;

 private:
  void Start() override;

  int reward_ = 0;
};

void BuildView(Popup_GameOverClassic& popup);

}  // namespace hexpour
