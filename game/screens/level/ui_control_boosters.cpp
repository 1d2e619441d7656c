// The booster buttons: their badges, and paying for a use from stock, with coins or with a video.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/particle_system.h"
#include "game/board/level_control.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/player_events.h"
#include "game/foundation/rewarded_video.h"
#include "game/screens/level/booster_dialogs.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {
namespace {

// Runs once per booster used, from Use's `done`. It adds to the general booster achievement and to
// the booster's own counter, then raises the level's tally by one.
void CountUse(BoosterType type) {
  CountArchirment(TypeArchirment::UseBooster);
  CountArchirment(BoosterOf(type).counter);
  LevelControl& level = *LevelControl::Instance();
  level.SetCountUseBoosterOneLevel(level.CountUseBoosterOneLevel() + 1);
  QvnTavirTracking::LogEventUseBoosterUa();
  QvnTavirTracking::LogEventUseBooster("", LevelText(), "", NameOf(type));
}

// `pay` runs when the booster acts, and never for one that the player puts away.
void Use(const Booster& booster, Action pay) {
  // Payment comes first, then the count. An empty `pay` is skipped, so a use paid for by a video
  // is still counted.
  const Action done = [type = booster.type, pay = std::move(pay)] {
    if (pay) pay();
    CountUse(type);
  };
  // An aimed booster hands `done` to its dialog, so nothing is paid or counted here. One without
  // an aim deals its hexas and settles at once.
  if (booster.IsAimed()) return OpenDialog<Popup_UseBooster>().CallStart(booster.type, done);
  LevelControl::Instance()->SetHexaGetBlocks();
  done();
}

}  // namespace

void UIControl::OnBooster(BoosterType type) {
  const Booster& booster = BoosterOf(type);
  const DataConfig& player = GameConfig::Data();
  if (booster.IsLocked(player)) return;

  // Stock goes before coins, and coins before a video. This only tests what the player can afford;
  // the charge sits in the action given to Use.
  if (player.*booster.stock > 0) {
    Use(booster, [this, &booster] { ChangeStock(booster, -1); });
  } else if (Module::DrCoin() >= booster.price) {
    Use(booster, [&booster] { Module::AddCoins(-booster.price); });
  } else if (booster.IsAimed()) {
    OpenDialog<Popup_WatchAdsBooster>().CallStart(type);
  } else {
    // The video was the payment, so the booster runs with no `pay`.
    PlayRewardedVideo(*this, BoosterVideo("UIControl", type), [&booster] { Use(booster, nullptr); });
  }
}

void UIControl::OnShowBooster(BoosterType type) {
  const Booster& booster = BoosterOf(type);
  const bool locked = booster.IsLocked(GameConfig::Data());
  const int stock = GameConfig::Data().*booster.stock;

  BoosterButton& button = ButtonOf(type);
  // `locked` serves as the index, 0 or 1, so both sprite pairs must keep the available one first.
  button.imgBaseIcon->sprite = sprOnOffBaseIcons[locked];
  button.imgIcon->sprite = button.sprOnOffIcons[locked];
  button.rectLock->SetActive(locked);
  // Exactly one of the three badges shows: the lock, the stock, or the price once the stock is 0.
  button.rectSlot->SetActive(!locked && stock > 0);
  button.rectCoin->SetActive(!locked && stock <= 0);
  button.txtSlot->SetNumber(stock);
  button.txtCoin->SetNumber(booster.price);
}

void UIControl::OnClaimBoosterByType(BoosterType type) {
  ButtonOf(type).vfxCollect->Play();
  ChangeStock(BoosterOf(type), 1);
}

void UIControl::ChangeStock(const Booster& booster, int change) {
  int& stock = GameConfig::Data().*booster.stock;
  stock = SaturatingAdd(stock, change);
  OnShowBooster(booster.type);
}

void UIControl::IntroduceBooster() {
  DataConfig& player = GameConfig::Data();
  for (const Booster& booster : kBoosters) {
    // At most one booster is introduced per call. The flag is set before the dialog opens, so
    // replaying the level does not bring it up again.
    if (player.*booster.unlockLevel != player.LevelNumber() || player.*booster.introduced) continue;
    player.*booster.introduced = true;
    return OpenDialog<Popup_UnlockBooster>().CallStart(booster.type);
  }
}

}  // namespace hexpour
