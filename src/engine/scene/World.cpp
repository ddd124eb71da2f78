/*
 * Drives the scene through its frames and defers what would be unsafe in the middle of one. A
 * frame is BeginFrame, Update, LateUpdate and EndFrame, in that order. Components wait in queues
 * for creation, start, layout or destruction, and the queues hold handles, so an entry that dies
 * first is skipped. Scene loads take effect in BeginFrame, and destroyed objects normally go in
 * EndFrame.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/Time.h"

namespace engine {

struct RunningRoutine {
  Routine routine;
  int64_t lastFrame = -1;
  // True while the coroutine is executing. Its frame must not be destroyed then, so Stop only sets
  // `stopped` and Resume frees it afterwards.
  bool stepping = false;
  bool stopped = false;
};

namespace {

// Visits what is still alive, including what the visits add, and leaves the queue empty with its memory kept.
template <class T, class Visit>
void Drain(std::vector<Handle<T>>& queue, Visit visit) {
  for (size_t i = 0; i < queue.size(); ++i) {
    if (T* item = queue[i]) visit(*item);
  }
  queue.clear();
}

Node* FirstTagged(const Node& node, std::string_view tag) {
  for (const auto& child : node.Children()) {
    // An inactive node hides its whole branch from the search.
    if (!child->IsActive()) continue;
    if (child->tag == tag) return child.get();
    if (Node* found = FirstTagged(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto state = running.lock();
  return state && !state->stopped;
}

void RoutineHandle::Stop() {
  const auto state = running.lock();
  if (!state) return;
  state->stopped = true;
  if (!state->stepping) state->routine = {};
}

BuildScope::BuildScope() { ++World::Current().buildDepth; }

BuildScope::~BuildScope() noexcept(false) {
  World& world = World::Current();
  // Only the outermost scope creates, and none does while an exception is unwinding.
  if (--world.buildDepth > 0 || std::uncaught_exceptions() > 0) return;
  // Taken out first, because a creation hook may open a scope of its own.
  auto waiting = std::exchange(world.awaitingCreation, {});
  // Refresh checks again, so a component whose node was switched off meanwhile is not created now.
  Drain(waiting, [](Component& component) { component.Refresh(); });
}

Node& Instantiate(const Template& build, Node& parent) {
  // Holds back the creation hooks until the template is complete, so they can look up any part of
  // it.
  const BuildScope scope;
  return build(parent);
}

World::World() : top(new Node("", nullptr)) {
  if (current) throw std::logic_error("there is already a world");
  current = this;
}

World::~World() {
  // Scenes go before the persistent managers that their destruction hooks call.
  DestroyTopLevel([](const Node& node) { return !node.persistent; });
  DestroyTopLevel([](const Node&) { return true; });
  posted.clear();
  top.reset();
  current = nullptr;
}

Node* World::FindByTag(std::string_view tag) const { return FirstTagged(*top, tag); }

void World::RegisterScene(std::string path, SceneBuilder build) { scenes[std::move(path)] = std::move(build); }

std::shared_ptr<SceneLoad> World::LoadScene(const std::string& path, LoadMode mode) {
  if (!scenes.contains(path)) throw std::logic_error("there is no scene " + path);
  // The tree is untouched until the load reaches the front of the queue in a later BeginFrame.
  return Enqueue([this, path, mode] {
    if (mode == LoadMode::Single) DestroyTopLevel([](const Node& node) { return !node.persistent; });
    // Must precede the build, because new top-level nodes take their scene from `activeScene`. An
    // additive load restores it only after the scope has closed, so top-level nodes added by
    // creation hooks belong to the new scene too.
    const std::string previous = std::exchange(activeScene, path);
    {
      const BuildScope scope;
      scenes.at(path)(*top);
    }
    if (mode == LoadMode::Additive) activeScene = previous;
  });
}

std::shared_ptr<SceneLoad> World::UnloadScene(const std::string& path) {
  return Enqueue(
      [this, path] { DestroyTopLevel([&](const Node& node) { return !node.persistent && node.scene == path; }); });
}

std::shared_ptr<SceneLoad> World::Enqueue(std::function<void()> activate) {
  return loads.emplace_back(PendingLoad{std::make_shared<SceneLoad>(), std::move(activate)}).state;
}

void World::AdvanceSceneLoads() {
  if (loads.empty()) return;
  SceneLoad& state = *loads.front().state;
  // A load needs at least two frames: one to become ready and one to activate. While
  // `allowActivation` is false it also holds up the loads behind it.
  if (state.progress < SceneLoad::kReadyProgress) {
    state.progress = SceneLoad::kReadyProgress;
  } else if (state.allowActivation) {
    // Taken out first, because activation may queue further loads and move the vector's storage.
    // The local copy also keeps `state` alive.
    const PendingLoad load = std::move(loads.front());
    loads.erase(loads.begin());
    load.activate();
    state.progress = 1;
    state.done = true;
  }
}

void World::DestroyTopLevel(const std::function<bool(const Node&)>& goes) {
  for (const auto& node : top->children) {
    if (goes(*node)) node->Destroy();
  }
  // Runs at once instead of at the end of the frame, and takes along whatever else was already
  // doomed.
  DestroyDoomed();
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
  // The list is collected beforehand, so hooks may change the tree. `running` is tested just
  // before each call, as an earlier hook may have switched a component off.
  for (Component* component : top->GetAllBelow<Component>()) {
    if (component->running) hook(*component);
  }
}

void World::BeginFrame(double seconds) {
  ++clock.frame;
  clock.unscaledDelta = seconds;
  // With 0.02 seconds and a scale of 0.5, `now` advances by 0.01 and `unscaled` by 0.02.
  clock.delta = seconds * clock.scale;
  clock.now += clock.delta;
  clock.unscaled += seconds;
  clock.real += seconds;
  // The list is swapped out, so work posted by this work waits for the next frame.
  for (const auto& work : std::exchange(posted, {})) work();
  AdvanceSceneLoads();
  RunStartHooks();
}

void World::Update() {
  for (size_t phase = 0; phase < kPhaseCount; ++phase) {
    RunPass(Component::kUpdatePass, phase);
    StepRoutines(phase, false);
  }
}

void World::LateUpdate() {
  for (size_t phase = 0; phase < kPhaseCount; ++phase) RunPass(Component::kLatePass, phase);
}

void World::EndFrame() {
  RunStartHooks();
  SettleLayout();
  for (size_t phase = 0; phase < kPhaseCount; ++phase) StepRoutines(phase, true);
  DestroyDoomed();
  // Removing nodes notifies their parents, which may have asked for layout again.
  SettleLayout();
}

void World::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    BeginFrame();
    Update();
    LateUpdate();
    EndFrame();
  }
}

void World::RunStartHooks() {
  Drain(awaitingStart, [this](Component& component) {
    // A component switched off before its start is dropped here, and Refresh queues it again when
    // it next runs. Off and on again within one frame leaves two entries, and `started` makes the
    // second do nothing.
    if (!component.running || component.doomed || std::exchange(component.started, true)) return;
    // Before OnStart, so that a component which disables itself there is taken off the lists
    // again.
    List(component);
    component.OnStart();
  });
}

void World::List(Component& component) {
  // Remembered, because Unlist must find the same list even if UpdatePhase answers differently
  // later.
  component.listedPhase = component.UpdatePhase();
  for (size_t pass = 0; pass < Component::kPassCount; ++pass) {
    if (!component.wantsPass[pass]) continue;
    UpdateList& list = updateLists[pass][static_cast<size_t>(component.listedPhase)];
    component.slots[pass] = list.size();
    list.push_back(&component);
  }
}

void World::Unlist(Component& component) {
  for (size_t pass = 0; pass < Component::kPassCount; ++pass) {
    const size_t slot = std::exchange(component.slots[pass], Component::kNoSlot);
    // The place is emptied, not erased, because RunPass may be walking this list and other
    // components hold their slot numbers.
    if (slot != Component::kNoSlot) updateLists[pass][static_cast<size_t>(component.listedPhase)][slot] = nullptr;
  }
}

void World::RunPass(Component::Pass pass, size_t phase) {
  RunStartHooks();
  UpdateList& list = updateLists[pass][phase];
  // Closes the gaps before the walk, keeping the order, and renumbers the slots to match.
  if (std::erase(list, nullptr) > 0) {
    for (size_t i = 0; i < list.size(); ++i) list[i]->slots[pass] = i;
  }
  const auto hook = pass == Component::kUpdatePass ? &Component::OnUpdate : &Component::OnLateUpdate;
  // The count is fixed beforehand, so components listed during the walk wait for the next pass
  // over this list.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (list[i] && !list[i]->doomed) (list[i]->*hook)();
  }
}

RoutineHandle World::Start(Component& owner, Routine routine, Phase phase) {
  const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine)});
  routines[static_cast<size_t>(phase)].push_back(running);
  const RoutineHandle handle(running);
  // Registered before the first step, so that the routine can already be stopped from within it.
  owner.routines.push_back(handle);
  Resume(*running);
  return handle;
}

void World::Resume(RunningRoutine& running) {
  running.lastFrame = clock.frame;
  running.stepping = true;
  // A false result means that it ended or was stopped, and either way its state is marked for
  // removal.
  if (!running.routine.Step(&running.stopped)) running.stopped = true;
  running.stepping = false;
  if (running.stopped) running.routine = {};
}

void World::StepRoutines(size_t phase, bool atEndOfFrame) {
  auto& list = routines[phase];
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    RunningRoutine& running = *list[i];
    // `stopped` must be tested first: a stopped routine may have no coroutine frame left for
    // Innermost to read.
    if (running.stopped || running.routine.Innermost().waitsForEndOfFrame != atEndOfFrame) continue;
    // The frame number keeps a routine started during this frame from taking a second step in it.
    // One waiting for the end of the frame is resumed regardless, since it usually reached that
    // pause in the same frame.
    if (atEndOfFrame || running.lastFrame != clock.frame) Resume(running);
  }
  std::erase_if(list, [](const auto& running) { return running->stopped; });
}

void World::RunLayoutQueue() {
  settlingLayout = true;
  Drain(layoutQueue, [](Component& component) {
    // Cleared before the hook, so OnLayout may ask again. The new entry is handled in this same
    // drain, so a layout has to stop asking at some point.
    component.layoutRequested = false;
    component.OnLayout();
  });
  settlingLayout = false;
}

// All hooks run before any memory is freed, so a destruction hook may still use its neighbours.
void World::DestroyDoomed() {
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Node>> nodes;
  // Destruction hooks may doom more objects, so this repeats until both queues stay empty.
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    Drain(doomedComponents, [&](Component& component) {
      component.Retire();
      auto& owned = component.node->components;
      const auto place = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
      components.push_back(std::move(*place));
      owned.erase(place);
    });
    std::vector<Node*> retired;
    Drain(doomedNodes, [&](Node& node) {
      node.Retire();
      retired.push_back(&node);
    });
    // Detached only after the whole batch has retired, so the hooks still see their parents. A
    // node whose ancestor retired first has lost its handle and goes with that ancestor.
    for (Node* node : retired) nodes.push_back(node->Detach());
  }
}

namespace Time {

double Now() { return World::Current().clock.now; }
double Delta() { return World::Current().clock.delta; }
double Unscaled() { return World::Current().clock.unscaled; }
double UnscaledDelta() { return World::Current().clock.unscaledDelta; }
double Real() { return World::Current().clock.real; }
int64_t Frame() { return World::Current().clock.frame; }
double Scale() { return World::Current().clock.scale; }
// Takes effect with the next BeginFrame, and the current frame's delta stays as it is.
void SetScale(double scale) { World::Current().clock.scale = scale; }

}  // namespace Time
}  // namespace engine
