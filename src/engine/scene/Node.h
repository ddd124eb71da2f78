// One object of the scene tree: a name, a transform, a rectangle and components.
// A node owns its children and components. Its rectangle hangs between anchors in
// its parent's; a node of the café stage simply leaves it empty and sets a position.
#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Search { ActiveOnly, IncludeInactive };

class Node final : public Tracked {
 public:
  ~Node();

  std::string name;
  std::string tag;

  // 0 to 31; cameras choose what they draw by it. A new child takes its parent's.
  int Layer() const { return layer; }
  void SetLayer(int value);

  // --- The tree

  Node& AddChild(std::string childName);
  // Null for a node at the top.
  Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
  // Keeps the local transform and anchors. Null moves the node to the top.
  void SetParent(Node* newParent);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);            // clamped
  bool IsWithin(const Node& ancestor) const;  // also true for the node itself

  // A descendant by slash path, inactive ones too, or null.
  Node* Find(std::string_view path) const;
  // The same for a path that the layout is known to hold; a missing one throws std::logic_error.
  Node& At(std::string_view path) const;
  std::string Path() const;  // "/Top/Child"

  bool IsActive() const { return active; }
  bool IsActiveInTree() const { return activeInTree; }
  void SetActive(bool value);

  // What is drawn from here may have changed: the tree, a switch, a transform, a rectangle or a graphic's content.
  // This node counts one more, and so does every node above that counts changes.
  void NoteChange();
  // A node counts its own changes; from now on, also those below it. A canvas counts those of its branch.
  void CountChanges() { countsChanges = true; }
  uint64_t Changes() const { return changes; }

  // Removes the node and all below it at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return doomed; }
  // Lets this node's top-level ancestor survive scene changes.
  void Persist();

  // --- Components

  // On an active node the creation hook runs at once, or at the end of the enclosing BuildScope.
  template <std::derived_from<Component> T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    using Inherited = void (Component::*)();
    constexpr bool skipsUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
    constexpr bool skipsLate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };
    T* component = new T(std::forward<Arguments>(arguments)...);
    Attach(std::unique_ptr<Component>(component), !skipsUpdate, !skipsLate);
    return *component;
  }

  // In all lookups T may be any base class or interface of a component.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // The component that the layout is known to hold at `path` (or here); a missing one throws std::logic_error.
  template <class T>
  T& At(std::string_view path = {}) const {
    const Node& holder = At(path);
    if (T* found = holder.Get<T>()) return *found;
    holder.ThrowMissing("the component");
  }

  template <class T>
  T* Find(std::string_view path) const {
    const Node* holder = Find(path);
    return holder ? holder->Get<T>() : nullptr;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }

  // This node first, then depth first. ActiveOnly skips descendants that are switched off themselves, so the
  // answer does not depend on whether this node is showing.
  template <class T>
  T* GetBelow(Search search = Search::ActiveOnly) const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children) {
      if (!child->active && search == Search::ActiveOnly) continue;
      if (T* found = child->GetBelow<T>(search)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllBelow(Search search = Search::ActiveOnly) const {
    std::vector<T*> all;
    CollectBelow(all, search);
    return all;
  }

  // This node first, then its ancestors.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetAbove<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // --- The rectangle. Reads settle pending layout first, so they are right straight after a change.

  // Anchors and the pivot are fractions of the parent's and the own rectangle, from the bottom left. All start at 0.5.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  Vec2 AnchoredPosition() const;  // of the pivot, from the anchors
  Vec2 SizeDelta() const;         // the size beyond the distance between the anchors
  Vec2 Size() const;
  Rect LocalRect() const;                    // around the pivot
  std::array<Vec3, 4> WorldCorners() const;  // bottom left, top left, top right, bottom right

  Node& SetAnchors(Vec2 min, Vec2 max);
  Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  Node& SetPivot(Vec2 value);
  Node& SetAnchoredPosition(Vec2 value);
  Node& SetSizeDelta(Vec2 value);
  // Sets the size delta so that the size is this, whatever the anchors.
  Node& SetSize(Vec2 value);
  // Fills the parent, less these margins.
  Node& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // --- The transform

  Vec3 LocalPosition() const;
  Vec3 LocalScale() const { return scale; }
  Vec3 LocalRotation() const { return rotation; }  // degrees about x, y and z; z turns anticlockwise and applies first
  Vec3 WorldPosition() const { return WorldMatrix()[3]; }
  Vec3 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

  Node& SetLocalPosition(Vec3 value);
  Node& SetLocalScale(Vec3 value);
  Node& SetLocalScale(float value) { return SetLocalScale(Vec3(value, value, 1)); }
  Node& SetLocalRotation(Vec3 degrees);
  Node& SetWorldPosition(Vec3 value);

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  // Not finite when the node is scaled to nothing.
  Vec3 ToLocal(Vec3 world) const;

 private:
  friend class World;

  Node(std::string name, Node* parent);

  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  }
  template <class T>
  void CollectBelow(std::vector<T*>& all, Search search) const {
    Collect(all);
    for (const auto& child : children) {
      if (child->active || search == Search::IncludeInactive) child->CollectBelow(all, search);
    }
  }

  [[noreturn]] void ThrowMissing(std::string_view what) const;
  void Attach(std::unique_ptr<Component> component, bool updates, bool updatesLate);
  std::unique_ptr<Node> Detach();
  void Retire();
  void Notify(void (Component::*hook)());
  void NotifyParentChanged();
  void RefreshActive();
  bool SpreadActive();
  void RefreshComponents();
  void RefreshSize(bool pivotMoved = false);
  Vec2 AnchorPoint() const;
  template <class T>
  Node& Move(T& field, const T& value);
  void InvalidateMatrix();

  Node* parent;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::string scene;  // of a top-level node: the scene it goes away with

  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  Vec2 sizeDelta{0}, size{0};
  Vec3 offset{0};  // the anchored position, and z
  Vec3 scale{1}, rotation{0};
  mutable Mat4 matrix{1};
  mutable bool matrixIsStale = true;

  uint64_t changes = 0;
  int layer = 0;
  bool countsChanges = false;
  bool active = true;
  bool activeInTree = true;
  bool persistent = false;
  bool doomed = false;
};

}  // namespace engine
