/*
 * Drives the engine through small scenes and checks callback order, destruction, signals,
 * parenting, ray and box queries, and stored preferences. Probes hung on nodes append "name.step"
 * to one shared list, which a test empties with Taken() between stages, so each expectation covers
 * just what happened since the last. Steps that wait for a frame, such as start, update or the end
 * of a destroyed node, need Frames() to run before they are checked. The preference tests plant
 * text in the fake file store between Relaunch() and the first Prefs() call of that run.
 */
#include "engine/device/preferences.h"
#include "engine/draw/mesh.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

// Notes each of its callbacks, and lets a test act from inside one.
class Probe : public Component {
 public:
  // Keeps a reference, so the list must outlive the probe, up to and including its destroy note.
  explicit Probe(std::vector<std::string>& notes) : notes_(notes) {}

  // Keyed by the step names passed to Note() below; a step without an action is noted and nothing
  // more.
  std::map<std::string, Action> on;

 private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& step) {
    // The note goes in before the action runs, so whatever the action sets off is listed after its
    // cause.
    notes_.push_back(GetNode().Name() + "." + step);
    if (on[step]) on[step]();
  }

  std::vector<std::string>& notes_;
};

// A base of its own so that SceneTest can list it before EngineTest: bases are built in that order
// and destroyed in reverse, so the list is still there if a probe writes to it while EngineTest is
// torn down.
struct Notes {
  std::vector<std::string> notes;
};

class SceneTest : protected Notes, public EngineTest {
 protected:
  Probe& Add(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>(notes); }
  std::vector<std::string> Taken() { return std::exchange(notes, {}); }
};

TEST_F(SceneTest, AComponentWakesWhenFirstActiveAndStartsOnceBeforeItsFirstUpdate) {
  Node& holder = Root().AddChild();
  holder.SetActive(false);
  Ref<Probe> probe = Add(holder, "a");
  Frames();
  EXPECT_THAT(Taken(), IsEmpty());

  holder.SetActive(true);
  EXPECT_THAT(Taken(), ElementsAre("a.awake", "a.enable"));
  Frames();
  // Off and on between two frames: disable and enable are noted at once, but start does not come a
  // second time.
  holder.SetActive(false);
  holder.SetActive(true);
  Frames();
  EXPECT_THAT(Taken(), ElementsAre("a.start", "a.update", "a.disable", "a.enable", "a.update"));

  Destroy(holder);
  // Destroy() leaves the component alive until the next frame carries it out, so the reference
  // still holds here.
  EXPECT_TRUE(probe);
  Frames();
  EXPECT_THAT(Taken(), ElementsAre("a.disable", "a.destroy"));
  EXPECT_THROW(probe->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, ATemplateWakesOnlyWhenWholeAndMayHideItselfAsItWakes) {
  Probe& outer = Instantiate(Root(), "outer", [&](Node& node) -> Probe& {
    Probe& probe = node.Add<Probe>(notes);
    Add(node, "inner");
    // Set after both probes were added, yet still in time, because waking waits until the builder
    // has returned.
    probe.on["awake"] = [&node] { node.SetActive(false); };
    return probe;
  });
  // Outer hides itself inside its own awake, so its enable is held back and inner does not wake.
  // Activation below then enables outer without a second awake.
  EXPECT_THAT(Taken(), ElementsAre("outer.awake"));
  outer.SetActive(true);
  EXPECT_THAT(Taken(), ElementsAre("outer.enable", "inner.awake", "inner.enable"));
}

TEST_F(SceneTest, CallbacksMayDestroyThemselvesAndOthers) {
  Probe &a = Add(Root(), "a"), &b = Add(Root(), "b"), &c = Add(Root(), "c");
  Frames();
  Taken();
  // b is destroyed before its turn, so there is no b.update, and destroying it twice still gives
  // one disable and one destroy.
  a.on["update"] = [&] {
    Destroy(a);
    Destroy(b);
    Destroy(b);
  };
  b.on["destroy"] = [&] { Destroy(c); };
  // Two frames run but c updates once: b's destroy callback removes c before its second turn.
  Frames(2);
  EXPECT_THAT(Taken(), ElementsAre("a.update", "c.update", "a.disable", "a.destroy", "b.disable", "b.destroy",
                                   "c.disable", "c.destroy"));
  EXPECT_THAT(Root().Children(), IsEmpty());
}

TEST_F(SceneTest, HandlersMaySubscribeAndUnsubscribeDuringARaise) {
  Signal<> signal;
  Object first, second, late;
  auto mortal = std::make_unique<Object>();
  std::string heard;
  signal.Subscribe(first, [&] {
    signal.Unsubscribe(first);
    signal.Unsubscribe(second);
    signal.Subscribe(late, [&] { heard += "L"; });
    heard += "1";
  });
  signal.Subscribe(second, [&] { heard += "2"; });
  signal.Subscribe(*mortal, [&] {
    heard += "M";
    mortal.reset();
  });
  // The first raise gives "1M": second was unsubscribed before its turn, and late, added during
  // the raise, has to wait. The second gives "L", since first is unsubscribed and mortal is gone.
  signal.Raise();
  signal.Raise();
  EXPECT_EQ(heard, "1ML");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Node& turned = Root().AddChild();
  turned.SetPosition({1, 0, 0});
  turned.SetEulerAngles({0, 90, 0});
  turned.SetLocalScale(2);
  Node &kept = Root().AddChild(), &carried = Root().AddChild();
  kept.SetPosition({3, 0, 0});
  carried.SetPosition({0, 0, 1});
  // The offset of 2 along x, halved by the scale and turned back by 90 degrees, becomes (0, 0, 1).
  kept.SetParent(turned);
  // The local (0, 0, 1) is doubled and turned onto x, then added to the parent's 1, which gives x
  // = 3.
  carried.SetParent(turned, /*keepWorldPose=*/false);

  EXPECT_THAT(kept.LocalPosition(), IsNear(Vec3(0, 0, 1)));
  EXPECT_THAT(kept.LocalEulerAngles(), IsNear(Vec3(0, 270, 0)));
  EXPECT_THAT(kept.WorldScale(), IsNear(Vec3(1)));
  EXPECT_THAT(carried.Position(), IsNear(Vec3(3, 0, 0)));
  EXPECT_THAT(EulerAngles(Euler({20, 250, 130})), IsNear(Vec3(20, 250, 130)));
}

TEST_F(SceneTest, RaysAndBoxesMeetTheRealShapeOnTheirLayer) {
  auto& camera = Root().AddChild().Add<Camera>();
  camera.GetNode().SetPosition({0, 16, -12});
  camera.GetNode().LookAt(Vec3(0));
  Node& hexagon = Root().AddChild();
  hexagon.SetPosition({2, 0, 0});
  hexagon.Add<Collider>(6, RegularPolygon(6, 1), -0.01f, 0.0f);
  const auto hits = [&](Vec3 point, int mask) {
    // Projects the point to a pixel and casts back through it, so the ray passes through the point
    // itself.
    return Raycast(camera.ScreenPointToRay(camera.WorldToScreenPoint(point)), 100, mask).has_value();
  };
  // Mask 64 is bit 6, the collider's layer; 128 is bit 7 and must miss.
  EXPECT_TRUE(hits({2.9f, 0, 0}, 64));
  EXPECT_FALSE(hits({2.9f, 0, 0}, 128));
  EXPECT_FALSE(hits({2.9f, 0, 0.8f}, 64)) << "within the bounding box, outside the hexagon";

  const Ray fromTheRight{{12, 0, 0}, -kRight};
  // The hexagon has a corner on the x axis, one unit from its centre at 2. Turned by 30 degrees it
  // shows a flat side instead, at 2 + cos 30° = 2.866.
  EXPECT_NEAR(BoxCast(fromTheRight, {1, 1, 15}, 13, 64)->point.x, 3, 1e-3);
  hexagon.SetEulerAngles({0, 30, 0});
  EXPECT_NEAR(BoxCast(fromTheRight, {1, 1, 15}, 13, 64)->point.x, 2.866f, 1e-3);
  // A reach of 8 takes the box's centre from 12 only to 4, too far off to touch the hexagon.
  EXPECT_FALSE(BoxCast(fromTheRight, {1, 1, 15}, 8, 64));
}

TEST_F(SceneTest, PreferencesAndNothingElseOutliveARun) {
  PerRun<int>() = 1;
  Prefs().SetFloat("whole", 2);
  Prefs().SetString("name", "Zoë");
  Relaunch();
  EXPECT_EQ(PerRun<int>(), 0);
  EXPECT_EQ(Prefs().GetFloat("whole"), 2);
  EXPECT_EQ(Prefs().GetString("name"), "Zoë");

  Relaunch();
  files.contents["preferences.json"] = "{broken";
  Prefs().SetInt("fresh", 1);
  // Losing focus writes the preferences out, so the file can be checked without ending the run.
  run->SetFocus(false);
  EXPECT_EQ(files.contents["preferences.json.bad"], "{broken");
  EXPECT_EQ(files.contents["preferences.json"], R"({"fresh":1})");
}

TEST_F(SceneTest, PreferencesLoseOnlyWhatIsDamagedAndNeverWhatCannotBeRead) {
  for (const char* damaged : {"[1]", "{broken"}) {
    Relaunch();
    files.contents["preferences.json"] = damaged;
    EXPECT_FALSE(Prefs().HasKey("kept"));
  }
  // The newest damaged text takes the plain .bad name and the older one moves on to .bad.1. "[1]"
  // parses, but is no object of keys.
  EXPECT_EQ(files.contents["preferences.json.bad"], "{broken");
  EXPECT_EQ(files.contents["preferences.json.bad.1"], "[1]");

  Relaunch();
  // Entries of an unusable type or size are dropped one by one; the file as a whole does not count
  // as damaged, so nothing more is set aside.
  files.contents["preferences.json"] = R"({"kept":2,"huge":1e300,"flag":true,"list":[1],"half":3.5})";
  EXPECT_EQ(Prefs().GetInt("kept"), 2);
  EXPECT_EQ(Prefs().GetFloat("half"), 3.5f);
  EXPECT_FALSE(Prefs().HasKey("huge") || Prefs().HasKey("flag") || Prefs().HasKey("list"));
  EXPECT_FALSE(files.Exists("preferences.json.bad.2"));

  Relaunch();
  files.contents.erase("preferences.json");
  files.contents["preferences.json/in the way"] = "";  // a folder in the file's place
  Prefs().SetInt("fresh", 1);
  run->SetFocus(false);
  EXPECT_FALSE(files.contents.contains("preferences.json"));
  EXPECT_FALSE(files.Exists("preferences.json.bad.2"));
}

}  // namespace
}  // namespace hexpour
