/*
 * Plays a reward's coins in one coroutine: they spill from the icon, rest, then leave one by one
 * for the particle system's node. AddTo builds the coins hidden, and Play, Stop and Fly share that
 * pool, so a run reuses nodes instead of making new ones. Play goes through Stop first, which
 * drops pending work and hides what an earlier run left showing.
 */
#include "game/screens/widgets/flying_coins.h"

#include "game/foundation/module.h"
#include "game/foundation/sound_manager.h"
#include "game/theme/widgets.h"

namespace hexpour {
namespace {

constexpr float kCoinSize = 84;
constexpr float kSpillStep = 0.02f, kSpillTime = 0.3f;
constexpr float kRestTime = 0.5f;
constexpr float kFlightStep = 0.1f, kFlightTime = 0.5f;

}  // namespace

FlyingCoins& FlyingCoins::AddTo(Node& parent, Node& start, ParticleSystem& target, int count) {
  auto& coins = theme::Box(parent, "").Add<FlyingCoins>();
  coins.trfIconCoin = start;
  coins.vfxCoin = target;
  for (int i = 0; i < count; ++i) {
    Node& coin = theme::Icon(coins, "coin", {.size = kCoinSize});
    coin.SetActive(false);
    coins.trfCoins.push_back(coin);
  }
  return coins;
}

void FlyingCoins::Play() {
  Stop();
  if (IsLive()) StartRoutine(Fly());
}

void FlyingCoins::Stop() {
  CancelPending();
  for (Node* coin : trfCoins) coin->SetActive(false);
}

Routine FlyingCoins::Fly() {
  for (Node* coin : trfCoins) {
    coin->SetPosition(trfIconCoin->Position());
    coin->SetActive(true);
    const Vec2 spill{Module::EasyRandom(-200, 200), Module::EasyRandom(-200, -100)};
    Animate(*coin).Anchored(coin->AnchoredPosition() + spill, kSpillTime).SetEase(Ease::OutCirc);
    co_await Seconds(kSpillStep);
  }
  // Counted from the end of the spill: the first flight begins after 0.5 s and lasts 0.5 s, so the
  // effect plays at 1 s, as the first coin lands.
  After(kRestTime + kFlightTime, [this] { vfxCoin->Play(); });
  co_await Seconds(kRestTime);
  for (Node* coin : trfCoins) {
    // In local terms, since the canvas moves in the world with its camera.
    const Vec3 target = GetNode().WorldToLocal(vfxCoin->GetNode().Position());
    Animate(*coin).LocalMove(target, kFlightTime).SetEase(Ease::InQuad).OnComplete([coin] {
      SoundManager::Instance()->PlayFx(Fx::CoinArrives);
      coin->SetActive(false);
    });
    co_await Seconds(kFlightStep);
  }
}

}  // namespace hexpour
