// Web addresses and invitation links as text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kLinkScheme = "vexaqu-kivora";

// Whether it is an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view text);

// Escapes everything but letters, digits and "-._~" (RFC 3986).
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

// With one slash between them.
std::string JoinAddress(std::string_view base, std::string_view path);

using Parameters = std::map<std::string, std::string>;

// "a=1&b=2", as a query or a form's body holds them, and back.
std::string EncodeParameters(const Parameters& parameters);
Parameters DecodeParameters(std::string_view text);
// Adds to the query that the address may already have.
std::string WithQuery(std::string_view address, const Parameters& parameters);

// Finds an invitation in web form ("...?d=PAYLOAD") or scheme form, also amid other text, and gives it as
// "vexaqu-kivora://invite/PAYLOAD".
std::optional<std::string> FindInvitationLink(std::string_view text);

}  // namespace platform
