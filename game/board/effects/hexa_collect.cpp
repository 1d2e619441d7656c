/*
 * Flies a coloured tile from one point to another along a separate curve for each axis. CallStart
 * resets the flight, and the updates advance it until its time is up. The mesh, trail, curves and
 * gradients must be in place before the first call.
 */
#include "game/board/effects/hexa_collect.h"

#include "game/board/game_control.h"
#include "game/foundation/module.h"
#include "game/foundation/sound_manager.h"

namespace hexpour {

void HexaCollect::CallStart(Vec3 start, Vec3 end, HexaColor mat, Action done) {
  SoundManager::Instance()->PlayFx(Fx::Flyer);
  mesh->material = GameControl::Instance()->GetMaterialByHexaColor(mat);
  trail->gradient = gradients[static_cast<size_t>(mat)];
  startPoint = start;
  endPoint = end;
  eventDone = std::move(done);
  currentTime = 0;
  GetNode().SetPosition(startPoint);
  // Cleared after the jump to the start, or the trail would streak across from the last flight's
  // end.
  trail->Clear();
  isRight = Module::EasyRandom(0, 2) == 0;
}

void HexaCollect::IEMove() {
  if (currentTime >= timeMove) {
    // It is free before the callback runs, which may clear the board or send another flyer.
    SetActive(false);
    if (const Action done = std::exchange(eventDone, nullptr)) done();
    return;
  }
  currentTime += Time().Delta();
  const float t = currentTime / timeMove;
  const Vec3 along{(isRight ? curveX : curveX2).Evaluate(t), curveY.Evaluate(t), curveZ.Evaluate(t)};
  // The product is taken axis by axis, so a curve value above 1 overshoots the goal on that axis
  // alone.
  GetNode().SetPosition(startPoint + (endPoint - startPoint) * along);
}

}  // namespace hexpour
