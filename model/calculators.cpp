#include "model/calculators.h"

namespace Module1 {

double waterProductAt(Single f1)
{
    const double wide = f1;
    return 1e-14 / (wide * wide);
}

void daviesAnyway(Integer s)
{
    // Plot type 29 makes davies correct whatever iDavies(s) says; no other
    // event runs before the type is restored.
    const Integer saved = itype;
    itype = 29;
    davies(s);
    itype = saved;
}

} // namespace Module1
