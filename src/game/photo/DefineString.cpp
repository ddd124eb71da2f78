/*
 * Keeps no text: each call looks its text up again through LocaleTextNames and returns a string
 * that the caller owns.
 */
#include "game/photo/DefineString.h"

#include "framework/locale/LocaleTextNames.h"

namespace Qb::Kivo {

std::string DefineString::GetAlbumName() { return LocaleTextNames::GetLocaleText(TextId::kFreeAlbum); }
std::string DefineString::GetTagName() { return LocaleTextNames::GetLocaleText(TextId::kTag); }
std::string DefineString::GetShareHashTag() { return LocaleTextNames::GetLocaleText(TextId::kGalleryAlbumName); }

}  // namespace Qb::Kivo
