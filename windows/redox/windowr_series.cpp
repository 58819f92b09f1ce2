#include "windows/redox/windowr_series.h"

#include <algorithm>

#include "model/numtext.h"

namespace redoxr {

using namespace Module1;

namespace {

// Text columns of ERtext for a half-reaction row.
constexpr Integer kElectrons = 2, kHplus = 3, kPotential = 4, kWater = 5;

RedoxExample make(std::array<QString, 9> species, std::array<HalfReactionTexts, 7> rows, QString first, QString second)
{
    RedoxExample e;
    e.form.species = std::move(species);
    e.form.rows = std::move(rows);
    e.form.pH = QStringLiteral("0");
    e.form.reference = QStringLiteral("0");
    e.form.reductantConcentration = QStringLiteral("0.1");
    e.form.oxidantConcentration = QStringLiteral("0.1");
    e.form.initialmL = QStringLiteral("50");
    e.reductantFirst = std::move(first);
    e.oxidantFirst = std::move(second);
    return e;
}

// Potentials in volts at 25 C. Sn+4/Sn+2 0.139 and Fe+3/Fe+2 0.732 are the
// formal potentials in 1 M HCl; V+3/V+2 -0.255, VO+2/V+3 0.337,
// VO2+/VO+2 1.001 and MnO4-/Mn+2 1.507 standard potentials (D. C. Harris,
// Quantitative Chemical Analysis, Appendix H). UO2+2/U+4 0.334 and Ce+4/
// Ce+3 1.44 in 1 M H2SO4 (Skoog, West, Holler, Crouch, Fundamentals of
// Analytical Chemistry, Appendix 5).
const RedoxExample kExamples[3] = {
    make({"", "Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2", "", ""},
         {HalfReactionTexts{}, {"2", "0", "0", "0.139"}, {}, {}, {"1", "0", "0", ".732"}, {}, {}},
         "Titration of Sn+2 with Fe+3", "Titration of Fe+3 with Sn+2"),
    make({"", "U+4", "UO2+2", "", "", "Ce+4", "Ce+3", "", ""},
         {HalfReactionTexts{}, {"2", "4", "2", "0.334"}, {}, {}, {"1", "0", "0", "1.44"}, {}, {}},
         "Titration of U+4 with Ce+4", "Titration of Ce+4 with U+4"),
    // The second name has two blanks before V+2, as the window has always
    // written it.
    make({"", "V+2", "V+3", "VO+2", "VO2+", "MnO4-", "Mn+2", "", ""},
         {HalfReactionTexts{},
          {"1", "0", "0", "-0.255"},
          {"1", "2", "1", "0.337"},
          {"1", "2", "1", "1.001"},
          {"5", "8", "4", "1.507"},
          {},
          {}},
         "Titration of V+2 with MnO4-", "Titration of MnO4- with V+2"),
};

} // namespace

bool solidReductant(const QString& species1)
{
    return species1.indexOf(QStringLiteral("(s)"), 0, Qt::CaseInsensitive) > 0;
}

void storeSeries(const RedoxForm& form, Integer s)
{
    iMs(s) = solidReductant(form.species[1]) ? 1 : 0;
    ERtext(0, 0, s) = name(3);
    for (Integer i = 1; i <= 8; ++i) {
        ERtext(1, i, s) = form.species[static_cast<std::size_t>(i)];
        speciesname(i - 1, s) = form.species[static_cast<std::size_t>(i)];
    }
    for (Integer r = 1; r <= 6; ++r) {
        const HalfReactionTexts& row = form.rows[static_cast<std::size_t>(r)];
        ERtext(kElectrons, r, s) = row.electrons;
        ERtext(kHplus, r, s) = row.hplus;
        ERtext(kPotential, r, s) = row.potential;
        ERtext(kWater, r, s) = row.water;
    }
    pH(s) = valSingle(form.pH);
    ref(s) = valSingle(form.reference);
    C(s) = valSingle(form.reductantConcentration);
    B(s) = valSingle(form.oxidantConcentration);
    mL(s) = valSingle(form.initialmL);

    // Each count is the highest filled species 2-4 of its ladder, less
    // one; gaps are not looked for.
    nK(s) = 0;
    nK2(s) = 0;
    for (Integer i = 1; i <= 3; ++i) {
        if (!form.species[static_cast<std::size_t>(i + 1)].isEmpty())
            nK(s) = i;
        if (!form.species[static_cast<std::size_t>(i + 5)].isEmpty())
            nK2(s) = i;
    }
    for (Integer r = 1; r <= 6; ++r) {
        const HalfReactionTexts& row = form.rows[static_cast<std::size_t>(r)];
        ER(0, r, s) = valSingle(row.potential);
        ER(1, r, s) = valSingle(row.electrons);
        ER(2, r, s) = valSingle(row.hplus);
        ER(3, r, s) = valSingle(row.water);
    }

    // The distribution during the titration numbers the oxidant's species
    // from the lowest oxidation state, as its fractions are numbered.
    if (itype == 34) {
        const auto& sp = form.species;
        const std::array<QString, 4> lowestFirst = !sp[8].isEmpty() ? std::array<QString, 4>{sp[8], sp[7], sp[6], sp[5]}
                                                   : !sp[7].isEmpty() ? std::array<QString, 4>{sp[7], sp[6], sp[5], {}}
                                                                      : std::array<QString, 4>{sp[6], sp[5], {}, {}};
        for (Integer k = 0; k < 4; ++k)
            speciesname(4 + k, s) = lowestFirst[static_cast<std::size_t>(k)];
        speciesname(8, s).clear();
        speciesname(9, s).clear();
    }
}

RedoxForm retrievedSeries(Integer s)
{
    RedoxForm form;
    for (Integer i = 1; i <= 8; ++i)
        form.species[static_cast<std::size_t>(i)] = ERtext(1, i, s);
    for (Integer r = 1; r <= 6; ++r) {
        HalfReactionTexts& row = form.rows[static_cast<std::size_t>(r)];
        row.electrons = ERtext(kElectrons, r, s);
        row.hplus = ERtext(kHplus, r, s);
        row.potential = ERtext(kPotential, r, s);
        row.water = ERtext(kWater, r, s);
    }
    form.pH = str(pH(s));
    form.reference = str(ref(s));
    form.reductantConcentration = str(C(s));
    form.oxidantConcentration = str(B(s));
    form.initialmL = str(mL(s));
    return form;
}

const RedoxExample& example(int number)
{
    return kExamples[std::clamp(number, 1, 3) - 1];
}

QString titrationName(const QString& reductant, const QString& oxidant, Integer role)
{
    const bool reductantInFlask = role == 0;
    return QStringLiteral("Titration of ") + (reductantInFlask ? reductant : oxidant) + QStringLiteral(" with ") +
           (reductantInFlask ? oxidant : reductant);
}

} // namespace redoxr
