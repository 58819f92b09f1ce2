// Keep blocks of the solubility window's precipitation titrations (23,
// 24) and of the Options calculators: activity corrections (29) and base
// saturation (30).
#include "model/calculators.h"
#include "keep/blocks.h"
#include "keep/keep.h"
#include "model/numtext.h"
#include "plot/precipitation.h"

namespace Module1 {

void keepPrecipitation(Integer t, QStringList& out)
{
    out << mytitle(4);
    // The stacked titration draws 15 curves from series 1, whatever the
    // window last stored: the record lists what was drawn.
    const bool stacked = t == 24;
    const Integer count = stacked ? kStackedPrecipitationSeries : seriesCount();
    for (Integer s = 1; s <= count; ++s) {
        const Integer typed = stacked ? 1 : s;
        const QString heading = QStringLiteral("Precipitation Titration");
        out << (stacked ? heading + QStringLiteral(", series ") + str(s) : keepHeading(heading, s));
        out << Kstext(0, typed);
        out << (Kspreclog(typed) == 1 ? QStringLiteral("Log Ks =  ") : QStringLiteral("Ks =  ")) + Kstext(4, typed);
        const Single analyte = stacked ? stackedPrecipitationConcentration(s) : C(s);
        const Single titrant = stacked ? stackedPrecipitationConcentration(s) : B(s);
        out << QStringLiteral("Analyte, mol/L = ") + heldText(analyte);
        out << QStringLiteral("Titrant, mol/L = ") + heldText(titrant);
        if (imL == 1)
            out << QStringLiteral("Initial volume, mL = ") + heldText(mL(typed));
        out << QStringLiteral(" ");
    }
    if (ianalyte == 1)
        out << QStringLiteral("plot analyte");
    if (ititrant == 1)
        out << QStringLiteral("plot titrant");
    out << QStringLiteral(" ");
}

void keepDavies(QStringList& out)
{
    // The coefficients of the ionic strength written above them: a plot
    // repainted since the last edit may have left another series' in f.
    KeepCoefficients saved;
    daviesAnyway(no2);
    out << mytitle(2);
    out << QStringLiteral("Davies Activity Corrections");
    out << QStringLiteral("Chosen ionic strength = ") + heldText(ionicstrength(no2));
    for (Integer z = 1; z <= 5; ++z)
        out << QStringLiteral("f") + str(z) + QStringLiteral(" = ") + heldText(f(z));
    out << QStringLiteral("Kw = ") + heldText(waterProductAt(f(1)), kSingleDigits);
}

void keepBaseSaturation(QStringList& out)
{
    // A missing constant or a result without a value is "—", never a number.
    out << QStringLiteral("Base saturation = ") + heldText(CaX(0));
    out << QStringLiteral("log KAl  = ") + constantLogText(KBS(1));
    out << QStringLiteral("log KAl/Ca = ") + constantLogText(KBS(2));
    out << QStringLiteral("log KH/Ca = ") + constantLogText(KBS(3));
    out << QStringLiteral("HX = ") + calculatorText(CaX(1), QStringLiteral("0.000"));
    out << QStringLiteral("AlX3 = ") + calculatorText(CaX(2), QStringLiteral("0.000"));
    out << QStringLiteral("[Ca+2] = 10^") + calculatorText(CaX(3), QStringLiteral("+0.000")) + QStringLiteral(" [H+]2");
}

} // namespace Module1
