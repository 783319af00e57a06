#pragma once

#include "tools/packer/Content.h"

namespace packer {

/// Gives a shader that names a `file` that file's text, with each file that it includes put in once.
engine::Node ImportShader(const engine::Node& written, Content& content);

}  // namespace packer
