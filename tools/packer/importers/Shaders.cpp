/*
 * Builds a shader's text from its file and replaces each include line with the text of the file it
 * names, at any depth. One set of paths serves the whole recursion and gets each path before that
 * file is read, so files that include each other still come to an end.
 */
#include "tools/packer/importers/Shaders.h"

#include <set>

#include "engine/core/Text.h"

namespace packer {
namespace {

using engine::Node;

std::string WithIncludes(const Node& path, Content& content, std::set<std::string>& included) {
  if (!included.insert(path.text()).second) return {};

  std::string text;
  engine::SourceLocation place{std::make_shared<const std::string>(path.text())};
  for (const std::string& line : engine::Split(content.ReadTextFile(path), '\n')) {
    ++place.line;
    const std::vector<std::string> parts = engine::Split(line, '"');
    // The line `#include "a.glsl"` splits into three parts: the directive, the path and what
    // follows. Any other line is copied unchanged.
    if (parts.size() != 3 || engine::Trim(parts[0]) != "#include") {
      text += line + '\n';
      continue;
    }
    // The compiler's complaints keep each file's own line numbers.
    text +=
        fmt::format("#line 1\n{}#line {}\n", WithIncludes(Node(parts[1], place), content, included), place.line + 1);
  }
  return text;
}

}  // namespace

Node ImportShader(const Node& written, Content& content) {
  Node shader = written;
  if (const Node* file = written.Find("file")) {
    std::set<std::string> included;
    shader.Set("text", Node(WithIncludes(*file, content, included)));
    shader.Remove("file");
  }
  return shader;
}

}  // namespace packer
