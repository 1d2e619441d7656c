/*
 * Makes the flat pictures, camera-facing icons, numerals and shadows that go with the stacks.
 * Numerals have draw order 2 and billboards 1, so a number comes out over its icon. A shadow is a
 * decal that starts transparent; its StackShadow component then places it and sets its opacity in
 * each LateUpdate.
 */
#include "game/board/pieces/stack_look.h"

#include "game/board/pieces/hexa_ctrol.h"
#include "game/foundation/widgets/scene_marks.h"
#include "game/theme/palette.h"

namespace hexpour {
namespace {

// Lies away from the light, and falls further behind as its stack is lifted.
class StackShadow : public Component {
 public:
  StackShadow(Image& image, Vec3 foot) : image_(image), foot_(foot) {}

 private:
  static constexpr float kAlpha = 0.42f;
  static constexpr float kFadeSeconds = 0.1f;
  static constexpr Vec3 kCast{0.06f, 0, -0.07f};

  // Starts from nothing, so that the shadow fades in anew each time it is enabled.
  void OnEnable() override { image_->color.a = 0; }

  void LateUpdate() override {
    const Node& holder = GetNode();
    // Having children is not enough, since the shadow's own node is one of them; a child must
    // carry a HexaCtrol.
    const bool stacked = std::ranges::any_of(
        holder.Children(), [](const auto& child) { return child->template Get<HexaCtrol>() != nullptr; });
    float& alpha = image_->color.a;
    // At 60 frames a second each frame adds 0.07, so full strength takes six. An emptied holder
    // loses its shadow at once.
    alpha = stacked ? std::min(kAlpha, alpha + kAlpha * Time().Delta() / kFadeSeconds) : 0;
    if (!stacked) return;
    const Vec3 foot = TransformPoint(holder.LocalToWorld(), foot_);
    // Set in world space, so the shadow keeps its direction while the holder turns. A holder at
    // height 2 triples the offset; one below 0 keeps the plain offset.
    image_->GetNode().SetPosition(foot + kCast * (1 + std::max(holder.Position().y, 0.0f)));
  }

  Ref<Image> image_;
  Vec3 foot_;
};

}  // namespace

Image& Decal(Node& parent, Sprite sprite, Vec3 at, Vec2 size, Color color) {
  Node& node = parent.AddChild();
  node.SetLocalPosition(at);
  node.SetLocalEulerAngles({90, 0, 0});
  node.SetSizeDelta(size);
  auto& image = node.Add<Image>(std::move(sprite));
  image.color = color;
  return image;
}

Image& Billboard(Node& parent, Sprite sprite, Vec2 size, float lift) {
  Node& node = parent.AddChild();
  node.SetSizeDelta(size);
  auto& image = node.Add<Image>(std::move(sprite));
  image.world = {.order = 1, .facesCamera = true, .lift = lift};
  return image;
}

Text& Numeral(Node& parent, std::string name, float size, float lift) {
  auto& text = parent.AddChild(std::move(name)).Add<Text>();
  text.style = {.size = size, .outline = 0.09f, .drop = 0.05f, .outlineColor = theme::kInk};
  text.world = {.order = 2, .facesCamera = true, .lift = lift};
  return text;
}

Text& CountLabel(Node& parent, float scale) {
  // Dividing by `scale` cancels the node's scale: at 0.8 the text is set at 1.15 and drawn at
  // 0.92.
  Text& label = Numeral(parent, "txtCount", 0.92f / scale, 0.65f);
  label.GetNode().SetLocalScale(scale);
  label.GetNode().Add<UITextLayer>();  // a flyer's trail passes behind the count
  label.SetActive(false);
  return label;
}

void AddStackShadow(Node& holder, Vec3 foot) {
  Image& image = Decal(holder, "fx/shadow", foot, Vec2(2.8f), theme::kNavy.WithAlpha(0));
  image.world.lift = 0.03f;
  holder.Add<StackShadow>(image, foot);
}

}  // namespace hexpour
