// The plot families whose input windows come later: master ion and
// precipitation (20-28), redox, Frost, cyclic voltammetry and Pourbaix
// (31-40). They draw nothing yet; the geometry, the axes and
// the output commands they will use are in place.
#include "plot/plot.h"

namespace Module1 {

void display20(Graphics&) {}
void display30(Graphics&) {}

} // namespace Module1
