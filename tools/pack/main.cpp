/*
 * Packs a content folder into archives and writes them to an output folder. Failures are printed
 * together, and a single one stops the delivery.
 */
#include <cstdlib>

#include "app/Register.h"
#include "engine/core/Engine.h"
#include "tools/packer/Content.h"
#include "tools/packer/Pack.h"
#include "tools/packer/importers/Register.h"
#include "tools/packer/output/Delivery.h"

int main(int argc, char** argv) try {
  if (argc != 3 && argc != 4) throw engine::Error("usage: kestrova-pack CONTENT_FOLDER OUTPUT_FOLDER [CACHE_FOLDER]");

  // Declared before `content`, which mounts itself in the engine's asset library and unmounts in
  // its destructor, so the engine must be destroyed last.
  engine::Engine engine;
  engine.Install(Kestrova::RegisterGame);
  engine.Install(packer::RegisterImporters);
  packer::Content content(argv[1], argc == 4 ? argv[3] : "");
  const packer::PackResult result = packer::Pack(content);
  for (const std::string& failure : result.failures) fmt::print(stderr, "error: {}\n", failure);
  if (!result.failures.empty()) return EXIT_FAILURE;

  packer::WriteDelivery(content, result.archives, argv[2]);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return EXIT_FAILURE;
}
