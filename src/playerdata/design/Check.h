#pragma once

namespace Kestrova::design {

class Catalog;

/// Throws, naming the row, at the first name that resolves to nothing, clashing key or number out of range.
void Check(const Catalog& catalog);

}  // namespace Kestrova::design
