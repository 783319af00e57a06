#include "tools/packer/Pack.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "tools/packer/Content.h"
#include "tools/packer/Importers.h"
#include "tools/packer/Schema.h"

namespace packer {
namespace {

using engine::ContentError;
using engine::Node;
using engine::ToLower;

class Packer {
 public:
  explicit Packer(Content& content) : content_(content) {
    library_.onReference = [this](std::string_view from, const engine::AssetReference& reference) {
      references_.push_back({ToLower(from), reference.at, reference.acceptsLater});
    };
    library_.onName = [this](std::string_view from, const engine::NameUse& use) {
      if (use.role.isOffer) {
        offered_[{std::string(use.role.space), use.at.text()}].insert(ToLower(from));
      } else if (use.at.isText() && !use.at.text().empty()) {
        asked_.push_back({ToLower(from), use.role.space, use.at});
      }
    };
  }
  ~Packer() {
    library_.onReference = nullptr;
    library_.onName = nullptr;
  }

  PackResult Run() {
    ReadPackFile();
    for (const std::string& name : content_.sources().ListAll(result_.failures)) Attempt([&] { Import(name); });
    for (PackedArchive& archive : result_.archives) Attempt([&] { RunPasses(archive); });
    for (const PackedArchive& archive : result_.archives) {
      for (const Node& asset : archive.assets) Attempt([&] { Load(asset); });
    }
    CheckTemplates();
    for (const Reference& reference : references_) Attempt([&] { Follow(reference); });
    for (const Ask& ask : asked_) Attempt([&] { CheckOffered(ask); });
    Survey();
    return std::move(result_);
  }

 private:
  struct Reference {
    std::string from;
    Node at;
    bool (*acceptsLater)(engine::Object&);
  };

  struct Ask {
    std::string from;
    std::string_view space;
    Node at;
  };

  void Attempt(engine::FunctionRef<void()> step) {
    try {
      step();
    } catch (const engine::Error& error) {
      result_.failures.insert(error.what());
    }
  }

  void ReadPackFile() {
    const Node file = content_.sources().ReadYaml(kPackFile);
    const Node* archives = file.Find("archives");
    if (!archives) throw ContentError(file, "{} must list the \"archives\"", kPackFile);
    result_.archives.reserve(archives->entries().size());
    for (const Node& entry : archives->entries()) {
      PackedArchive& archive = result_.archives.emplace_back(entry.key);
      for (const Node& path : entry.items()) {
        const bool isNew = claims_.emplace(path.text() == "*" ? "" : ToLower(path.text()), &archive).second;
        if (!isNew) throw ContentError(path, "\"{}\" is in two archives", path.text());
      }
    }
  }

  /// The archive that claims the asset itself, or else the nearest folder above it.
  PackedArchive& ArchiveFor(const Node& asset) const {
    for (std::filesystem::path path = ToLower(asset.key);; path = path.parent_path()) {
      if (const auto claim = claims_.find(path); claim != claims_.end()) return *claim->second;
      if (!path.has_filename()) throw ContentError(asset, "{} puts \"{}\" in no archive", kPackFile, asset.key);
    }
  }

  void Import(const std::string& name) {
    if (auto asset = content_.ReadAsset(name)) {
      ArchiveFor(*asset).assets.push_back(std::move(*asset));
    } else if (auto part = content_.ReadPart(name)) {
      abstract_.push_back(std::move(*part));
    }
  }

  /// What every user of an abstract template overrides would never be read otherwise. Read after the assets have
  /// loaded, as the references in it load what they name.
  void CheckTemplates() {
    std::set<TemplateUse> uses = content_.templateUses();
    for (const Node& part : abstract_) Attempt([&] { CheckValues(part, std::nullopt, result_.failures, uses); });
    std::set<TemplateUse> done;
    while (!uses.empty()) {
      const TemplateUse use = std::move(uses.extract(uses.begin()).value());
      if (!done.insert(use).second) continue;
      if (const auto part = content_.ReadPart(use.name)) {
        Attempt([&] { CheckValues(*part, use.shape, result_.failures, uses); });
      }
    }
  }

  void RunPasses(PackedArchive& archive) {
    for (const auto& pass : engine::Global<Importers>().passes) pass(archive.name, archive.assets);
    for (const Node& asset : archive.assets) {
      content_.Replace(asset);
      homes_[ToLower(asset.key)] = &archive;
    }
  }

  void Load(const Node& asset) {
    engine::LogCapture log;
    const auto& loaded = loaded_[ToLower(asset.key)] = library_.Load(asset.key);
    const std::vector<std::string> errors = log.Take(engine::LogLevel::Error);
    if (!errors.empty()) throw ContentError(asset, "{}", errors.front());
    for (const auto& check : engine::Global<Importers>().checks) check(*loaded, asset);
  }

  void Follow(const Reference& reference) {
    const std::string name = ToLower(reference.at.text());
    if (reference.acceptsLater) return CheckLater(reference, name);
    const auto from = homes_.find(reference.from);
    const auto to = homes_.find(name);
    if (from != homes_.end() && to != homes_.end() && from->second != to->second) {
      from->second->dependencies.emplace(to->second->name, reference.at);
    }
  }

  void Survey() {
    std::vector<const Node*> assets;
    for (const PackedArchive& archive : result_.archives) {
      for (const Node& asset : archive.assets) assets.push_back(&asset);
    }
    for (const auto& survey : engine::Global<Importers>().surveys) {
      for (const ContentError& error : survey(assets)) result_.failures.insert(error.what());
    }
  }

  void CheckLater(const Reference& reference, const std::string& name) {
    if (!content_.ReadAsset(name)) throw ContentError(reference.at, "there is no asset \"{}\"", reference.at.text());
    // One that failed to load has been reported already.
    const auto& asset = loaded_[name];
    if (asset && !reference.acceptsLater(*asset)) {
      throw ContentError(reference.at, "\"{}\" is the wrong type of asset", reference.at.text());
    }
  }

  /// A scene that offers names of a space looks them up in what it holds itself: a level finds the templates of its
  /// entities so. A name asked for elsewhere needs only to be offered somewhere.
  void CheckOffered(const Ask& ask) {
    const auto offers = offered_.find({std::string(ask.space), ask.at.text()});
    if (offers == offered_.end()) {
      throw ContentError(ask.at, "nothing offers the {} \"{}\"", ask.space, ask.at.text());
    }
    for (const PackedArchive& archive : result_.archives) {
      for (const Node& asset : archive.assets) {
        const Node* type = asset.Find("type");
        const std::string scene = ToLower(asset.key);
        const bool isScene = type && type->isText() && type->text() == "Scene";
        if (!isScene || !OffersAny(scene, ask.space) || !Reaches(scene, ask.from)) continue;
        if (std::ranges::none_of(offers->second, [&](const std::string& from) { return Reaches(scene, from); })) {
          throw ContentError(ask.at, "nothing in {} offers the {} \"{}\"", asset.key, ask.space, ask.at.text());
        }
      }
    }
  }

  bool OffersAny(const std::string& scene, std::string_view space) {
    return std::ranges::any_of(offered_, [&](const auto& offer) {
      return offer.first.first == space &&
             std::ranges::any_of(offer.second, [&](const std::string& from) { return Reaches(scene, from); });
    });
  }

  /// Whether an asset is the other or refers to it, perhaps through others.
  bool Reaches(const std::string& from, const std::string& to) {
    if (reached_.empty()) {
      for (const Reference& reference : references_) reached_[reference.from].insert(ToLower(reference.at.text()));
    }
    std::set<std::string> seen{from};
    for (std::vector<std::string> next{from}; !next.empty();) {
      const std::string at = std::move(next.back());
      next.pop_back();
      if (at == to) return true;
      for (const std::string& each : reached_[at]) {
        if (seen.insert(each).second) next.push_back(each);
      }
    }
    return false;
  }

  Content& content_;
  engine::AssetLibrary& library_ = engine::Get<engine::AssetLibrary>();
  PackResult result_;
  /// By the folders and assets that the pack file names, and by every asset.
  std::map<std::string, PackedArchive*> claims_, homes_;
  /// Held so that each asset loads once.
  std::map<std::string, std::shared_ptr<engine::Asset>> loaded_;
  std::vector<Reference> references_;
  /// Expanded, for `CheckTemplates`.
  std::vector<Node> abstract_;
  /// The names that content gives to what the game looks up by name, by their space, with the assets that give them;
  /// and those that it asks for.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> offered_;
  std::vector<Ask> asked_;
  /// By `Reaches`, the assets that each refers to.
  std::map<std::string, std::set<std::string>> reached_;
};

}  // namespace

PackResult Pack(Content& content) { return Packer(content).Run(); }

}  // namespace packer
