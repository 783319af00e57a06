#pragma once

#include <string>
#include <string_view>

// Asset names and the paths made of them are texts with "/" between segments; the root folder is the empty text.

namespace Nerq {

/// The files that may lie beside a catalogue, under its name and these suffixes.
inline constexpr const char* FILE_SUFFIX_ASSET_INFOS = ".info";
inline constexpr const char* FILE_SUFFIX_ASSET_CONFIG = ".json";
inline constexpr const char* FILE_SUFFIX_ASSET_PACKAGE = ".pack";

/// Beside an index file, it names the loose file that is being deleted.
inline constexpr const char* kDeletionSuffix = ".deleting";

/// Turns backslashes into slashes.
std::string FilterFolderName(std::string_view value);

/// All before the last separator; empty when there is none.
std::string GetFolderName(std::string_view path);

/// All after the last separator.
std::string GetFileName(std::string_view path);

/// Puts one slash between the two, or gives `name` alone when `folder` is empty.
std::string JoinPath(std::string_view folder, std::string_view name);

/// The asset's name, with `fileName` as its last segment unless that is empty.
std::string GetFilePath(std::string_view assetName, std::string_view fileName);

/// Whether a name from outside can be joined to a folder without leaving it or meeting an unfinished file.
bool IsPlainSegment(std::string_view name);

/// Whether it can also name an asset's file, in the folder whose index file is named `indexName`.
bool IsAssetFileName(std::string_view name, std::string_view indexName);

}  // namespace Nerq
