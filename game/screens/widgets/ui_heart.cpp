/*
 * Redraws the heart counter at every countdown event and whenever OnShow is called. Unlimited time
 * wins over the count: while it runs, the number is blank and the description holds its time left.
 */
#include "game/screens/widgets/ui_heart.h"

#include "game/board/game_control.h"
#include "game/foundation/data_config.h"
#include "game/foundation/module.h"

namespace hexpour {

void UIHeart::Awake() {
  GameControl::Instance()->eventCountDown.Subscribe(*this, [this] { OnShow(); });
}

void UIHeart::OnShow() {
  const GameControl& clock = *GameControl::Instance();
  const bool unlimited = clock.CountDownInfinity > 0;
  // The flag is the index: false picks entry 0, the plain heart, and true entry 1.
  imgLive->sprite = sprLiveOrInfiniti[unlimited];
  if (unlimited) {
    txtCountLive->SetText("");
    txtDesc->SetText(Module::SecondCustomToTime(clock.CountDownInfinity));
  } else {
    txtCountLive->SetNumber(Module::DrLive());
    txtDesc->SetText(Module::DrLive() >= kMaxLives ? "FULL"
                                                   : Module::SecondCustomToTime(clock.CountDownLive));
  }
}

}  // namespace hexpour
