#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include "engine/render/Camera.h"
#include "engine/render/Changes.h"
#include "engine/render/Device.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"

namespace engine {
namespace {

static_assert(kScreenSize.x == platform::kScreenWidth && kScreenSize.y == platform::kScreenHeight);

constexpr Color kBarColor = Color::Hex(0x3A2E26);
constexpr Color kFarthestDepth{1, 1, 0, 1};
constexpr Rect kScreenRect{0, 0, kScreenSize.x, kScreenSize.y};
// Fewer than the steps after which the texture store lets go of a picture that is not in use while it is full.
constexpr uint64_t kStepsBetweenLooksBehind = 15;
// A frame whose changes cover more than this share of the screen is drawn whole, which costs hardly more.
constexpr double kMostOfTheScreen = 0.5;
// So many parts at most are drawn of a frame, each a pass over the whole frame's runs that lie in it.
constexpr size_t kMostParts = 8;
// The grid that the parts are laid on: this many rows over the viewport's height, and tiles of no fewer pixels.
constexpr int kPartRows = 80;
constexpr int kSmallestTile = 8;
// How many frames back the changes are kept, for a window whose back buffer holds an older frame than the last one.
constexpr size_t kChangesKept = 3;
// How far a channel of a pixel drawn in a part may lie from the same pixel drawn whole: see CheckParts.
constexpr int kRoundingSteps = 1;

// Post effects whose every pixel depends on the same pixel of the camera's picture only, so that the picture can be
// drawn through them in parts. Any other is taken to look farther, and its camera's frames are drawn whole.
bool ShadesEachPixelAlone(const Material& effect) {
  return &effect.GetShader() == &shaders::kColorTable || &effect.GetShader() == &shaders::kAddColor;
}

uint64_t Mix(uint64_t seed, uint64_t value) {
  return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

// A running component with what it is sorted by.
template <class T>
struct Ranked {
  T* component;
  int order;
  float nearness;
  size_t treeIndex;

  bool operator<(const Ranked& other) const {
    return std::tie(order, nearness, treeIndex) < std::tie(other.order, other.nearness, other.treeIndex);
  }
};

template <class Visitor>
void VisitDrawables(const Node& node, const Visitor& visit) {
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (auto* found = component->AsDrawable()) visit(*found);
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) VisitDrawables(*child, visit);
  }
}

// Upright bounds of the view, which may be turned.
Rect SeenArea(const Camera& camera) {
  const Vec2 centre = camera.GetNode().WorldPosition();
  const auto reach = [&](Vec3 corner) { return glm::abs(Vec2(camera.ViewportToWorld(corner)) - centre); };
  const Vec2 half = glm::max(reach({0, 0, 0}), reach({0, 1, 0}));
  return Rect::Between(centre - half, centre + half);
}

// The running drawables of both spaces, in drawing order.
struct Drawables {
  void List(World& world) {
    inWorld.clear();
    onScreen.clear();
    VisitDrawables(world.Top(), [&](Drawable& drawable) {
      const bool isInWorld = drawable.GetSpace() == Space::World;
      const float z = isInWorld ? drawable.GetNode().WorldPosition().z : 0.f;
      if (!std::isfinite(z)) return;
      auto& list = isInWorld ? inWorld : onScreen;
      list.push_back({&drawable, drawable.SortOrder(), -z, list.size()});
    });
    std::sort(inWorld.begin(), inWorld.end());
    std::sort(onScreen.begin(), onScreen.end());
  }

  // `pixels` is the size of the surface that the camera's view will fill.
  void Collect(const Camera& camera, Vec2 pixels, Batch& batch) const {
    const Mat4 toView = camera.WorldToCamera();
    batch.Clear(SeenArea(camera), pixels / camera.ViewSize());
    for (const auto& entry : inWorld) {
      const Node& node = entry.component->GetNode();
      if (!(camera.cullingMask & MaskOf(node.Layer()))) continue;
      const float distance = (toView * Vec4(node.WorldPosition(), 1.f)).z;
      if (distance >= camera.nearPlane && distance <= camera.farPlane) entry.component->Draw(batch);
    }
  }

  std::vector<Ranked<Drawable>> inWorld, onScreen;
};

TextureNeeds NeedsOfTarget(const Camera& camera, const Batch& batch) {
  TextureNeeds needs;
  needs.AddAtScale(batch, camera.ViewPixels().y / camera.ViewSize().y);
  return needs;
}

// The last run that begins with an opaque picture filling the screen, which hides the world and every run before it.
// A plain colour does not count: what is behind a cover is about to show, and had better be loaded meanwhile.
std::optional<size_t> LastCover(const Batch& screen) {
  const auto covers = [&](const Batch::Run& run) {
    if (!run.solid || run.material || run.clip || !run.texture || !TextureStore::IsOpaque(*run.texture)) return false;
    if (run.count < kVerticesPerQuad) return false;
    const auto quad = screen.Vertices().subspan(run.first, kVerticesPerQuad);
    const Vec3 topLeft = quad[0].position, topRight = quad[1].position, bottomRight = quad[2].position;
    const bool isUpright = topLeft.y == topRight.y && topRight.x == bottomRight.x;
    return isUpright && topLeft.x <= 0 && topLeft.y >= kScreenSize.y && bottomRight.x >= kScreenSize.x &&
           bottomRight.y <= 0;
  };
  const auto runs = screen.Runs();
  for (size_t i = runs.size(); i-- > 0;) {
    if (covers(runs[i])) return i;
  }
  return std::nullopt;
}

// Everything that a drawing into the window depends on, byte for byte, so that a frame that would come out as the
// last one can be left undrawn. A texture counts by its serial number; one that is drawn into counts with the number
// of drawings into targets, since its contents change without a trace in the batches.
class FrameRecord {
 public:
  void Clear() { bytes.clear(); }
  bool operator==(const FrameRecord&) const = default;
  uint64_t Hash() const {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }

  template <class T>
  void Put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
    PutBytes(&value, sizeof value);
  }
  template <class T>
  void Put(const std::optional<T>& value) {
    Put(value.has_value());
    if (value) Put(*value);
  }
  void PutText(std::string_view text) {
    Put(text.size());
    PutBytes(text.data(), text.size());
  }

  void PutTexture(const Texture* texture, uint64_t targetDrawings) {
    Put(texture ? texture->Serial() : 0);
    if (dynamic_cast<const RenderTarget*>(texture)) Put(targetDrawings);
  }

  void PutMaterial(const Material* material, uint64_t targetDrawings) {
    Put(material != nullptr);
    if (!material) return;
    Put(reinterpret_cast<uintptr_t>(&material->GetShader()));  // shaders live as long as the program
    Put(material->GetKeywords().size());
    for (const std::string& keyword : material->GetKeywords()) PutText(keyword);
    for (const auto& [name, value] : material->GetValues()) {
      PutText(name);
      Put(value.index());
      std::visit(
          [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>) {
              PutTexture(held.get(), targetDrawings);
            } else {
              Put(held);
            }
          },
          value);
    }
  }

  // From `firstRun` on, for what comes before it is covered.
  void PutBatch(const Batch& batch, uint64_t targetDrawings, size_t firstRun = 0) {
    const auto runs = batch.Runs().subspan(std::min(firstRun, batch.Runs().size()));
    const size_t base = runs.empty() ? 0 : runs.front().first;
    PutBytes(batch.Vertices().data() + base, batch.Vertices().size_bytes() - base * sizeof(Vertex));
    for (const Batch::Run& run : runs) {
      PutTexture(run.texture, targetDrawings);
      PutMaterial(run.material, targetDrawings);
      Put(run.clip);
      Put(run.solid);
      Put(run.first - base);
      Put(run.count);
    }
  }

 private:
  void PutBytes(const void* data, size_t size) {
    const auto* first = static_cast<const std::byte*>(data);
    bytes.insert(bytes.end(), first, first + size);
  }

  std::vector<std::byte> bytes;
};

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

const RenderTarget& Sized(std::unique_ptr<RenderTarget>& target, PixelSize size) {
  if (!target || PixelSize{target->Width(), target->Height()} != size) {
    target = std::make_unique<RenderTarget>(size.width, size.height);
  }
  return *target;
}

}  // namespace

class Renderer::Impl {
 public:
  void Step(World& world) {
    ++steps;
    if (device) device->Textures().Age();
    ListCameras();
    bool listed = false;
    for (const auto& entry : cameras) {
      Camera& camera = *entry.component;
      if (!camera.IsRunning() || !camera.target || camera.suspended) continue;
      if (!std::exchange(listed, true)) drawables.List(world);
      drawables.Collect(camera, camera.ViewPixels(), targetBatch);
      GetDevice().Textures().ProvideForTarget(NeedsOfTarget(camera, targetBatch));
      DrawCamera(camera, targetBatch, Surface::Of(*camera.target));
      ++targetDrawings;
      if (camera.onRendered) camera.onRendered();
    }
  }

  void DrawScreen(World& world, const Surface& surface) {
    CollectScreen(world, {surface.viewport.width, surface.viewport.height});
    still.possible = false;  // the drawables now answer for this picture, not for the window's
    DrawCollected(surface);
  }

  bool DrawWindow(World& world, PixelSize window, PixelRect viewport, bool always) {
    const bool isStill = !always && IsStill(world, window, viewport);
    if (isStill) {
      GetDevice().Textures().KeepUsedSince(keptSince);
      if (!checking) return false;
    }
    if (checking) checking->Keep(screenBatch, drawableStarts);
    CollectScreen(world, {viewport.width, viewport.height});
    if (!isStill) ++collectedFrames;
    NoteStill(world, window, viewport);
    RecordCollected(window, viewport);
    const bool isNew = always || record != drawnRecord;
    if (isNew && isStill) staleFrames.push_back(DescribeStale());
    if (!isNew) return false;
    std::swap(record, drawnRecord);
    ListPieces({viewport.width, viewport.height});
    const auto parts = FindParts(always, {viewport.width, viewport.height});
    std::swap(pieces, drawnPieces);
    drawnScene = scene;
    drawnParts.clear();
    if (parts && parts->empty()) return false;  // what changed lies outside the screen, and nothing is presented
    pastChanges.push_front(parts);
    if (pastChanges.size() > kChangesKept) pastChanges.pop_back();
    if (!parts) {
      const PixelRect whole{0, 0, window.width, window.height};
      if (viewport != whole) GetDevice().Clear({nullptr, whole}, kBarColor);
      if (viewport.width > 0 && viewport.height > 0) DrawCollected({nullptr, viewport});
      return true;
    }
    for (const PixelRect& part : *parts) {
      GetDevice().Limit(part);
      DrawCollected({nullptr, viewport}, true);
      drawnParts.push_back({viewport.x + part.x, viewport.y + part.y, part.width, part.height});
    }
    GetDevice().Limit(std::nullopt);
    if (checking) CheckParts(viewport);
    return true;
  }

  std::span<const PixelRect> DrawnParts() const { return drawnParts; }

  int64_t CollectedFrames() const { return collectedFrames; }

  void CheckStillFrames(bool on) {
    if (on != checking.has_value()) checking = on ? std::optional<Checked>(Checked()) : std::nullopt;
  }
  std::vector<std::string> TakeStaleFrames() { return std::exchange(staleFrames, {}); }

  void DrawFloor(PixelSize size) {
    if (!floor) floor = Texture::FromPixels(Pixels(kScreenSize.x, kScreenSize.y, {200, 220, 180, 255}));
    Stretch(*floor, Surface::Of(Sized(offscreen, size)));
  }

  const RenderTarget& DrawOffscreen(World& world, PixelSize size) {
    DrawScreen(world, Surface::Of(Sized(offscreen, size)));
    return *offscreen;
  }

  Device& GetDevice() {
    if (!device) {
      platform::Platform::Get().UseGraphics();
      device = std::make_unique<Device>();
    }
    return *device;
  }

 private:
  void ListCameras() {
    cameras.clear();
    for (Camera* camera : Camera::Running()) cameras.push_back({camera, camera->depth, 0, cameras.size()});
    std::sort(cameras.begin(), cameras.end());
  }

  // Leaves the cameras that show, their batches and the screen's own, with all their textures in graphics memory.
  // `drawn` is the size that the screen is to be drawn at.
  void CollectScreen(World& world, PixelSize drawn) {
    const Vec2 pixels(drawn.width, drawn.height);
    ListCameras();
    std::erase_if(cameras, [](const auto& entry) { return entry.component->target || entry.component->suspended; });
    drawables.List(world);
    screenBatch.Clear(kScreenRect, pixels / kScreenSize);
    drawableStarts.clear();
    for (const auto& entry : drawables.onScreen) {
      drawableStarts.push_back(screenBatch.Vertices().size());
      entry.component->Draw(screenBatch);
    }
    cover = LastCover(screenBatch);
    isWorldHidden = cover.has_value();
    // The drawable that drew the cover, before which every drawable is hidden.
    firstShown = 0;
    if (cover) {
      const size_t coverStart = screenBatch.Runs()[*cover].first;
      firstShown = std::ranges::upper_bound(drawableStarts, coverStart) - drawableStarts.begin() - 1;
    }

    TextureNeeds shown, hidden;
    shown.AddInFull(screenBatch);
    // The pictures of a world that is hidden are kept. They are looked for now and then, and whenever others come in
    // that could take their room.
    const bool isAnyMissing =
        std::ranges::any_of(shown.All(), [](const auto& need) { return !need.texture->Holds(need.level); });
    const bool looksBehind = !isWorldHidden || isAnyMissing || steps - lookedBehindAt >= kStepsBetweenLooksBehind;
    if (looksBehind) {
      lookedBehindAt = steps;
      keptSince = GetDevice().Textures().Step();
    }
    cameraBatches.resize(cameras.size());
    for (size_t i = 0; i < cameras.size() && looksBehind; ++i) {
      drawables.Collect(*cameras[i].component, pixels, cameraBatches[i]);
      (isWorldHidden ? hidden : shown).AddInFull(cameraBatches[i]);
    }
    // A camera that showed the world when the cover came and has been turned off behind it is looked through all the
    // same, so that what it showed is there when the cover goes and it is turned on again.
    if (!isWorldHidden) coveredCameras.clear();
    for (const auto& entry : cameras) {
      if (std::ranges::find(coveredCameras, entry.component, &Handle<Camera>::Get) == coveredCameras.end()) {
        coveredCameras.emplace_back(entry.component);
      }
    }
    for (const Handle<Camera>& covered : coveredCameras) {
      const Camera* camera = covered.Get();
      if (!looksBehind || !camera || camera->IsRunning() || camera->target || camera->suspended) continue;
      drawables.Collect(*camera, pixels, coveredBatch);
      hidden.AddInFull(coveredBatch);
    }
    if (isWorldHidden) cameras.clear();
    GetDevice().Textures().ProvideForScreen(shown, hidden);
    missing.clear();
    for (const auto& need : shown.All()) {
      if (!need.texture->Holds(need.level)) missing.push_back(need.texture);
    }
    isAnyShownMissing = !missing.empty();
  }

  // A frame whose every screen drawable would draw as before, over a world that is hidden or not drawn at all, comes
  // out as the last one collected for the window, which has been drawn or was found equal to the one drawn.
  bool IsStill(const World& world, PixelSize window, PixelRect viewport) const {
    if (!still.possible || window != still.window || viewport != still.viewport) return false;
    if (world.DrawableRevision() != still.drawables || targetDrawings != still.targetDrawings) return false;
    const auto shows = [](const Camera* camera) { return !camera->target && !camera->suspended; };
    if (!still.isWorldHidden && std::ranges::any_of(Camera::Running(), shows)) return false;
    for (size_t i = 0; i < still.onScreen.size(); ++i) {
      const Drawable* drawable = still.onScreen[i].Get();
      if (!drawable) return false;
      if (i >= still.firstShown && !drawable->DrawsAsBefore()) return false;
    }
    return true;
  }

  void NoteStill(const World& world, PixelSize window, PixelRect viewport) {
    still.possible = cameras.empty() && !isAnyShownMissing;
    still.isWorldHidden = isWorldHidden;
    still.firstShown = firstShown;
    still.window = window;
    still.viewport = viewport;
    still.drawables = world.DrawableRevision();
    still.targetDrawings = targetDrawings;
    still.onScreen.clear();
    for (const auto& entry : drawables.onScreen) still.onScreen.emplace_back(entry.component);
  }

  // Names the screen drawables that drew otherwise than in the last collection, though each said it would not.
  std::string DescribeStale() const {
    std::string names;
    const auto vertices = screenBatch.Vertices();
    const auto span = [](auto all, const std::vector<size_t>& starts, size_t i) {
      return all.subspan(starts[i], (i + 1 < starts.size() ? starts[i + 1] : all.size()) - starts[i]);
    };
    for (size_t i = firstShown; i < drawables.onScreen.size() && i < checking->starts.size(); ++i) {
      const auto now = std::as_bytes(span(vertices, drawableStarts, i));
      const auto before = std::as_bytes(span(checking->batch.Vertices(), checking->starts, i));
      if (!std::ranges::equal(now, before)) names += " " + drawables.onScreen[i].component->GetNode().Path();
    }
    return names.empty() ? "the textures or materials of the screen changed" : "these drew otherwise:" + names;
  }

  // `inParts` draws only the runs that lie in the device's limit, where ListPieces found them.
  void DrawCollected(const Surface& surface, bool inParts = false) {
    const auto areas = [&](size_t i) {
      return inParts ? std::span<const PixelRect>(runAreas[i]) : std::span<const PixelRect>();
    };
    if (cameras.empty() || !cameras.front().component->background) GetDevice().Clear(surface, kBlack);
    for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i].component, cameraBatches[i], surface, areas(i));
    GetDevice().Draw(screenBatch, surface, {.view = kScreenRect, .runAreas = areas(cameras.size())});
  }

  // The pieces of what DrawCollected draws into the window's viewport, and where each run lies.
  void ListPieces(PixelSize size) {
    pieces.clear();
    runAreas.resize(cameras.size() + 1);
    for (size_t i = 0; i < cameras.size(); ++i) {
      const Camera& camera = *cameras[i].component;
      const Vec2 half = camera.ViewSize() / 2.f;
      AddPieces(cameraBatches[i], 0, i, camera.WorldToCamera(), Rect::Between(-half, half), size, runAreas[i]);
    }
    AddPieces(screenBatch, cover.value_or(0), cameras.size(), std::nullopt, kScreenRect, size, runAreas.back());
  }

  void AddPieces(const Batch& batch, size_t firstRun, uint64_t layer, const std::optional<Mat4>& toView,
                 const Rect& view, PixelSize size, std::vector<PixelRect>& areas) {
    const Vec2 pixelsPerUnit = Vec2(size.width, size.height) / view.Size();
    const auto runs = batch.Runs();
    const auto vertices = batch.Vertices();
    areas.assign(runs.size(), {});
    FrameRecord state;
    for (size_t r = 0; r < runs.size(); ++r) {
      const Batch::Run& run = runs[r];
      state.Clear();
      state.Put(layer);
      state.PutTexture(run.texture, targetDrawings);
      state.PutMaterial(run.material, targetDrawings);
      state.Put(run.clip);
      state.Put(run.solid);
      PutUploads(run, state);
      // A picture that is not all there yet draws otherwise once it is, without a trace in the batch.
      uint64_t runKey = state.Hash();
      if (IsMissing(run)) runKey = Mix(runKey, ++missingDrawings);
      std::optional<PixelRect> runArea;
      for (int first = run.first; first < run.first + run.count; first += kVerticesPerQuad) {
        const auto corners = vertices.subspan(first, std::min(kVerticesPerQuad, run.first + run.count - first));
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Vertex& corner : corners) {
          const Vec2 point = toView ? Vec2(*toView * Vec4(corner.position, 1.f)) : Vec2(corner.position);
          low = glm::min(low, point);
          high = glm::max(high, point);
        }
        // A pixel is drawn when its centre lies inside; one more each way allows for rounding. Corners far off the
        // screen are brought to its edge first, where they still fit a whole number.
        const Vec2 edge(size.width + 1, size.height + 1);
        const Vec2 lowPixels = glm::clamp(glm::floor((low - view.Min()) * pixelsPerUnit) - 1.f, Vec2(0), edge);
        const Vec2 highPixels = glm::clamp(glm::ceil((high - view.Min()) * pixelsPerUnit) + 1.f, Vec2(0), edge);
        const glm::ivec2 from(lowPixels), to = glm::min(glm::ivec2(highPixels), glm::ivec2(size.width, size.height));
        if (!(from.x < to.x && from.y < to.y)) continue;  // not on the screen
        const PixelRect area{from.x, from.y, to.x - from.x, to.y - from.y};
        runArea = runArea ? Union(*runArea, area) : area;
        if (r < firstRun) continue;
        const std::string_view bytes(reinterpret_cast<const char*>(corners.data()), corners.size_bytes());
        pieces.push_back({Mix(runKey, std::hash<std::string_view>{}(bytes)), area});
      }
      areas[r] = runArea.value_or(PixelRect{});
    }
  }

  static void PutUploads(const Batch::Run& run, FrameRecord& state) {
    if (run.texture) state.Put(run.texture->Uploads());
    if (!run.material) return;
    for (const auto& [name, value] : run.material->GetValues()) {
      const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value);
      if (texture && *texture) state.Put((*texture)->Uploads());
    }
  }

  bool IsMissing(const Batch::Run& run) const {
    const auto isMissing = [&](const Texture* texture) { return std::ranges::count(missing, texture) > 0; };
    if (missing.empty()) return false;
    if (isMissing(run.texture)) return true;
    if (!run.material) return false;
    return std::ranges::any_of(run.material->GetValues(), [&](const auto& entry) {
      const auto* texture = std::get_if<std::shared_ptr<Texture>>(&entry.second);
      return texture && isMissing(texture->get());
    });
  }

  // The parts of the viewport to draw over the picture that the window keeps, or none for the whole frame.
  std::optional<std::vector<PixelRect>> FindParts(bool always, PixelSize size) {
    const int age = platform::Platform::Get().KeptFrameAge();
    if (always || age <= 0 || !isSceneBounded || drawnScene != scene) return std::nullopt;
    std::vector<PixelRect> changed = ChangedAreas(drawnPieces, pieces);
    // An older picture lacks what the frames since it changed as well.
    if (static_cast<size_t>(age - 1) > pastChanges.size()) return std::nullopt;
    for (int i = 0; i < age - 1; ++i) {
      if (!pastChanges[i]) return std::nullopt;
      changed.insert(changed.end(), pastChanges[i]->begin(), pastChanges[i]->end());
    }
    const int tile = std::max(kSmallestTile, size.height / kPartRows);
    std::vector<PixelRect> parts = CoverAreas(changed, size, tile, kMostParts);
    if (AreaOf(parts) > kMostOfTheScreen * size.width * size.height) return std::nullopt;
    return parts;
  }

  // Describes where the parts drawn into the window differ from the same frame drawn whole, which is then left there.
  // A software device has been seen to give the same pixel one step apart in a channel under scissors of different
  // sizes, so one step is allowed; a part that lacks a change differs by far more.
  void CheckParts(PixelRect viewport) {
    const PixelSize size{viewport.width, viewport.height};
    const std::vector<Color32> drawn = GetDevice().ReadRaw({nullptr, viewport}, viewport);
    DrawCollected({nullptr, viewport});
    const std::vector<Color32> whole = GetDevice().ReadRaw({nullptr, viewport}, viewport);
    const auto differs = [](Color32 a, Color32 b) {
      return std::abs(a.r - b.r) > kRoundingSteps || std::abs(a.g - b.g) > kRoundingSteps ||
             std::abs(a.b - b.b) > kRoundingSteps;
    };
    size_t count = 0, first = 0;
    for (size_t i = drawn.size(); i-- > 0;) {
      if (differs(drawn[i], whole[i])) ++count, first = i;
    }
    if (count == 0) return;
    const int x = static_cast<int>(first % size.width), y = size.height - 1 - static_cast<int>(first / size.width);
    staleFrames.push_back(
        fmt::format("a frame drawn in {} parts differs from the whole frame in {} pixels, the first "
                    "at {}, {} from the top left",
                    drawnParts.size(), count, x, y));
  }

  // What DrawCollected would draw into the window. The cameras and the window come first: while they stay as they
  // were, a frame can be drawn in parts.
  void RecordCollected(PixelSize window, PixelRect viewport) {
    record.Clear();
    record.Put(window);
    record.Put(viewport);
    record.Put(cameras.size());
    isSceneBounded = true;
    for (size_t i = 0; i < cameras.size(); ++i) {
      const Camera& camera = *cameras[i].component;
      record.Put(camera.ViewSize());
      record.Put(camera.WorldToCamera());
      record.Put(camera.background);
      record.PutTexture(camera.overlay.get(), targetDrawings);
      record.Put(ListEffects(camera));
      for (const Material* effect : effects) {
        record.PutMaterial(effect, targetDrawings);
        isSceneBounded &= ShadesEachPixelAlone(*effect);
      }
    }
    scene = record.Hash();
    for (size_t i = 0; i < cameras.size(); ++i) record.PutBatch(cameraBatches[i], targetDrawings);
    record.PutBatch(screenBatch, targetDrawings, cover.value_or(0));
  }

  void DrawCamera(const Camera& camera, const Batch& batch, const Surface& surface,
                  std::span<const PixelRect> areas = {}) {
    const Vec2 size = camera.ViewSize();
    const Pass pass{
        .view = Rect::Between(-size / 2.f, size / 2.f), .toView = camera.WorldToCamera(), .runAreas = areas};
    const bool wantsDepth = ListEffects(camera);
    if (effects.empty()) {
      if (camera.background) GetDevice().Clear(surface, *camera.background);
      GetDevice().Draw(batch, surface, pass);
    } else {
      DrawThroughEffects(camera, batch, surface, pass, wantsDepth);
    }
    if (camera.overlay) Stretch(*camera.overlay, surface);
  }

  // Returns whether any of them wants depth.
  bool ListEffects(const Camera& camera) {
    effects.clear();
    bool wantsDepth = false;
    for (const auto& component : camera.GetNode().Components()) {
      auto* effect = dynamic_cast<PostEffect*>(component.get());
      if (const Material* material = effect && effect->IsRunning() ? effect->PrepareMaterial() : nullptr) {
        effects.push_back(material);
        wantsDepth |= effect->WantsDepth();
      }
    }
    return wantsDepth;
  }

  void DrawThroughEffects(const Camera& camera, const Batch& batch, const Surface& surface, Pass pass,
                          bool wantsDepth) {
    const PixelSize size{surface.viewport.width, surface.viewport.height};
    const auto drawInto = [&](const RenderTarget& target, const Color& background) {
      GetDevice().Clear(Surface::Of(target), background);
      GetDevice().Draw(batch, Surface::Of(target), pass);
    };
    drawInto(Sized(effectSource, size), camera.background.value_or(kClear));
    if (wantsDepth) {
      pass.writeDepth = pass.overwrite = true;
      drawInto(Sized(sceneDepth, size), kFarthestDepth);
    }
    for (size_t i = 0; i < effects.size(); ++i) {
      const bool last = i + 1 == effects.size();
      Stretch(*effectSource, last ? surface : Surface::Of(Sized(effectResult, size)), effects[i],
              {.overwrite = !last || camera.background.has_value(), .depth = wantsDepth ? sceneDepth.get() : nullptr});
      if (!last) std::swap(effectSource, effectResult);
    }
  }

  void Stretch(const Texture& texture, const Surface& surface, const Material* material = nullptr, Pass pass = {}) {
    pass.view = kWholeTexture;
    quadBatch.Clear();
    quadBatch.AddQuad(kWholeTexture, kWholeTexture, {.texture = &texture, .material = material});
    GetDevice().Draw(quadBatch, surface, pass);
  }

  std::unique_ptr<Device> device;
  Batch screenBatch, targetBatch, quadBatch, coveredBatch;
  std::vector<Handle<Camera>> coveredCameras;  // those that showed the world since the cover last came
  std::vector<Batch> cameraBatches;
  std::vector<Ranked<Camera>> cameras;
  Drawables drawables;
  std::vector<const Material*> effects;
  std::unique_ptr<RenderTarget> offscreen, effectSource, effectResult, sceneDepth;
  std::shared_ptr<Texture> floor;
  FrameRecord record, drawnRecord;
  // The pieces of the frame collected last and of the one that the window shows, with what lies under them all: the
  // window, the viewport and the cameras. Unless each camera's effects are known to keep to their pixels, a frame is
  // drawn whole.
  std::vector<Piece> pieces, drawnPieces;
  uint64_t scene = 0;
  std::optional<uint64_t> drawnScene;
  bool isSceneBounded = false;
  std::vector<std::vector<PixelRect>> runAreas;  // of each camera's batch, then of the screen's
  std::vector<const Texture*> missing;           // shown, but not all there
  uint64_t missingDrawings = 0;
  // The parts of the frames drawn into the window, the last first; none for a frame drawn whole.
  std::deque<std::optional<std::vector<PixelRect>>> pastChanges;
  std::vector<PixelRect> drawnParts;  // in window pixels
  // The screen's batch of the collection before, while frames that are still are checked.
  struct Checked {
    void Keep(Batch& batch, std::vector<size_t>& drawableStarts) {
      std::swap(batch, this->batch);
      std::swap(drawableStarts, starts);
    }
    Batch batch;
    std::vector<size_t> starts;
  };
  std::optional<Checked> checking;
  std::vector<std::string> staleFrames;
  uint64_t targetDrawings = 0;
  uint64_t steps = 0, lookedBehindAt = 0;
  int64_t collectedFrames = 0;
  uint64_t keptSince = 0;  // the texture store's step when the last collection looked at every picture in use
  bool isWorldHidden = false, isAnyShownMissing = false;
  std::vector<size_t> drawableStarts;  // the first vertex of each screen drawable in the screen's batch
  std::optional<size_t> cover;         // the last run that covers the whole screen
  size_t firstShown = 0;               // the first screen drawable that is not covered

  // What the last collection for the window leaves to be checked before the next one.
  struct Still {
    bool possible = false;
    bool isWorldHidden = false;
    size_t firstShown = 0;  // the drawables before it are covered, and only their order counts
    PixelSize window;
    PixelRect viewport;
    uint64_t drawables = 0, targetDrawings = 0;
    std::vector<Handle<const Drawable>> onScreen;  // in the order they were drawn in
  } still;
};

Renderer::Renderer() : impl(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::Step(World& world) { impl->Step(world); }

std::shared_ptr<const TextureLoad> Renderer::Preload(World& world, const Camera& camera) {
  Drawables drawables;
  drawables.List(world);
  Batch batch;
  drawables.Collect(camera, camera.ViewPixels(), batch);
  return TextureLoad::InBackground(NeedsOfTarget(camera, batch));
}

bool Renderer::DrawScreen(World& world, PixelSize window, PixelRect viewport, bool always) {
  return impl->DrawWindow(world, window, viewport, always);
}

std::span<const PixelRect> Renderer::DrawnParts() const { return impl->DrawnParts(); }

int64_t Renderer::CollectedFrames() const { return impl->CollectedFrames(); }

void Renderer::CheckStillFrames(bool on) { impl->CheckStillFrames(on); }

std::vector<std::string> Renderer::TakeStaleFrames() { return impl->TakeStaleFrames(); }

Pixels Renderer::Screenshot(World& world, PixelSize size) { return impl->DrawOffscreen(world, size).ReadPixels(); }

void Renderer::DrawAndWait(World& world, PixelSize size) {
  impl->DrawOffscreen(world, size);
  impl->GetDevice().Finish();
}

void Renderer::DrawFloorAndWait(PixelSize size) {
  impl->DrawFloor(size);
  impl->GetDevice().Finish();
}

}  // namespace engine
