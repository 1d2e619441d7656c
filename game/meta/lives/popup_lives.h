#pragma once

#include <vector>

#include "engine/world/particle_system.h"
#include "game/foundation/dialogs/popup.h"

namespace hexpour {

class Image;
class Text;
class UIHeart;

// More lives, for coins or for a video. In a level, getting any starts the level over.
class Popup_Lives : public Popup {
 public:
  void CallStart();
  void OnLive();
  void OnLiveAds();
  // Back from the shop that it sent the player to, with the lives they had then.
  void ComeBack(int livesBefore);
  void PlayFxHeart1() { vfxHeart1->Play(); }
  void PlayFxHeart2() { vfxHeart2->Play(); }

  Ref<Node> trfFull, trfRefill;
  // The coins where the home screen shows them, and where a level does.
  Ref<Text> txtCoin, txtCoinLevel, txtCD;
  // The refill's price, and the lives that it adds.
  Ref<Text> txtLiveCoin, txtAddLiveCoin;
  std::vector<Ref<Image>> imgLives;
  Ref<UIButton> btnAddLive, btnAddLiveAds;
  Ref<UIHeart> uiHeart;
  Ref<ParticleSystem> vfxHeart1, vfxHeart2;

 private:
  void Awake() override;

  void ShowLives();
  void Gain(int lives);
  void Gained();
};

void BuildView(Popup_Lives& popup);

}  // namespace hexpour
