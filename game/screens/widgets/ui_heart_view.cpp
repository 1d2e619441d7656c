/*
 * Builds the heart widget out of a stock Counter: its amount text becomes the description, its
 * icon becomes the life image, and the number of lives is a title laid over that icon.
 */
#include "game/screens/widgets/ui_heart.h"

#include "engine/scene/scene.h"

namespace hexpour {

UIHeart& UIHeart::AddTo(Node& parent, const theme::Place& place, bool plus) {
  const Construction widget(theme::Box(parent, "", {place.at, place.anchor, kSize}), "UIHeart");
  auto& heart = widget.node.Add<UIHeart>();
  heart.txtDesc = theme::Counter(heart, "txtDesc", {.size = kSize, .icon = "heart", .plus = plus});
  heart.imgLive = theme::IconOf(*heart.txtDesc).Get<Image>();
  heart.txtCountLive =
      theme::Title(*heart.imgLive, "txtCountLive",
                   {.at = {0, 4}, .size = 54, .outline = theme::ColorsOf(Face::Red).outline});
  // OnShow indexes this pair with its unlimited flag, so the plain heart must come first.
  heart.sprLiveOrInfiniti = {theme::IconSprite("heart"), theme::IconSprite("heart_infinite")};
  return heart;
}

}  // namespace hexpour
