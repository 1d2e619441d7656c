/*
 * Drives a DialogManager through opening, closing, reusing and destroying popups. Two instances of
 * one popup template stand in for different dialogs, and each gets a single button that counts a
 * payment and hides its popup. The tests read the outcome from the returned Ref, from the ordered
 * list of shown dialogs and from a counter that the close actions raise.
 */
#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/theme/card.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

using testing::ElementsAre;

// The number only makes distinct types out of the same code, so that the manager can tell the
// dialogs apart. Sample<3> is never added as a template, and opening it gives an empty Ref.
template <int kind>
struct Sample : Popup {
  Ref<UIButton> btnPay;
  int paid = 0;
};

template <int kind>
void BuildView(Sample<kind>& sample) {
  sample.btnPay = theme::Button(theme::Card(sample, {.title = "Sample"}), "btnPay", {.label = "Pay"});
  sample.btnPay->SetUpEvent([&sample] {
    ++sample.paid;
    sample.OnHide();
  });
}

using First = Sample<1>;
using Second = Sample<2>;

class DialogTest : public EngineTest {
 protected:
  DialogTest() {
    manager.GetNode().Add<Canvas>();
    manager.AddTemplates<First, Second>();
  }

  DialogManager& manager = Spawn<DialogManager>(Root());
  int closes = 0;
  const Action countClose = [&closes = closes] { ++closes; };
};

TEST_F(DialogTest, AClosedDialogIsReusedUnlessItIsKilled) {
  Ref<First> first = manager.OpenDialog<First>();
  Ref<Second> second = manager.OpenDialog<Second>();
  // Opening a dialog that is already open gives the same one back in its old place in the order,
  // and the close action passed here is the one counted below.
  EXPECT_EQ(manager.OpenDialog<First>(nullptr, countClose), first);
  EXPECT_THAT(manager.ShownDialogs(), ElementsAre(first, second));

  manager.CloseDialog<First>();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(manager.IsOpenDialog());
  EXPECT_EQ(manager.OpenDialog<First>(), first);

  first->onKill = true;
  manager.CloseDialog<First>();
  Frames();
  EXPECT_FALSE(first);
  EXPECT_TRUE(manager.OpenDialog<First>());
  EXPECT_FALSE(manager.OpenDialog<Sample<3>>());
}

TEST_F(DialogTest, ABaseClassOpensTheFirstTemplateOfItsKind) {
  const Ref<Popup> popup = manager.OpenDialog<Popup>();
  EXPECT_TRUE(dynamic_cast<First*>(popup.Get()));
}

TEST_F(DialogTest, APopupTakesPressesOnlyAtRest) {
  First& popup = *manager.OpenDialog<First>(nullptr, countClose);
  Frames();
  Click(*popup.btnPay);
  // The first click comes while the popup is still opening and is lost. Of the two later clicks
  // the first pays and starts hiding, so the second is lost too.
  EXPECT_EQ(popup.paid, 0);
  Wait(theme::kOpenTime);
  Click(*popup.btnPay);
  Click(*popup.btnPay);
  Wait(theme::kHideTime);
  EXPECT_EQ(popup.paid, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(DialogTest, TheBackKeyClosesOnlyTheFrontDialog) {
  Ref<First> first = manager.OpenDialog<First>();
  manager.OpenDialog<Second>();
  Wait(1);
  Input().FeedKey(Key::Escape, true);
  Wait(1);
  EXPECT_THAT(manager.ShownDialogs(), ElementsAre(first));
}

TEST_F(DialogTest, CloseActionsMayOpenAndCloseDialogsButNoneRunsAtTheEnd) {
  manager.OpenDialog<Second>(nullptr, countClose);
  // Closing First closes Second, which counts 1, and opens First again. That First is still open
  // at the relaunch, so its own action would make the count 2 if it ran.
  Ref<First> first = manager.OpenDialog<First>(nullptr, [&] {
    manager.CloseDialog<Second>();
    manager.OpenDialog<First>(nullptr, countClose);
  });
  manager.CloseAllDialog();
  EXPECT_THAT(manager.ShownDialogs(), ElementsAre(first));
  Relaunch();
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace hexpour
