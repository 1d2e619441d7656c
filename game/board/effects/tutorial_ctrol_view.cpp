#include "game/board/effects/emitters.h"
#include "game/board/effects/tutorial_ctrol.h"
#include "game/board/pieces/stack_look.h"
#include "game/theme/palette.h"

namespace hexpour {
namespace {

// Where the finger's tip is in the picture of the hand.
constexpr Vec2 kFingertip{0.32f, 0.92f};

// The line passes under the counts, which it would otherwise cross out; the hand goes over everything.
constexpr int kLineOrder = 3, kHandOrder = 7;

constexpr WorldStyle OverBoard(int order) {
  return {.order = order, .facesCamera = true, .depthTest = false};
}

// A triangle that points the way its line ends.
class ArrowHead : public Graphic {
 public:
  explicit ArrowHead(LineRenderer& line) : line_(line) {}

  void Paint(Painter& painter) override {
    if (line_->points.size() < 2) return;
    const Vec3 tip = GetNode().Position();
    const Vec3 back = glm::normalize(line_->points.end()[-2] - tip);
    const Painter::StripPoint triangle[] = {{tip + back * 0.85f, 0.85f, color}, {tip, 0, color}};
    painter.Strip(triangle);
  }

 private:
  Ref<LineRenderer> line_;
};

Emitter Ripples() {
  return {.sprite = "fx/ring",
          .count = 2,
          .loop = true,
          .lifetime = Vec2(1.2f),
          .size = Vec2(2.4f),
          .sizeOverLife = {{0, 0.2f}, {1, 1, Ease::OutQuad}},
          .alphaOverLife = {{0.3f, 1}, {1, 0}}};
}

}  // namespace

void BuildView(TutorialCtrol& pointer) {
  Node& node = pointer;
  pointer.timeMove = 1.1f;

  pointer.line = node.AddChild().Add<LineRenderer>();
  pointer.line->width = {{0, 0.14f}, {0.92f, 0.3f}, {1, 0}};
  pointer.line->gradient = {{0, theme::kGold.WithAlpha(0)}, {0.2f, theme::kGold}};
  pointer.line->world = OverBoard(kLineOrder);

  pointer.trfStartLine = node.AddChild();
  AddBurst(*pointer.trfStartLine, {Ripples()}).playOnEnable = true;
  auto& head = pointer.trfStartLine->Add<ArrowHead>(*pointer.line);
  head.color = theme::kGold;
  head.world = OverBoard(kLineOrder);

  Image& hand = Billboard(node, "icon/hand", Vec2(2.1f), 0);
  hand.GetNode().SetPivot(kFingertip);
  hand.world = OverBoard(kHandOrder);
  pointer.trfCusor = hand.GetNode();
}

}  // namespace hexpour
