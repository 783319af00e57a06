#include "startup/assets/AssetNames.h"

#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace Nerq {

using namespace std::string_view_literals;

std::string FilterFolderName(std::string_view value) { return engine::ReplaceAll(value, "\\", "/"); }

std::string GetFolderName(std::string_view path) {
  const std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? std::string() : FilterFolderName(path.substr(0, separator));
}

std::string GetFileName(std::string_view path) { return std::string(path.substr(path.find_last_of("/\\") + 1)); }

std::string JoinPath(std::string_view folder, std::string_view name) {
  return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string GetFilePath(std::string_view assetName, std::string_view fileName) {
  return fileName.empty() ? std::string(assetName) : JoinPath(GetFolderName(assetName), fileName);
}

bool IsPlainSegment(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos &&
         !name.ends_with(engine::ReplacementFile::kSuffix);
}

bool IsAssetFileName(std::string_view name, std::string_view indexName) {
  return IsPlainSegment(name) && name != indexName && name != std::string(indexName) + kDeletionSuffix;
}

}  // namespace Nerq
