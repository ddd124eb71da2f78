/*
 * Keeps the scene tree: ownership, order, lookup, activity and change counts. A structural change
 * first updates links and flags, then notifies components, and lets creation and enable hooks run
 * last, when the tree is consistent again. Notification hooks may only take notes, while the hooks
 * run by RefreshComponents may add to the tree. Destruction is split in two: Retire runs the
 * hooks, and Detach hands the memory to the caller.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/World.h"

namespace engine {

Node::Node(std::string name, Node* parent) : name(std::move(name)), parent(parent) {
  if (!parent) return;
  layer = parent->layer;
  activeInTree = parent->activeInTree;
}

Node::~Node() = default;

void Node::SetLayer(int value) {
  if (std::exchange(layer, value) != value) NoteChange();
}

void Node::NoteChange() {
  ++World::Current().revision;
  ++changes;
  // The flag is added as 0 or 1, so ancestors that do not count changes keep their number.
  for (Node* node = parent; node; node = node->parent) node->changes += node->countsChanges;
}

Node& Node::AddChild(std::string childName) {
  Node& child = *children.emplace_back(new Node(std::move(childName), this));
  // Scenes are unloaded by their top-level nodes, so a child added deeper down needs no scene of
  // its own.
  if (!parent) child.scene = World::Current().activeScene;
  Notify(&Component::OnChildrenChanged);
  return child;
}

void Node::SetParent(Node* newParent) {
  World& world = World::Current();
  if (!newParent) newParent = &world.Top();
  // Moving a node below itself would cut the branch loose in a cycle, so such a call is ignored.
  if (newParent == parent || newParent->IsWithin(*this)) return;
  // Detach still needs the old parent, so `parent` is reassigned only afterwards.
  newParent->children.push_back(Detach());
  parent = newParent;
  scene = world.activeScene;
  ++world.drawableRevision;
  RefreshSize();
  InvalidateMatrix();
  NotifyParentChanged();
  parent->Notify(&Component::OnChildrenChanged);
  RefreshActive();
}

// Passes ownership to the caller, and dropping the result frees the whole branch. `parent` keeps
// pointing at the old parent.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent->children.erase(place);
  parent->Notify(&Component::OnChildrenChanged);
  return self;
}

int Node::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  if (from == to) return;
  // With children A B C D, moving A to index 2 rotates A B C into B C A and gives B C A D. An
  // index of 9 is clamped to 3.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  ++World::Current().drawableRevision;
  parent->Notify(&Component::OnChildrenChanged);
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const auto head = path.substr(0, slash);
  const auto rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
  // Empty segments are skipped, so "/A//B" finds the same node as "A/B", still counted from this
  // node.
  if (head.empty()) return Find(rest);
  for (const auto& child : children) {
    if (child->name != head) continue;
    // Siblings may share a name: if the first match lacks the rest of the path, the search goes on
    // to the next one.
    if (Node* found = child->Find(rest)) return found;
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  if (Node* found = Find(path)) return *found;
  ThrowMissing(path);
}

void Node::ThrowMissing(std::string_view what) const {
  throw std::logic_error(fmt::format("{} lacks {}", Path(), what));
}

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : ""; }

void Node::SetActive(bool value) {
  if (std::exchange(active, value) == value) return;
  parent->Notify(&Component::OnChildrenChanged);
  RefreshActive();
}

// Every flag below is set before the first hook runs, so a hook sees a consistent tree.
void Node::RefreshActive() {
  if (SpreadActive()) RefreshComponents();
}

bool Node::SpreadActive() {
  const bool value = active && parent->activeInTree;
  // An unchanged value ends the descent. A child that is switched off itself was inactive before
  // and stays so, and its branch is left alone.
  if (std::exchange(activeInTree, value) == value) return false;
  for (const auto& child : children) child->SpreadActive();
  return true;
}

// By index, because hooks may add components and children.
void Node::RefreshComponents() {
  for (size_t i = 0; i < components.size(); ++i) {
    if (!activeInTree) components[i]->StopAllRoutines();
    components[i]->Refresh();
  }
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i]->active) children[i]->RefreshComponents();
  }
}

void Node::Destroy() {
  if (!std::exchange(doomed, true)) World::Current().doomedNodes.emplace_back(this);
}

void Node::Retire() {
  doomed = true;
  // Hooks run from the node downwards, and nothing is freed yet.
  for (size_t i = 0; i < components.size(); ++i) components[i]->Retire();
  for (size_t i = 0; i < children.size(); ++i) children[i]->Retire();
  activeInTree = false;  // whatever a later hook adds here is never created
  EndLife();
}

void Node::Persist() {
  // The mark goes on the top-level node, because that is where scene changes look for it.
  if (Node* above = Parent()) return above->Persist();
  persistent = true;
}

void Node::Attach(std::unique_ptr<Component> component, bool updates, bool updatesLate) {
  component->node = this;
  component->wantsPass = {updates, updatesLate};
  // The node owns the component before any hook runs, so OnCreate can already find it through Get.
  // `node` and `wantsPass` must be set by then, as Refresh and the update lists read them.
  components.emplace_back(std::move(component))->Refresh();
}

// Also to components that await their creation, so that a layout which has never shown can be measured.
void Node::Notify(void (Component::*hook)()) {
  NoteChange();
  // A plain range loop, unlike the one in RefreshComponents: a hook that added a component here
  // would invalidate it.
  for (const auto& component : components) {
    if (!component->retired) (*component.*hook)();
  }
}

void Node::NotifyParentChanged() {
  Notify(&Component::OnParentChanged);
  for (const auto& child : children) child->NotifyParentChanged();
}

}  // namespace engine
