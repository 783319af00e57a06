/*
 * Percent-encodes text for URLs and converts between local paths and file URLs. Both directions
 * work byte by byte, so a path comes back unchanged from `FileUrl` and `PathOfFileUrl`, whatever
 * its characters.
 */
#include "engine/net/Url.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string Encode(std::string_view text, std::string_view keptMarks) {
  std::string encoded;
  for (const char c : text) {
    const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (isAlphanumeric || keptMarks.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // The cast keeps bytes above 127 from turning negative: "é" in UTF-8 becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string Decode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    unsigned char code = 0;
    // Both digits must be hexadecimal: "%2F" becomes "/", while "%zz" or a final "%4" is kept as
    // it stands.
    const bool isEscape =
        text.size() >= 3 && text[0] == '%' && std::from_chars(&text[1], &text[2] + 1, code, 16).ptr == &text[2] + 1;
    decoded += isEscape ? static_cast<char>(code) : text[0];
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return decoded;
}

}  // namespace

std::string EncodeUrlText(std::string_view text) { return Encode(text, "-._~"); }

std::string EncodeUrlPath(std::string_view path) { return Encode(path, "-._~/"); }

std::string FileUrl(std::string_view path) { return std::string(kFileScheme) + EncodeUrlPath(path); }

std::optional<std::string> PathOfFileUrl(std::string_view url) {
  if (!url.starts_with(kFileScheme)) return std::nullopt;
  return Decode(url.substr(kFileScheme.size()));
}

}  // namespace engine
