// The plot families whose input windows come later: metal-ligand (11-19),
// master ion and precipitation (20-28), redox, Frost, cyclic voltammetry
// and Pourbaix (31-40). They draw nothing yet; the geometry, the axes and
// the output commands they will use are in place.
#include "plot/plot.h"

namespace Module1 {

void display10(Graphics&) {}
void display20(Graphics&) {}
void display30(Graphics&) {}

} // namespace Module1
