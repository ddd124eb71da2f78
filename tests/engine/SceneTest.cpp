/*
 * Checks the life of nodes, components and routines in a World, and the layout and number helpers
 * beside it. A Probe logs each hook it receives, and tests compare the whole log with the expected
 * order after stepping the world. Several tests turn on what happens at once and what waits for
 * the end of a step, such as the removal of destroyed nodes.
 */
#include <gmock/gmock.h>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

struct Probe : Component {
  Probe(Log& log, std::string id, Phase phase = Phase::Normal) : log(log), id(std::move(id)), phase(phase) {}
  Phase UpdatePhase() const override { return phase; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const std::string& hook) { log.push_back(id + " " + hook); }

  Log& log;
  std::string id;
  Phase phase;
};

Routine Count(int& counter) {
  // The wait stands in the loop's last clause, so the counter goes up once before the first wait
  // and then once a frame.
  for (;; co_await NextFrame()) ++counter;
}

class SceneTest : public testing::Test {
 protected:
  // Returns the log and empties it, so each check sees only what came since the last one.
  Log Taken() { return std::exchange(log, {}); }

  // Declared before `world` and so destroyed after it, because the probes keep a reference to it.
  Log log;
  World world;
  Node& node = world.Top().AddChild("Node");
};

TEST_F(SceneTest, HooksRunInOrderAndByPhase) {
  {
    // No hook runs while the scope is open, so the tree can be put together before any component
    // wakes.
    const BuildScope scope;
    node.Add<Probe>(log, "a");
    node.AddChild("Child").Add<Probe>(log, "b", Phase::Buttons);
    EXPECT_THAT(log, ElementsAre());
  }
  world.Step();
  // Both are created and enabled, parent first, before either starts, and both start before the
  // first update. The Buttons phase then puts the child ahead of its parent in the updates and
  // late updates.
  EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start", "b update",
                                   "a update", "b late", "a late"));

  node.At<Probe>().SetEnabled(false);
  const Handle<Node> child = node.Find("Child");
  // Destroying only marks the node: it still gets this step's update and late update, and the
  // handle turns empty when the step is over.
  child->Destroy();
  EXPECT_TRUE(child);
  world.Step();
  EXPECT_FALSE(child);
  EXPECT_THAT(Taken(), ElementsAre("a disable", "b update", "b late", "b disable", "b destroy"));
}

TEST_F(SceneTest, CreationWaitsForTheFirstActivation) {
  node.SetActive(false);
  node.AddChild("Child").Add<Probe>(log, "a");
  world.Step();
  EXPECT_THAT(Taken(), ElementsAre());
  // An inactive node can be found by its path, but FindComponent passes over its components.
  EXPECT_NE(world.Top().Find("Node/Child"), nullptr);
  EXPECT_EQ(world.FindComponent<Probe>(), nullptr);

  // Switched on and off again between two steps, the probe is created and enabled but neither
  // starts nor updates.
  node.SetActive(true);
  node.SetActive(false);
  world.Step();
  EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "a disable"));
}

TEST_F(SceneTest, RoutinesStepOnceAFrameAndEndWithTheirOwner) {
  for (const bool destroy : {false, true}) {
    Node& owner = node.AddChild("Owner");
    int steps = 0;
    const auto routine = owner.Add<Component>().StartRoutine(Count(steps));
    // StartRoutine runs the routine up to its first wait at once, so the two steps that follow
    // bring the count to 3.
    EXPECT_EQ(steps, 1);
    world.Step(2);
    EXPECT_EQ(steps, 3);

    if (destroy) {
      owner.Destroy();
      // Carries out the destruction without a further step, which would let the routine run again.
      world.EndFrame();
    } else {
      owner.SetActive(false);
      // Activating the node again does not revive the routine that ended when it was switched off.
      owner.SetActive(true);
    }
    world.Step(2);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(routine.IsRunning());
  }
}

Routine Inner(Log& log) {
  co_yield 0.5f;
  log.push_back("inner ends");
}

Routine Outer(Log& log) {
  co_await Inner(log);
  log.push_back("outer goes on");
  co_await WaitSeconds(1);
}

TEST_F(SceneTest, NestedRoutinesYieldThroughAndLoseNoFrame) {
  Routine routine = Outer(log);
  // The routine is stepped by hand here. The value yielded by the inner routine appears as the
  // outer one's current value.
  EXPECT_TRUE(routine.Step());
  EXPECT_EQ(routine.Current(), 0.5f);
  // The inner routine ends and the outer one goes on to its next wait within the same step.
  // Handing over would otherwise cost a frame.
  EXPECT_TRUE(routine.Step());
  EXPECT_THAT(log, ElementsAre("inner ends", "outer goes on"));

  int frames = 0;
  do {
    world.Step();
    ++frames;
  } while (routine.Step());
  // One second of waiting at 60 steps a second.
  EXPECT_EQ(frames, 60);
}

Routine SwitchOff(Node& node) {
  co_await NextFrame();
  node.SetActive(false);
}

Routine SwitchOffThenNote(Node& node, Log& log) {
  // The owner is switched off from inside the nested routine, and the outer one must not go on
  // when that returns.
  co_await SwitchOff(node);
  log.push_back("still running");
}

TEST_F(SceneTest, ARoutineThatSwitchesItsOwnerOffGoesNoFurther) {
  node.Add<Component>().StartRoutine(SwitchOffThenNote(node, log));
  world.Step(3);
  EXPECT_FALSE(node.IsActive());
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(SceneTest, AHeldSceneLoadWaitsAndSparesPersistentNodes) {
  world.RegisterScene("Next", [](Node& top) { top.AddChild("New"); });
  world.Top().AddChild("Managers").Persist();
  const auto load = world.LoadScene("Next");
  load->allowActivation = false;
  world.Step(5);
  // A load that may not activate stops at 0.9 and leaves the old scene in place.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_EQ(world.Top().Find("New"), nullptr);

  load->allowActivation = true;
  // This step destroys the old scene along with the fixture's `node`, which must not be used after
  // it.
  world.Step();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(world.Top().Find("Node"), nullptr);
  EXPECT_NE(world.Top().Find("New"), nullptr);
  EXPECT_NE(world.Top().Find("Managers"), nullptr);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
  node.SetSize({1000, 2000}).SetLocalScale(0.01f);
  // The margins are left, bottom, right and top: 1000 - 10 - 30 = 960 and 2000 - 20 - 40 = 1940.
  Node& panel = node.AddChild("Panel").Stretch(10, 20, 30, 40);
  Node& corner = panel.AddChild("Corner").SetAnchor({1, 1}).SetPivot({1, 1}).SetSize({100, 50});
  EXPECT_EQ(panel.Size(), Vec2(960, 1940));
  // The panel's right edge is at 500 - 30 = 470 and its top at 1000 - 40 = 960. The lower left of
  // the 100 by 50 corner is thus at (370, 910), scaled by 0.01.
  EXPECT_LT(glm::distance(corner.WorldCorners()[0], Vec3(3.7f, 9.1f, 0)), 1e-4f);

  node.SetSize({500, 2000});
  // Only the width has changed: 250 - 30 - 100 = 120.
  EXPECT_LT(glm::distance(corner.WorldCorners()[0], Vec3(1.2f, 9.1f, 0)), 1e-4f);
}

TEST(Random, KeepsItsSequenceAndItsRanges) {
  // Stored invitations replay from these.
  Random random(42);
  const Random saved = random;
  // The braces fix the order of the two calls from left to right.
  EXPECT_THAT((std::array{random.Next(), random.Next()}), ElementsAre(3270867926u, 1795671209u));
  EXPECT_EQ(Random(saved).Next(), Random(42).Next());

  std::set<int> seen;
  // The upper bound is left out, so 3 must not turn up.
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(random.Range(7, 7), 7);
  // The width of this range does not fit in a signed 32-bit int.
  EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(SmoothDamp, ArrivesWithoutOvershooting) {
  float position = 0, velocity = 0;
  // Two seconds in steps of a sixtieth, ten times the smoothing time. The velocity is carried from
  // call to call through the reference.
  for (int i = 0; i < 120; ++i) {
    const float next = SmoothDamp(position, 10, velocity, 0.2f, 1 / 60.f);
    EXPECT_TRUE(next >= position && next <= 10) << i;
    position = next;
  }
  EXPECT_NEAR(position, 10, 1e-3);
}

}  // namespace
}  // namespace engine
