/*
 * Indexes a content folder by lower-case file stem and parses its files on demand. The constructor
 * fills `unopened_`; `Find` and `ListAll` pass stems to `Open`, which takes the files out, merges
 * them and stores the assets in `documents_` by way of `Add`. Lookups ignore case, while each
 * document's key keeps the written spelling. Nothing is erased from `documents_`, so a pointer
 * from `Find` stays valid while more files are opened.
 */
#include "tools/packer/Sources.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "tools/packer/Importers.h"
#include "tools/packer/Pack.h"
#include "tools/packer/Yaml.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using engine::ContentError;
using engine::Node;

constexpr char kPaletteFile[] = "palette.yaml";

bool IsYaml(const fs::path& file) { return file.extension() == ".yaml"; }
std::string NameOf(fs::path file) { return file.replace_extension().generic_string(); }

/// The entries of `shared`, with those of `own` in their place or after them.
Node Overlay(Node shared, const Node& own) {
  for (const Node& entry : own.entries()) shared.Set(entry.key, entry);
  shared.location = own.location;
  return shared;
}

}  // namespace

// `ReadYaml` uses `folder_`, so that member must stay declared before `palette_`.
Sources::Sources(fs::path folder) : folder_(std::move(folder)), palette_(ReadYaml(kPaletteFile)) {
  const auto& fileTypes = engine::Global<Importers>().fileTypes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
    const fs::path file = entry.path().lexically_relative(folder_);
    if (file == kPaletteFile || file == kPackFile || file.filename().string().starts_with('.')) continue;
    // Files that differ only in extension or case share an entry and are opened together.
    if (IsYaml(file) || fileTypes.contains(file.extension())) unopened_[engine::ToLower(NameOf(file))].push_back(file);
  }
}

Node Sources::ReadYaml(const std::string& file) const {
  const fs::path path = folder_ / file;
  return engine::FileExists(path) ? ParseYaml(engine::ReadFile(path, kLargestFile), path) : Node();
}

void Sources::Add(const std::string& name, Node document) {
  const Node* group = document.Find("assets");
  if (!group || !group->isMap()) return AddOne(name, std::move(document));
  // A copy, because `group` points into the document and `Remove` would destroy what it points to.
  const Node members = *group;
  document.Remove("assets");
  for (const Node& member : members.entries()) AddOne(fs::path(name) / member.key, Overlay(document, member));
}

const Node* Sources::Find(std::string_view name) {
  const std::string lower = engine::ToLower(name);
  // An asset may be a member of a file named like one of its parents: "ui/icons/save" opens
  // "ui/icons/save", then "ui/icons", then "ui".
  for (fs::path stem = lower; stem.has_filename(); stem = stem.parent_path()) Open(stem);
  const auto found = documents_.find(lower);
  return found == documents_.end() ? nullptr : &found->second;
}

std::vector<std::string> Sources::ListAll(std::set<std::string>& failures) {
  while (!unopened_.empty()) {
    try {
      Open(unopened_.begin()->first);
    } catch (const engine::Error& error) {
      failures.insert(error.what());
    }
  }
  const auto names = std::views::keys(documents_);
  return {names.begin(), names.end()};
}

void Sources::Open(const std::string& stem) {
  // Taking the entry out before parsing means that a broken file is tried only once, which lets
  // the loop in `ListAll` end. The handle also keeps the key alive, which `stem` may refer to.
  auto opened = unopened_.extract(stem);
  if (!opened) return;
  // A YAML file beside a picture or shader of the same name holds that asset's settings.
  std::vector<fs::path>& files = opened.mapped();
  // False sorts before true, so a picture comes first and its YAML settings are laid over it.
  std::ranges::sort(files, {}, IsYaml);
  Node document = DescribeFile(files.front());
  for (const fs::path& file : files | std::views::drop(1)) {
    // Any second file that is not YAML is refused, such as "icon.jpg" beside "icon.png".
    if (!IsYaml(file)) throw ContentError(document, "{} has the same name", file.string());
    document = Overlay(std::move(document), DescribeFile(file));
  }
  Add(NameOf(files.front()), std::move(document));
}

void Sources::AddOne(std::string name, Node document) {
  const std::string lower = engine::ToLower(name);
  if (documents_.contains(lower)) throw ContentError(document, "there already is an asset \"{}\"", name);
  document.key = std::move(name);
  documents_.emplace(lower, std::move(document));
}

Node Sources::DescribeFile(const fs::path& file) const {
  const engine::SourceLocation start{std::make_shared<const std::string>(folder_ / file), 1};
  Node document(Node::Kind::Map, start);
  if (IsYaml(file)) {
    document = ReadYaml(file);
    // An empty file parses to null and is refused here as well.
    if (!document.isMap()) throw ContentError(Node(Node::Kind::Null, start), "an asset must be a map");
  } else {
    // `at` finds the extension because the constructor lists no other files than YAML and those
    // with a known type.
    document.Set("type", Node(engine::Global<Importers>().fileTypes.at(file.extension()), start));
    document.Set("file", Node(file.generic_string(), start));
  }
  return document;
}

}  // namespace packer
