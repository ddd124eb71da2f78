/*
 * Sends pictures, text and links out through the platform layer and reports how that went. The
 * share sheet and the social post both store their picture through CopyToGallery, whose return
 * value is the very text that Notice shows, success or failure. SaveImageToGallery and
 * WriteTemporaryPicture take PNG bytes instead of a path and report to their caller without
 * showing anything.
 */
#include "framework/share/Sharing.h"

#include <fmt/format.h>

#include "framework/locale/LocaleTextNames.h"
#include "framework/save/DataFiles.h"
#include "framework/share/Notice.h"
#include "framework/util/DateTime.h"
#include "platform/Address.h"
#include "platform/Platform.h"

namespace Qb::Kivo::Sharing {
namespace {

using platform::Platform;

constexpr size_t kPathLineLength = 40;  // characters at the notice's size

// Returns what to tell the player: where the picture went, or why it went nowhere.
std::string CopyToGallery(const std::filesystem::path& imagePath) {
  const platform::ReadResult image = platform::ReadFile(imagePath);
  const DateTime now = DateTime::FromUnixMillis(Platform::Get().GetClock().LocalNowMs());
  // Local time and a fixed culture make the name, so 9 May 2024 at 14:30:26 gives
  // kivora_20240509_143026.png in whatever language the game runs.
  const std::string name = fmt::format("kivora_{}.png", FormatDateTime(now, "yyyyMMdd_HHmmss", "en-US"));
  if (!image.Found()) return LocaleTextNames::GetLocaleText(TextId::kPictureNotSaved);
  const platform::SavedPicture saved = Platform::Get().SaveToGallery(kGalleryAlbum, name, image.bytes);
  if (!saved.written) {
    return LocaleTextNames::GetLocaleText(saved.written.IsNoRoom() ? TextId::kPictureNoRoom : TextId::kPictureNotSaved);
  }
  return fmt::format("{}\n{}", LocaleTextNames::GetLocaleText(TextId::kPictureSavedHere),
                     Notice::BrokenPath(saved.path.string(), kPathLineLength));
}

}  // namespace

Permission SaveImageToGallery(ByteView png, std::string_view album, std::string_view fileName,
                              const MediaSaveCallback& callback, platform::WriteResult* written) {
  const platform::SavedPicture saved = Platform::Get().SaveToGallery(album, fileName, png);
  // Filled before the callback runs, so the callback can already read the reason for a failure.
  if (written) *written = saved.written;
  if (callback) callback(saved.written.Ok(), saved.path.string());
  return saved.written ? Permission::Granted : Permission::Denied;
}

platform::SavedPicture WriteTemporaryPicture(ByteView png) {
  constexpr std::string_view kName = "kivoraTemp", kExtension = ".png";
  // Stops before the file is touched, so an empty picture leaves the earlier temporary file as it
  // was.
  if (png.empty()) return {.written = platform::WriteResult::Failure(EINVAL)};
  const platform::WriteResult written = Util::SaveDataFileSetExtensionPublicPath(kName, kExtension, png);
  return {written ? Util::GetDataFileName(kName, kExtension, true) : std::filesystem::path(), written};
}

void OpenShareSheet(std::string_view text, const std::filesystem::path& imagePath, std::string_view link) {
  std::vector<std::string> lines;
  if (!text.empty() || !link.empty()) {
    // The line break goes in only between two non-empty parts; a link alone is copied without a
    // blank line above it.
    Platform::Get().SetClipboard(fmt::format("{}{}{}", text, text.empty() || link.empty() ? "" : "\n", link));
    lines.push_back(LocaleTextNames::GetLocaleText(TextId::kCopiedToClipboard));
  }
  if (!imagePath.empty()) lines.push_back(CopyToGallery(imagePath));
  if (!lines.empty()) Notice::Show(fmt::to_string(fmt::join(lines, "\n")));
}

void PostToSocial(std::string_view message, std::string_view link, const std::filesystem::path& imagePath,
                  std::function<void(PostResult)> callback) {
  const std::string& page = Platform::Get().GetSettings().pages.post;
  PostResult result = PostResult::NotAvailable;
  // Without a posting page the result stays NotAvailable, and the picture is not copied to the
  // gallery either.
  if (!page.empty()) {
    const bool opened = Platform::Get().OpenUrl(
        platform::WithQuery(page, {{"text", std::string(message)}, {"url", std::string(link)}}));
    result = opened ? PostResult::Success : PostResult::Error;
    // The copy waits for the browser to open, since the picture is of use only to a player who can
    // post it.
    if (opened && !imagePath.empty()) Notice::Show(CopyToGallery(imagePath));
  }
  // The closure owns the callback and a copy of the result, because it runs after this function
  // has returned.
  if (callback) World::Current().Post([callback = std::move(callback), result] { callback(result); });
}

}  // namespace Qb::Kivo::Sharing
