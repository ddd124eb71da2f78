/*
 * Checks, escapes and assembles web addresses, and picks invitation links out of free text.
 * EncodeParameters and DecodeParameters convert between a sorted map and "name=value" pairs, with
 * libcurl doing the escaping; WithQuery puts the encoded pairs behind an address. Failed escaping
 * or unescaping gives an empty text.
 */
#include "platform/Address.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <memory>
#include <ranges>

namespace platform {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

constexpr std::string_view kPayloadCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

bool HasScheme(std::string_view text, std::string_view scheme) {
  return text.size() > scheme.size() && strncasecmp(text.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

bool IsWebAddress(std::string_view text) {
  // Taken as unsigned char, the bytes of non-ASCII text are above the blank and pass; as signed
  // values they would count as control characters.
  return (HasScheme(text, "http://") || HasScheme(text, "https://")) &&
         std::ranges::none_of(text, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

std::string PercentEncode(std::string_view text) {
  if (text.empty()) return {};  // libcurl takes length 0 to mean "measure it"
  const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

std::string PercentDecode(std::string_view text) {
  if (text.empty()) return {};
  int length = 0;
  const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
  // Uses the length that libcurl reports, because a decoded "%00" would otherwise end the text
  // early.
  return decoded ? std::string(decoded.get(), length) : "";
}

std::string JoinAddress(std::string_view base, std::string_view path) {
  return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", path);
}

std::string EncodeParameters(const Parameters& parameters) {
  std::string text;
  for (const auto& [name, value] : parameters) {
    text += fmt::format("{}{}={}", text.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
  }
  return text;
}

Parameters DecodeParameters(std::string_view text) {
  Parameters parameters;
  for (const auto piece : std::views::split(text, '&')) {
    std::string pair(piece.begin(), piece.end());
    // Has to come before the unescaping, so that an escaped plus survives: "1+2%2B3" becomes "1
    // 2+3".
    std::ranges::replace(pair, '+', ' ');
    const size_t equals = pair.find('=');
    // Splits at the first "=" only, so later ones belong to the value. A piece without one becomes
    // a name with an empty value, and the last of several equal names wins.
    parameters[PercentDecode(pair.substr(0, equals))] =
        equals == pair.npos ? "" : PercentDecode(pair.substr(equals + 1));
  }
  return parameters;
}

std::string WithQuery(std::string_view address, const Parameters& parameters) {
  if (parameters.empty()) return std::string(address);
  // "a?x=1" with b=2 gives "a?x=1&b=2", while plain "a" gives "a?b=2".
  return fmt::format("{}{}{}", address, address.find('?') == address.npos ? '?' : '&', EncodeParameters(parameters));
}

std::optional<std::string> FindInvitationLink(std::string_view text) {
  const std::string schemeForm = fmt::format("{}://invite/", kLinkScheme);
  // The scheme form is tried first, so it wins over a web form that stands earlier in the text.
  // The views point into schemeForm, which must outlive the loop.
  for (const std::string_view marker : {schemeForm.c_str(), "?d=", "&d="}) {
    const size_t start = text.find(marker);
    if (start == text.npos) continue;
    const std::string_view rest = text.substr(start + marker.size());
    // Ends the payload at the first character outside its alphabet: "see P?d=ab12, bye" gives
    // "ab12". If there is none, the payload runs to the end of the text.
    const std::string_view payload = rest.substr(0, rest.find_first_not_of(kPayloadCharacters));
    // An empty payload moves on to the next marker; later occurrences of the same marker aren't
    // tried.
    if (!payload.empty()) return schemeForm + std::string(payload);
  }
  return std::nullopt;
}

}  // namespace platform
