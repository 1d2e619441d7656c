/*
 * Checks that delayed calls, tweens, routines, animators and ambient motion happen at the right
 * time and in the right order. Tests hang work on owner or its node, move the clock with Wait() or
 * one long run->Frame(), and compare the letters gathered in notes with an expected string; "!"
 * and "never" mark calls that must not come. Game time is held back by the scale, by stalls and by
 * a cover, while RealSeconds run on through all three.
 */
#include "engine/device/input.h"
#include "engine/time/ambient.h"
#include "engine/time/animator.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

class TimeTest : public EngineTest {
 protected:
  Action Note(const char* text) {
    return [this, text] { notes += text; };
  }

  Routine Inner() {
    notes += "i";
    co_await Seconds(1);
    notes += "j";
  }

  Routine Outer() {
    notes += "a";
    co_await Inner();
    co_await Until([this] { return open; });
    notes += "b";
    // Switching the node off does not cut the routine short on the spot: it runs on to its next
    // co_await, so "c" is noted, and is not resumed after that.
    owner.SetActive(false);
    notes += "c";
    co_await NextFrame();
    notes += "never";
  }

  Component& owner = Root().AddChild().Add<Component>();
  Node& node = owner;
  std::string notes;
  bool open = false;
};

TEST_F(TimeTest, WhatIsDueInOneFrameRunsByDueTimeThenByScheduling) {
  owner.After(0.2, Note("c"));
  // The float 0.2f and the double 0.2 are not the same number, yet they must count as one due time
  // for "d" to land between "c" and "e".
  owner.Animate().Scale(2, 0.2f).OnComplete(Note("d"));
  owner.After(0.2, Note("e"));
  owner.After(0.1, [&] {
    notes += "a";
    // A call scheduled from a callback waits for the next frame even with a delay of 0, so "f" is
    // missing from the first check.
    owner.After(0, Note("f"));
  });
  owner.After(RealSeconds(0.15), Note("b"));
  run->Frame(0.3);
  EXPECT_EQ(notes, "abcde");
  Frames();
  EXPECT_EQ(notes, "abcdef");
}

TEST_F(TimeTest, ACallbackMayCancelOrDestroyWhatIsDueInTheSameFrame) {
  Component& other = Root().AddChild().Add<Component>();
  // Scheduled first, so it runs before the other three, which are all due at 0.1 too. It cancels
  // itself before its last line, so the closure has to survive its own cancelling.
  owner.InvokeRepeating("tick", 0.1, 0.1f, [&] {
    owner.CancelInvoke("tick");
    owner.CancelInvoke("later");
    KillTweens(node);
    Destroy(other);
    notes += "t";
  });
  owner.Invoke("later", 0.1, Note("!"));
  owner.Animate().Scale(2, 0.1f).OnComplete(Note("!"));
  other.After(0.1, Note("!"));
  Wait(1);
  EXPECT_EQ(notes, "t");
}

TEST_F(TimeTest, ARoutineRunsAtOnceAndStopsWithItsNodeWhileCallsAndTweensGoOn) {
  owner.StartRoutine(Outer());
  owner.After(3, Note("d"));
  owner.Animate().LocalX(4, 4).OnComplete(Note("e"));
  EXPECT_EQ(notes, "ai");
  Wait(2);
  EXPECT_EQ(notes, "aij");
  // Half way through, easing out gives 1 - 0.5 * 0.5 = 0.75 of the distance 4, which is 3.
  EXPECT_NEAR(node.LocalPosition().x, 3, 1e-3) << "eases out quadratically";
  open = true;
  Frames();
  // Activating the node again does not revive the stopped routine. The call at 3 seconds and the
  // tween's end at 4 still arrive, though the node is inactive by then.
  owner.SetActive(true);
  Frames();
  owner.SetActive(false);
  Wait(2);
  EXPECT_EQ(notes, "aijbcde");
}

TEST_F(TimeTest, GameTimeFollowsTheScaleAndShrugsOffStalls) {
  owner.InvokeRepeating("clock", 1, 1, Note("g"));
  owner.After(RealSeconds(30), Note("r"));
  Wait(3);
  Time().SetScale(0);
  Wait(5);
  Time().SetScale(1);
  // A frame of 60 seconds moves game time by no more than a third of a second, so the repeat due
  // at 4 does not come, while the real clock passes 30 and "r" does.
  run->Frame(60);
  EXPECT_EQ(notes, "gggr");
  EXPECT_NEAR(Time().Now(), 3 + 1.0 / 3, 1e-6);
}

TEST_F(TimeTest, BeneathACoverNothingRunsUntilItLifts) {
  Component& cover = Root().AddChild().Add<Component>();
  owner.After(0.5, Note("g"));
  owner.After(RealSeconds(0.5), Note("r"));
  cover.After(RealSeconds(2), [&] { Destroy(cover); });
  TheScene().SetCover(&cover.GetNode());
  Wait(2);
  EXPECT_EQ(notes, "");
  // The real delay ran out beneath the cover and its call was held back, not lost. The game delay
  // has not begun to run down and still needs its full 0.5.
  Frames();
  EXPECT_EQ(notes, "r");
  Wait(0.5);
  EXPECT_EQ(notes, "rg");
}

TEST_F(TimeTest, AnAnimatorFollowsTriggersAndStartsOverWhenActivated) {
  auto& animator = node.Add<Animator>();
  animator.AddClip("open", 1).Scale(node, {{0, 0}, {1, 1}}).Event(0.5f, Note("o")).Then("idle");
  animator.AddClip("idle", 1).Loop().On("OnHide", "hide");
  // Both events are due at the same moment; the first hides the node, which must keep the second
  // from running.
  animator.AddClip("hide", 0.5f).Event(0.5f, [&] { node.SetActive(false); }).Event(0.5f, Note("!"));
  Wait(0.5);
  EXPECT_NEAR(node.LocalScale().x, 0.5f, 1e-3);
  animator.SetTrigger("OnHide");
  // "open" has no use for the trigger, so it is kept until "idle" takes it, as soon as "open"
  // ends.
  EXPECT_EQ(animator.CurrentClip(), "open");
  Wait(0.5);
  EXPECT_EQ(animator.CurrentClip(), "hide");
  Wait(0.5);

  ASSERT_FALSE(node.ActiveSelf());
  node.SetActive(true);
  // Activation puts the first clip's opening pose in place at once, before a frame has run. The
  // spent trigger does not come back either, so the animator settles in "idle".
  EXPECT_EQ(node.LocalScale().x, 0);
  Wait(3);
  EXPECT_EQ(animator.CurrentClip(), "idle");
  EXPECT_EQ(notes, "oo");
}

TEST_F(TimeTest, AStallSkipsNoShortClip) {
  auto& animator = node.Add<Animator>();
  animator.AddClip("open", 0.1f).Then("hide");
  animator.AddClip("hide", 0.1f).Event(0.1f, Note("h"));
  // Both clips fit into this one frame, and the event at the end of the second must still be
  // raised, once.
  run->Frame(0.3);
  Wait(1);
  EXPECT_EQ(notes, "h");
}

TEST_F(TimeTest, AmbientMotionSlowsToAStopWhenLeftAloneAndGoesOnAtOnceWithAnyInput) {
  Node& other = Root().AddChild();
  node.Add<Animator>().AddClip("sway", 2).Turn(node, {{0, 0}, {1, 90}, {2, 0}}).Loop().Ambient();
  other.Add<Animator>().AddClip("hint", 2).Turn(other, {{0, 0}, {1, 90}, {2, 0}}).Loop();
  // Takes 0.1 seconds itself, which the waits around the rest threshold have to leave room for.
  const auto turns = [this](const Node& turning) {
    const float before = turning.LocalEulerAngles().z;
    Wait(0.1);
    return turning.LocalEulerAngles().z != before;
  };

  Wait(AmbientClock::kRestAfter - 0.2);
  EXPECT_TRUE(turns(node)) << "the player has not been gone long";
  Wait(AmbientClock::kSlowing + 0.2);
  EXPECT_FALSE(turns(node)) << "at rest";
  EXPECT_TRUE(turns(other)) << "what is not ambient goes on";

  // Presses are paired with releases, since a pointer left down would keep the motion going, as
  // the end of the test shows.
  const std::pair<const char*, std::function<void()>> stirs[] = {
      {"a move",
       [] {
         Input().FeedPointerMove({3, 4});
       }},
      {"a tap",
       [] {
         Input().FeedPointerDown({3, 4}), Input().FeedPointerUp({3, 4});
       }},
      {"a key", [] { Input().FeedKey(Key::Space, true), Input().FeedKey(Key::Space, false); }},
      {"the wheel", [] { Input().FeedWheel(1); }},
      {"the focus", [&] { run->SetFocus(false), run->SetFocus(true); }},
  };
  for (const auto& [stir, make] : stirs) {
    Wait(AmbientClock::kRestAfter + AmbientClock::kSlowing);
    ASSERT_TRUE(AmbientTime().AtRest()) << stir;
    make();
    Frames();
    EXPECT_EQ(AmbientTime().Pace(), 1) << stir;
    EXPECT_TRUE(turns(node)) << stir;
  }

  PointerDown({3, 4});
  Wait(AmbientClock::kRestAfter + AmbientClock::kSlowing);
  EXPECT_TRUE(turns(node)) << "a finger held on the screen";
  PointerUp();
}

}  // namespace
}  // namespace hexpour
