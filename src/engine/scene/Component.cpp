/*
 * Turns a component's switches into hook calls. Setters flip a flag and leave it to Refresh to
 * compare the wanted state with `running` and fire hooks on a difference. Destruction and layout
 * requests are queued on the world, behind flags that prevent double entries.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value) Refresh();
}

void Component::Destroy() {
  if (!std::exchange(doomed, true)) World::Current().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine, Phase phase) {
  if (!node->IsActiveInTree() || retired) return {};
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  return World::Current().Start(*this, std::move(routine), phase);
}

void Component::StopAllRoutines() {
  for (RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

void Component::RequestLayout() {
  if (!std::exchange(layoutRequested, true)) World::Current().layoutQueue.emplace_back(this);
}

void Component::NoteChange() {
  if (node) node->NoteChange();
}

void Component::Refresh() {
  World& world = World::Current();
  if (!created) {
    if (!node->IsActiveInTree() || retired) return;
    if (world.buildDepth > 0) {
      world.awaitingCreation.emplace_back(this);
      return;
    }
    // Set before the hook, so that a SetEnabled inside OnCreate cannot create twice.
    created = true;
    OnCreate();
  }
  // A doomed component may keep running until it is retired, but can no longer begin to.
  const bool shouldRun = enabled && node->IsActiveInTree() && !retired && (running || !doomed);
  if (shouldRun == running) return;
  running = shouldRun;
  node->NoteChange();
  if (AsDrawable()) ++world.drawableRevision;
  if (running) {
    if (started) {
      world.List(*this);
    } else {
      world.awaitingStart.emplace_back(this);
    }
    OnEnable();
  } else {
    world.Unlist(*this);
    OnDisable();
  }
}

void Component::Retire() {
  if (std::exchange(retired, true)) return;
  doomed = true;
  StopAllRoutines();
  Refresh();
  if (created) OnDestroy();
  // Last, so handles to this component still work inside OnDisable and OnDestroy.
  EndLife();
}

}  // namespace engine
