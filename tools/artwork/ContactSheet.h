// One overview picture of the whole set: every picture scaled into a labelled cell.
#pragma once

#include <vector>

#include "Render.h"

namespace artwork {

Surface ContactSheet(const std::vector<Art>& set, const std::vector<Surface>& pictures);

}  // namespace artwork
