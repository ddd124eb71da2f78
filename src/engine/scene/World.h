// The scene tree with its clocks, routines and scene changes. There is one world
// at a time; the engine calls its frame steps in order, and a test that needs no
// input or drawing makes one on the stack and calls Step.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Holds back creation hooks while a layout is being built, so that components get
// their references first. Scenes are built inside one; a template that is built
// later opens its own. Scopes nest, and the hooks run when the outermost ends.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope() noexcept(false);
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// A template is a function that builds its nodes under a parent and returns their root.
using Template = std::function<Node&(Node& parent)>;
Node& Instantiate(const Template& build, Node& parent);

enum class LoadMode { Single, Additive };

// A scene change under way. It takes effect at the beginning of a frame.
struct SceneLoad {
  static constexpr float kReadyProgress = 0.9f;

  float progress = 0;  // holds at kReadyProgress until activation is allowed
  bool allowActivation = true;
  bool done = false;
};

class World {
 public:
  static constexpr double kStepSeconds = 1.0 / 60;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current() { return *current; }
  static bool Exists() { return current != nullptr; }

  // --- The tree

  // The nameless holder of the top-level nodes: Top().AddChild("Stage"), Top().Find("Stage/Birds").
  Node& Top() const { return *top; }
  Node* FindByTag(std::string_view tag) const;  // the first active one
  template <class T>
  T* FindComponent(Search search = Search::ActiveOnly) const {
    return top->GetBelow<T>(search);
  }
  // Rises whenever a node is added, removed, switched, moved or resized, or a component begins or stops running.
  uint64_t Revision() const { return revision; }
  // Rises whenever a drawable begins or stops running or gets another sort order, or a node moves to another place in
  // the tree: whenever the order in which the drawables are drawn may change.
  uint64_t DrawableRevision() const { return drawableRevision; }
  // For what moves by the clock alone, such as a fade: until then, in unscaled time, the picture may change without a
  // change in the tree.
  void NoteMotionUntil(double unscaledTime) { motionEnds = std::max(motionEnds, unscaledTime); }
  double MotionEnds() const { return motionEnds; }

  // --- Scenes

  using SceneBuilder = std::function<void(Node& top)>;
  void RegisterScene(std::string path, SceneBuilder build);
  // An unknown path throws std::logic_error. Clear allowActivation on the result to hold the change back.
  std::shared_ptr<SceneLoad> LoadScene(const std::string& path, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> UnloadScene(const std::string& path);
  const std::string& ActiveScene() const { return activeScene; }

  // Runs `work` at the beginning of the next frame.
  void Post(std::function<void()> work) { posted.push_back(std::move(work)); }

  // Calls `hook` on every running component: Broadcast([](Component& c) { c.OnPause(true); }).
  void Broadcast(const std::function<void(Component&)>& hook);

  // --- The frame, in this order

  void BeginFrame(double seconds = kStepSeconds);  // clocks, posted work, scene changes, start hooks
  void Update();                                   // updates and routines, phase by phase
  void LateUpdate();
  void EndFrame();  // layout, routines that wait for the frame's end, destruction
  void Step(int frames = 1);

  void SettleLayout() {
    if (!layoutQueue.empty() && !settlingLayout && buildDepth == 0) RunLayoutQueue();
  }

  Vec3 gravity{0, -9.81f, 0};  // units a second squared; particles fall by it

  // Read through engine/Time.h.
  struct Clock {
    double now = 0, delta = 0, unscaled = 0, unscaledDelta = 0, real = 0;
    double scale = 1;
    int64_t frame = 0;
  } clock;

 private:
  friend class BuildScope;
  friend class Component;
  friend class Drawable;
  friend class Node;

  struct PendingLoad {
    std::shared_ptr<SceneLoad> state;
    std::function<void()> activate;
  };
  using UpdateList = std::vector<Component*>;  // holds nulls until it is next compacted

  std::shared_ptr<SceneLoad> Enqueue(std::function<void()> activate);
  void AdvanceSceneLoads();
  void DestroyTopLevel(const std::function<bool(const Node&)>& goes);
  void RunStartHooks();
  void List(Component& component);
  void Unlist(Component& component);
  void RunPass(Component::Pass pass, size_t phase);
  RoutineHandle Start(Component& owner, Routine routine, Phase phase);
  void Resume(RunningRoutine& running);
  void StepRoutines(size_t phase, bool atEndOfFrame);
  void RunLayoutQueue();
  void DestroyDoomed();

  static inline World* current = nullptr;

  std::unique_ptr<Node> top;
  uint64_t revision = 0;
  uint64_t drawableRevision = 0;
  double motionEnds = 0;
  int buildDepth = 0;
  bool settlingLayout = false;

  std::map<std::string, SceneBuilder> scenes;
  std::string activeScene;
  std::vector<PendingLoad> loads;
  std::vector<std::function<void()>> posted;

  std::vector<Handle<Component>> awaitingCreation, awaitingStart, layoutQueue, doomedComponents;
  std::vector<Handle<Node>> doomedNodes;
  std::array<std::array<UpdateList, kPhaseCount>, Component::kPassCount> updateLists;
  std::array<std::vector<std::shared_ptr<RunningRoutine>>, kPhaseCount> routines;
};

}  // namespace engine
