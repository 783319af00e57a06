#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Percent-encodes everything but letters, digits and "-._~".
std::string EncodeUrlText(std::string_view text);

/// The same, keeping the slashes of a path.
std::string EncodeUrlPath(std::string_view path);

/// The URL under which `HttpRequest` reads the local file or folder at an absolute path.
std::string FileUrl(std::string_view path);

/// The path that a file URL names; none for any other URL.
std::optional<std::string> PathOfFileUrl(std::string_view url);

}  // namespace engine
