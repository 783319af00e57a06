#include "tools/packer/importers/Register.h"

namespace packer {

void RegisterImporters(engine::Engine&) {}

}  // namespace packer
