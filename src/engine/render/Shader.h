#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Revision.h"
#include "engine/render/ShaderValues.h"

namespace engine {

/// GLSL ES text for both stages of all its passes, with `#pragma` lines for the rest: see docs/content/art.md.
class Shader : public Asset {
 public:
  /// How one pass meets what is already drawn.
  struct Pass {
    /// Whether its premultiplied colours are laid over the target rather than replace it.
    bool blends = false;
    bool testsDepth = true;
    bool writesDepth = true;
    bool cullsBack = true;
  };

  static void Describe(Type<Shader>& type);

  Shader() = default;
  /// Throws on a pragma that makes no sense. The GLSL itself is compiled at the first draw.
  explicit Shader(std::string text);

  const std::string& text() const { return text_; }
  const std::vector<Pass>& passes() const { return passes_; }
  const ShaderValues& defaults() const { return defaults_; }
  const Revision& revision() const { return revision_; }

 private:
  void ReadPragmas();

  std::string text_;
  std::vector<Pass> passes_;
  ShaderValues defaults_;
  Revision revision_;
};

}  // namespace engine
