#pragma once

#include "engine/world/particle_system.h"
#include "game/theme/widgets.h"

// Stock effects, in canvas pixels. In the world, scale their node down.
namespace hexpour::theme {

// Each waits for Play.
// A flash, a ring and sparks, for something gained.
ParticleSystem& Burst(Node& parent, std::string name, Vec2 at, float radius = 160, Color color = kGold);
// A pop of paper in the tiles' colours.
ParticleSystem& Confetti(Node& parent, std::string name, Vec2 at, float radius = 500);

// Stars that twinkle within a box whenever it is shown.
ParticleSystem& Sparkles(Node& parent, std::string name, const Place& place);

// A slowly turning sunburst, for behind a prize.
Node& Rays(Node& parent, Vec2 at, float size, Color color = kGold);

// Endless motions that draw the eye. They drive the node's scale or turn, so give a button's to a node inside
// it. Like the rays and the sparkles, they come to rest when the player leaves the screen alone.
void Pulse(Node& node, float amount = 0.06f, float period = 1.2f);
void Sway(Node& node, float degrees = 5, float period = 2.4f);
// A band of light crosses the image as it is shown, and again every few seconds.
void Shine(Image& image);

}  // namespace hexpour::theme
