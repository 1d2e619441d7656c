#pragma once

// What play on the board tells analytics, about the level that the player has reached.
namespace hexpour::board_events {

void LevelStarted();
void LevelEnded(bool won);

}  // namespace hexpour::board_events
