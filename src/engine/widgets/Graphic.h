// Something that a canvas draws in its node's rectangle: one to a node. It keeps
// its mesh until its content or its size changes, and passes every new mesh
// through the modifiers on its node.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

// A component that knows what size its content would like. FitContent asks it.
class Measurable {
 public:
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight() const = 0;  // at the node's present width

 protected:
  ~Measurable() = default;
};

class Graphic : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value);
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

  // A second colour that multiplies the finished mesh, for button states and fades. Fades run in unscaled time.
  Color Tint() const;
  void FadeTint(Color target, float seconds = 0);
  void FadeTintAlpha(float alpha, float seconds = 0) { FadeTint(tintTo.WithAlpha(alpha), seconds); }

  // Six vertices a quad, in the node's space.
  const std::vector<Vertex>& Mesh();
  virtual const Texture* MeshTexture() const = 0;
  void InvalidateMesh() {
    meshIsStale = true;
    NoteChange();
  }
  int MeshBuildCount() const { return meshBuilds; }
  // True when it is far enough from `clip` (screen pixels) that it need not be built or drawn.
  bool IsOutside(const Rect& clip, const Mat4& worldToScreen) const;

  // Whether the tint also colours the graphics below.
  bool TintsChildren() const { return tintsChildren; }
  void SetTintsChildren(bool value);

  bool takesTaps = true;  // off for labels
  float tapMargin = 0;    // widens the area that takes taps, in layout units

  // Null draws as usual.
  const std::shared_ptr<Material>& GetMaterial() const { return material; }
  void SetMaterial(std::shared_ptr<Material> value);

 protected:
  // Appends to the empty `vertices`.
  virtual void BuildMesh(const Rect& area, std::vector<Vertex>& vertices) = 0;
  // For a mesh that depends on more than its content and size.
  virtual bool IsMeshOutdated() const { return false; }
  // Call when the content changed: both the mesh and the preferred size may be out of date.
  void InvalidateContent();

 private:
  std::shared_ptr<Material> material;
  Color color;
  Color tintFrom, tintTo;
  double tintStart = 0;
  float tintSeconds = 0;
  bool tintsChildren = false;

  std::vector<Vertex> mesh;
  Rect meshArea;
  bool meshIsStale = true;
  int meshBuilds = 0;
};

// Rewrites the mesh of the graphic on its node whenever that is rebuilt. Enabled modifiers run in the order in which
// they were added.
class MeshModifier : public Component {
 public:
  virtual void ModifyMesh(std::vector<Vertex>& vertices) = 0;
  // Call after changing a setting.
  void InvalidateMesh();

  void OnEnable() override { InvalidateMesh(); }
  void OnDisable() override { InvalidateMesh(); }
};

}  // namespace engine
