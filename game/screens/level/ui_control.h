#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "engine/run.h"
#include "engine/scene/component.h"
#include "game/screens/level/boosters.h"

namespace hexpour {

class Animator;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
class UIButton;

// The interface of a level: the goal or the score above the board, and the boosters below it.
class UIControl : public Component {
 public:
  // A booster's button, with the badges for its stock, its price and its lock.
  struct BoosterButton {
    Ref<UIButton> btn;
    Ref<Image> imgBaseIcon, imgIcon;
    Ref<Text> txtSlot, txtCoin;
    Ref<Node> rectSlot, rectLock, rectCoin;
    Ref<ParticleSystem> vfxCollect;
    // Available, then locked.
    std::array<Sprite, 2> sprOnOffIcons;
  };

  // How far the bars rest from their edges of the screen.
  static constexpr float kBarInset = 50;
  static constexpr Vec2 kGoalBarSize{332, 108};
  static constexpr float kGoalIconX = -86.3f;
  static constexpr std::string_view kIconAtRest = "UI_HexaRequiment_Icon_idle";

  static Ref<UIControl>& Instance() { return PerRun<Ref<UIControl>>(); }

  // Coming and going: ui_control.cpp.
  void CallStart();
  void OnActive(bool on);
  // The bars slide out, and take no presses until they are shown again.
  void OnHide(Action eventDone = nullptr);
  void OnShow();
  // For a level that has just ended: closes what the player had open over it, and drops what that would do.
  void DismissDialogs();
  void ActiveWarning(bool on);
  void OnChangeCoin();
  void OnShowAnimCollectCoin(int /*Coin*/) {}
  // Where the ground shows behind the boosters at rest: the tray does not follow them off the screen.
  float GetPosZBooster() const;
  Vec3 GetPosPinTop() const { return rectPinTop->Position(); }

  void OnSetting();
  void OnShop();
  // The achievements.
  void OnAds();

  // The goal and the score: ui_control_goal.cpp.
  void SetInitRequirment();
  void ActiveProcess(bool on);
  // Opens the goal bar, and with that starts the play.
  void OnShowRequirment();
  void SetRequirmentProcess(int value);
  void OnChangeScore();
  void OnChangeHighScore();
  void OnShowHighScore(bool on);
  void ActiveHighScore(bool on);
  void ShowClaimCoinClassic();

  // The boosters: ui_control_boosters.cpp.
  void OnBooster(BoosterType type);
  void OnBoosterRemove() { OnBooster(BoosterType::Hammer); }
  void OnBoosterSwap() { OnBooster(BoosterType::Glove); }
  void OnBoosterRoll() { OnBooster(BoosterType::Refresh); }
  void OnShowBooster(BoosterType type);
  void OnShowBoosterRemove() { OnShowBooster(BoosterType::Hammer); }
  void OnShowBoosterSwap() { OnShowBooster(BoosterType::Glove); }
  void OnShowBoosterRoll() { OnShowBooster(BoosterType::Refresh); }
  void OnClaimBoosterByType(BoosterType type);

  Ref<Node> rectTop, rectBot, rectMain, rectClassic, rectWarning, rectPinTop;
  Ref<CanvasGroup> controls;
  Ref<UIButton> btnCoin, btnSetting, btnAds, btnCloseBanner;
  Ref<UIButton> btnCoinClassic, btnSettingClassic, btnAdsClassic;
  Ref<Text> txtCoin, txtCoinClassic;

  Ref<Text> txtLevel, txtProcess;
  Ref<Image> imgProcess;
  Ref<Node> rectGoal, rectProcess, rectIconProcess;
  Ref<Animator> animHexaRequirment;

  Ref<Text> txtScore, txtHighScore;
  Ref<Node> rectIconHexaClassic, rectHighScorePreview, rectCoinClaimClassic;
  Ref<Animator> animHexaRequirmentClassic, animHighScore;
  Ref<ParticleSystem> vfxCoinClaimClassic;

  // By BoosterType.
  std::array<BoosterButton, std::size(kBoosters)> boosterButtons;
  std::array<Sprite, 2> sprOnOffBaseIcons;

 private:
  void Awake() override;
  void Start() override;

  void PlaceBars(float inset);
  Tween SlideBars(float fromInset, float toInset);
  // Returns the share of the goal that it is.
  float WriteProgress(int value);
  void IntroduceBooster();
  void ChangeStock(const Booster& booster, int change);
  BoosterButton& ButtonOf(BoosterType type) { return boosterButtons[static_cast<int>(type)]; }
};

void BuildView(UIControl& ui);

}  // namespace hexpour
