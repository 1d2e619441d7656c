#pragma once

// The ways out of a level that was not won. Each costs a life, unless lives are unlimited or the game is
// endless.
namespace hexpour {

// Without a life to pay with, these two open the lives dialog.
void RetryLevel();
void GoHomeAfterLoss();
// Always goes ahead. A numbered level starts over next time; the endless game is kept.
void QuitLevel();

// The retry itself, once it has been paid for.
void RestartLevel();

}  // namespace hexpour
