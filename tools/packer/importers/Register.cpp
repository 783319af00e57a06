#include "tools/packer/importers/Register.h"

#include "engine/core/Engine.h"
#include "tools/packer/Importers.h"
#include "tools/packer/importers/Fonts.h"
#include "tools/packer/importers/Shaders.h"

namespace packer {

void RegisterImporters(engine::Engine&) {
  Importers& importers = engine::Global<Importers>();
  importers.fileTypes[".glsl"] = "Shader";
  importers.byType["Shader"] = ImportShader;
  importers.byType["Font"] = ImportFont;
}

}  // namespace packer
