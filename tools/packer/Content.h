#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/FunctionRef.h"
#include "tools/packer/Schema.h"
#include "tools/packer/Sources.h"

namespace packer {

/// A content folder as a source of assets, each expanded and imported when it is first asked for.
/// It is mounted while it lives; the importers must be registered before it is made.
class Content final : public engine::AssetSource {
 public:
  /// Without a cache folder, every import is done afresh.
  explicit Content(std::filesystem::path folder, std::filesystem::path cacheFolder = {});
  ~Content();
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;

  Sources& sources() { return sources_; }

  /// Keyed by its name as written. None for an asset marked `abstract`, which serves only as a template.
  std::optional<engine::Node> ReadAsset(std::string_view name) override;
  /// An asset marked `abstract`, which is never imported or loaded alone, expanded as `ExpandPart` does. None for any
  /// other, and for one that does not expand alone.
  std::optional<engine::Node> ReadPart(std::string_view name);
  /// Each template that a map of a known shape in an imported asset was made from.
  const std::set<TemplateUse>& templateUses() const { return templateUses_; }
  /// Puts an imported asset in place of the one that its key names.
  void Replace(engine::Node asset);

  /// The bytes of the file that `path` names: below the content folder, or absolute for one that the system provides.
  std::string ReadFile(const engine::Node& path) const;
  /// The text of such a file, with each "${name}" filled in from the palette.
  std::string ReadTextFile(const engine::Node& path);
  /// What `make` gives, kept from one pack to the next. `inputs` must hold everything that the result depends on.
  std::string Cached(std::string_view inputs, engine::FunctionRef<std::string()> make) const;

 private:
  engine::Node Import(const engine::Node& document);

  Sources sources_;
  std::filesystem::path cacheFolder_;
  std::map<std::string, engine::Node> imported_;
  std::set<TemplateUse> templateUses_;
};

}  // namespace packer
