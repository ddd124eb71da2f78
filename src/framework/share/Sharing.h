// How pictures and links leave the game on a desktop: the gallery, the share sheet and the social post. There is no
// sheet to choose from, so the text goes to the clipboard, the picture to the gallery, and a short notice says so.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "framework/codec/Bytes.h"
#include "platform/Files.h"

namespace Qb::Kivo::Sharing {

inline constexpr char kGalleryAlbum[] = "Kivora";

enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };
using MediaSaveCallback = std::function<void(bool success, const std::string& path)>;

// Denied when the picture could not be written, and then `written`, if given, says why. The callback runs before this
// returns.
Permission SaveImageToGallery(ByteView png, std::string_view album, std::string_view fileName,
                              const MediaSaveCallback& callback = {}, platform::WriteResult* written = nullptr);

// Writes the one temporary picture that is handed to other programs. Without a path when that failed: what lies there
// then is an earlier picture and must not be shared.
platform::SavedPicture WriteTemporaryPicture(ByteView png);

// Any of the three may be empty.
void OpenShareSheet(std::string_view text, const std::filesystem::path& imagePath, std::string_view link = {});

enum class PostResult { Success = 0, NotAvailable = 1, Error = 2 };

// Opens the posting page in the browser. A page cannot be handed a picture, so that waits in the gallery.
// The callback runs in the next frame.
void PostToSocial(std::string_view message, std::string_view link, const std::filesystem::path& imagePath,
                  std::function<void(PostResult)> callback = {});

}  // namespace Qb::Kivo::Sharing
