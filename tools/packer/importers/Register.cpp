/*
 * Fills the shared Importers table. File extensions lead to type names and type names to the
 * functions that build their nodes, so an SVG file takes two steps to reach ImportPicture. Passes,
 * checks and surveys are kept in lists beside them.
 */
#include "tools/packer/importers/Register.h"

#include "engine/core/Engine.h"
#include "tools/packer/Importers.h"
#include "tools/packer/importers/Anchors.h"
#include "tools/packer/importers/AnimatedMeshes.h"
#include "tools/packer/importers/Animations.h"
#include "tools/packer/importers/Atlases.h"
#include "tools/packer/importers/Fonts.h"
#include "tools/packer/importers/Pictures.h"
#include "tools/packer/importers/Shaders.h"
#include "tools/packer/importers/Springboards.h"

namespace packer {

void RegisterImporters(engine::Engine&) {
  Importers& importers = engine::Global<Importers>();
  importers.fileTypes[".glsl"] = "Shader";
  importers.byType["Shader"] = ImportShader;
  importers.byType["Font"] = ImportFont;
  importers.fileTypes[".svg"] = "Picture";
  importers.byType["Picture"] = ImportPicture;
  importers.byType["AnimatedMesh"] = ImportAnimatedMesh;
  // Takes up sprites whose textures are still inline, the form that ImportPicture gives them.
  importers.passes.push_back(PackAtlases);
  importers.checks.push_back(CheckAnimations);
  importers.surveys.push_back(SurveyAnchors);
  importers.surveys.push_back(SurveySpringboards);
}

}  // namespace packer
