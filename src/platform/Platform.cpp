/*
 * Holds what the platforms share: the one current instance, the check of the data folder, the
 * mapping between window and game screen, and the saving of pictures. A derived platform supplies
 * the browser launch behind OpenUrl.
 */
#include "platform/Platform.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <glm/common.hpp>

#include "platform/Address.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr glm::vec2 kScreenSize{kScreenWidth, kScreenHeight};

Platform* current = nullptr;

}  // namespace

Letterbox Letterbox::Fit(glm::ivec2 window) {
  const float scale = std::min(window.x / kScreenSize.x, window.y / kScreenSize.y);
  // A window of 1920 x 960 gives scale 0.5, size 540 x 960 and origin (690, 0). At least 1 pixel
  // each way keeps ToScreen from dividing by zero.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(kScreenSize * scale)), 1);
  return {window, (window - size) / 2, size};
}

glm::vec2 Letterbox::ToScreen(glm::vec2 windowPoint) const {
  // Window points count from the top, the screen from the bottom. In that window (960, 0) becomes
  // (540, 1920); points on the bars fall outside the screen.
  return (glm::vec2(windowPoint.x, window.y - windowPoint.y) - glm::vec2(origin)) * kScreenSize / glm::vec2(size);
}

void PrepareDataFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // An existing folder is no error above, so whether files can be made in it is asked separately.
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) {
    throw StartError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()),
                     StartError::Cause::DataFolder, folder.string(), error.message(), error.value());
  }
}

Platform& Platform::Get() {
  assert(current);
  return *current;
}

bool Platform::Exists() { return current != nullptr; }

Platform::Platform(PlatformOptions given) : options(std::move(given)) {
  assert(!current);
  // May throw, so it comes before current is set.
  PrepareDataFolder(options.folders.data);
  options.launchLink = FindInvitationLink(options.launchLink).value_or("");
  current = this;
}

Platform::~Platform() { current = nullptr; }

bool Platform::OpenUrl(std::string_view address) {
  return IsWebAddress(address) && LaunchBrowser(std::string(address));
}

SavedPicture Platform::SaveToGallery(std::string_view album, std::string_view fileName, std::span<const uint8_t> png) {
  if (!IsPlainFileName(album) || !IsPlainFileName(fileName)) return {.written = WriteResult::Failure(EINVAL)};
  const fs::path wanted = options.folders.gallery / album / fileName;
  fs::path path = wanted;
  for (int number = 2; FileExists(path); ++number) {
    // The same picture saved twice gives the path of the first.
    if (std::ranges::equal(ReadFile(path).bytes, png)) return {path};
    // Built from the wanted name, so the numbers do not pile up: a.png, a_2.png, a_3.png.
    path.replace_filename(fmt::format("{}_{}{}", wanted.stem().string(), number, wanted.extension().string()));
  }
  const WriteResult written = WriteFile(path, png);
  return {written ? path : fs::path(), written};
}

}  // namespace platform
