// A piece of behaviour on a node. The world calls its hooks: create once, when its
// node is first active; enable and disable whenever it begins or stops running;
// start once before its first update; update and late update every frame.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {

class Drawable;
class Node;
struct RunningRoutine;

// Where in a frame a component's update and late update run, and where a routine is stepped.
// Within one phase components run in the order in which they began running.
enum class Phase {
  Devices,     // touch and pad managers
  Buttons,     // holds, repeats and press routines
  Controller,  // the screen controller, which polls what the buttons latched
  Normal,
  Cameras,  // after whatever moves their targets
  Last,     // clearing what lasts one frame
};
inline constexpr size_t kPhaseCount = 6;

// Refers to a started routine. It may outlive the routine and its owner.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  // A routine that stops itself runs on to its next pause.
  void Stop();

 private:
  friend class World;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}
  std::weak_ptr<RunningRoutine> running;
};

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Not available in the constructor; use OnCreate.
  Node& GetNode() const { return *node; }

  // The component's own switch, apart from its node's.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Created, enabled and on a node that is active in the tree.
  bool IsRunning() const { return running; }

  // Removes the component, not its node, at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return doomed; }

  // Runs the first step at once and then one a frame, after the updates of `phase`. The routine ends when this
  // component's node becomes inactive or the component is destroyed. On an inactive node nothing starts.
  RoutineHandle StartRoutine(Routine routine, Phase phase = Phase::Normal);
  void StopAllRoutines();

  // Asks for one OnLayout call before the next read of any node's rectangle, or at the end of the frame.
  void RequestLayout();

  virtual Phase UpdatePhase() const { return Phase::Normal; }
  // What the renderer asks of every component in every step, more cheaply than a cast.
  virtual Drawable* AsDrawable() { return nullptr; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only after OnCreate

  // Sent to every running component.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnLink(const std::string& /*address*/) {}
  virtual void OnLowMemory() {}
  virtual void OnQuit() {}

  // Sent to every component that has not been destroyed, created or not. They are for noting that something is out of
  // date and must not change the tree.
  virtual void OnRectChanged() {}      // the node's size or pivot
  virtual void OnChildrenChanged() {}  // a child came, went, moved in the order, was switched or changed its size
  virtual void OnParentChanged() {}    // the node or an ancestor got another parent

  virtual void OnLayout() {}

 protected:
  // For what the component draws: its content changed. Does nothing before it is on a node.
  void NoteChange();

 private:
  friend class BuildScope;
  friend class Node;
  friend class World;

  enum Pass { kUpdatePass, kLatePass, kPassCount };
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);

  // Brings the hooks in line with the switches.
  void Refresh();
  void Retire();

  Node* node = nullptr;
  std::vector<RoutineHandle> routines;
  std::array<size_t, kPassCount> slots{kNoSlot, kNoSlot};  // places in the world's update lists
  std::array<bool, kPassCount> wantsPass{};
  Phase listedPhase = Phase::Normal;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool running = false;
  bool doomed = false;
  bool retired = false;
  bool layoutRequested = false;
};

}  // namespace engine
