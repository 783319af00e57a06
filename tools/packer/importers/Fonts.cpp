/*
 * Swaps a font's `file` entry for `data`, which holds the file's bytes and keeps the entry's
 * location, and refuses a font without a `file`.
 */
#include "tools/packer/importers/Fonts.h"

#include "tools/packer/Content.h"

namespace packer {

engine::Node ImportFont(const engine::Node& written, Content& content) {
  const engine::Node* file = written.Find("file");
  if (!file) throw engine::ContentError(written, "a font needs a file");
  engine::Node font = written;
  font.Remove("file");
  font.Set("data", engine::Node(content.ReadFile(*file), file->location));
  return font;
}

}  // namespace packer
