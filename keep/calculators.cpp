// Keep blocks of the Options calculators: activity corrections (29).
#include "model/calculators.h"
#include "keep/blocks.h"
#include "keep/keep.h"
#include "model/numtext.h"

namespace Module1 {

void keepDavies(QStringList& out)
{
    // The coefficients of the ionic strength written above them: a plot
    // repainted since the last edit may have left another series' in f.
    KeepCoefficients saved;
    daviesAnyway(no2);
    out << mytitle(2);
    out << QStringLiteral("Davies Activity Corrections");
    out << QStringLiteral("Chosen ionic strength = ") + str(ionicstrength(no2));
    for (Integer z = 1; z <= 5; ++z)
        out << QStringLiteral("f") + str(z) + QStringLiteral(" = ") + str(f(z));
    out << QStringLiteral("Kw = ") + str(waterProductAt(f(1)));
}

} // namespace Module1
