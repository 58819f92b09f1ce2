// Placeholder until plot output lands.
#include "plot/output/output.h"

namespace Module1 {
void printer() {}
void saveplotpng() {}
void saveplotpdf() {}
} // namespace Module1
