#pragma once

#include <string>

#include "engine/core/Node.h"

namespace packer {

/// Reads one YAML document, marking every node with `file` and its line. Throws `ContentError`.
engine::Node ParseYaml(const std::string& text, std::string file);

}  // namespace packer
