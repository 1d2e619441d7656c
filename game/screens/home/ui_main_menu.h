#pragma once

#include <vector>

#include "engine/run.h"
#include "engine/time/animator.h"
#include "engine/world/particle_system.h"
#include "game/screens/widgets/ui_heart.h"

namespace hexpour {

class HomeStage;

// The levels before it follow one another without a visit home.
inline constexpr int kFirstLevelAtHome = 4;
// The level numbers from which the home screen shows each feature.
inline constexpr int kArchirmentLevel = 5;
inline constexpr int kSpinLevel = 6;
inline constexpr int kClassicLevel = 10;
inline constexpr int kWinStreakLevel = 15;
inline constexpr int kBattlePassLevel = 20;

// The home screen: the way into the next level, and the door to every feature.
class UIMainMenu : public Component {
 public:
  using Handler = void (UIMainMenu::*)();

  static Ref<UIMainMenu>& Instance() { return PerRun<Ref<UIMainMenu>>(); }

  // Showing it and leaving it: ui_main_menu.cpp.
  void CallStart();
  void OnHide() { SetActive(false); }
  void OnPlay();
  void OnClassic();
  void OnNoticePiggy();
  void OnNoticeSpin();
  void OnNoticeDaily();
  void OnNoticeArchirment();
  void OnVFXChangeProfile() { vfxProfile->Play(); }
  void ActiveBtnClassic() { btnClassicMode->SetActive(true); }
  void ActiveBtnWinStreak() { btnWinStreak->SetActive(true); }
  void ActiveBtnBattlePass() { btnBattlePass->SetActive(true); }

  // What it opens: ui_main_menu_features.cpp.
  void OnSetting();
  void OnCoin();
  void OnLive();
  void OnPiggy();
  void OnProfile();
  void OnRemoveAds();
  void OnDaily();
  void OnSpin();
  void OnArchirment();
  void OnWinStreak();
  void OnBattlePass();
  void OnPreBuilding() {}
  void OnNextBuilding() {}
  // Opens one at most, drawn from these and from the wheel and the achievements, if they are due.
  void OpenOneDue(std::vector<Handler> due);

  // How it greets a player who has just won: ui_main_menu_events.cpp.
  void ShowEventAfterWin(int completedLevel);
  void ShowAnimGoHome();
  void ShowEventNextLevel();
  void ShowEventLevel4();
  void ShowEventLevel5();
  void ShowEventWinStreak();
  void ShowEventBattlePass();

  Ref<UIButton> btnSetting, btnLive, btnCoin, btnDaily, btnSpin, btnPiggy, btnRemoveAds, btnWinStreak,
      btnBattlePass, btnClassicMode, btnProfile, btnPreBuilding, btnNextBuilding, btnPlay, btnArchirment;
  Ref<Text> txtCoin, txtLevel, txtProcessPiggy, txtProcessSpin, txtCDArchirment, txtName, txtValueWinStreak,
      txtValueBattlePass;
  Ref<Image> imgProcessPiggy, imgProcessSpin, imgAvatar, imgValueWinStreak, imgValueBattlePass;
  Ref<Node> trfNotiSpin, trfNotiDaily, trfNoticeArchirment;
  Ref<UIHeart> uiHeart;
  // The level path, from the last level completed on.
  std::vector<Ref<Text>> txtLevelSelects;
  Ref<Animator> animLevelUp;
  Ref<Node> trfIntroWinStreak, trfIntroBattlePass;
  // Swallows every press while it is shown.
  Ref<Node> trfPending;
  Ref<ParticleSystem> vfxProfile;
  Ref<HomeStage> stage;
  // The first visit of the run is over.
  bool IsNoAds24h = false;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowGatedButtons();
  void ShowLevelPath();
  void OnFirstVisit();
  void OpenDueFeature();
  Routine OfferNoAds();
  Routine Introduce(Ref<UIButton> button, Ref<Node> intro, Handler open);
};

void BuildView(UIMainMenu& menu);

}  // namespace hexpour
