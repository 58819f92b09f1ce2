// The reduction-ladder curves as data: fractions and log concentrations
// against potential, the saturation of a solid lowest species, and the
// redox fractions at one chosen potential.
#include "plot/redox.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/constants.h"
#include "model/numtext.h"

namespace Module1 {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMinusInf = -std::numeric_limits<double>::infinity();
// No ladder's axis reaches further than this, whatever was typed: the scan
// stays a few tens of thousands of points at most.
constexpr double kPotentialLimit = 50;

// Dissolved species of series s: the ladder's species less a solid one.
Integer dissolvedCount(Integer s)
{
    return std::max<Integer>(0, ladderRows(s) + 1 - (ladderHasSolid(s) ? 1 : 0));
}

// The exponent of row r at potential E: log10 of the ratio of its upper
// species to its lower one, m pH + n (E - E°) / 0.05916.
double rowExponent(Integer r, double E, Integer s)
{
    const double E0 = static_cast<double>(EE(ee::Potential, r, s));
    const double n = static_cast<double>(EE(ee::Electrons, r, s));
    const double m = static_cast<double>(EE(ee::Hydrogen, r, s));
    return m * static_cast<double>(pH(s)) + n * (E - E0) / kNernstSlope;
}

// With a solid: log10 of the first dissolved species in equilibrium with
// the solid (row 1 read the other way round), and the cumulative exponents
// of the dissolved species above it (cum[0] = 0).
double solidBound(double E, Integer s, std::vector<double>& cum)
{
    const Integer q = dissolvedCount(s) - 1;
    cum.assign(static_cast<std::size_t>(std::max<Integer>(q + 1, 1)), 0.0);
    if (!ladderUnitCoefficients(s)) {
        // a log[upper] - b log[lower] = the row's exponent: each species
        // from the one below it; cum[k] is then log[species] less the first.
        const double first = rowExponent(1, E, s) / ladderCoefficient(ee::UpperCoefficient, 1, s);
        double below = first;
        for (Integer k = 1; k <= q; ++k) {
            const double here = (rowExponent(k + 1, E, s) + ladderCoefficient(ee::LowerCoefficient, k + 1, s) * below) /
                                ladderCoefficient(ee::UpperCoefficient, k + 1, s);
            cum[static_cast<std::size_t>(k)] = here - first;
            below = here;
        }
        return first;
    }
    for (Integer k = 1; k <= q; ++k)
        cum[static_cast<std::size_t>(k)] = cum[static_cast<std::size_t>(k - 1)] + rowExponent(k + 1, E, s);
    return rowExponent(1, E, s);
}

// log10 of the atoms of each dissolved species of series s, the lowest
// first: 0 for species of one atom.
std::vector<double> dissolvedLogAtoms(Integer s)
{
    std::vector<double> out(static_cast<std::size_t>(dissolvedCount(s)));
    const Integer first = 1 + (ladderHasSolid(s) ? 1 : 0);
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = std::log10(ladderAtoms(static_cast<Integer>(k) + first, s));
    return out;
}

// log10 of the sum of 10^v over v, without overflow.
double logSum(const std::vector<double>& v)
{
    double top = kMinusInf;
    for (double x : v)
        top = std::max(top, x);
    if (!std::isfinite(top))
        return top;
    double sum = 0;
    for (double x : v)
        sum += std::pow(10.0, x - top);
    return top + std::log10(sum);
}

// log10 of the dissolved total in equilibrium with the solid, less log C:
// negative while the solid is stable. The total counts the element's atoms
// (logAtoms from dissolvedLogAtoms).
double saturationExcess(double E, Integer s, const std::vector<double>& logAtoms, std::vector<double>& cum)
{
    const double first = solidBound(E, s, cum);
    for (std::size_t k = 0; k < cum.size() && k < logAtoms.size(); ++k)
        cum[k] += logAtoms[k];
    return first + logSum(cum) - std::log10(static_cast<double>(C(s)));
}

// The grid of a potential scan: j / S volts for j from minx S to maxx S.
template <class Visit> void scanPotentials(PotentialRange range, Visit visit)
{
    const Integer S = redoxPointsPerVolt();
    const Integer first = static_cast<Integer>(range.minx * static_cast<Single>(S));
    for (Integer j = first; static_cast<Single>(j) <= range.maxx * static_cast<Single>(S); ++j)
        visit(static_cast<double>(j) / static_cast<double>(S));
}

RedoxSeriesCurves emptySeries(Integer s)
{
    RedoxSeriesCurves sc;
    sc.series = s;
    sc.firstSpecies = ladderHasSolid(s) ? 1 : 0;
    sc.species.assign(ladderEmpty(s) ? 0 : static_cast<std::size_t>(dissolvedCount(s)), Curve{});
    sc.saturation = kNaN;
    return sc;
}

void clearFractions()
{
    for (Integer k = 0; k <= p.bound(0); ++k)
        p(k) = 0;
}

} // namespace

bool isSolidSpecies(const String& species)
{
    return species.indexOf(QStringLiteral("(s)"), 1, Qt::CaseInsensitive) >= 1;
}

void readLadder(Integer s)
{
    iMs(s) = isSolidSpecies(EEtext(1, 1, s)) ? 1 : 0;
    for (Integer i = 1; i <= 9; ++i)
        speciesname(i - 1, s) = EEtext(1, i, s);
    nK(s) = 0;
    for (Integer i = 1; i <= 8; ++i) {
        if (!EEtext(1, i + 1, s).isEmpty())
            nK(s) = i;
        for (Integer kind = ee::Potential; kind <= ee::LowerCoefficient; ++kind)
            EE(kind, i, s) = valSingle(ladderText(kind, i, s));
    }
}

Integer ladderRows(Integer s)
{
    return std::clamp<Integer>(nK(s), 0, 8);
}

Integer frostElement(Integer s)
{
    return iel(s) >= 0 && iel(s) <= ladderRows(s) ? iel(s) : 0;
}

bool ladderHasSolid(Integer s)
{
    return iMs(s) == 1;
}

bool ladderEmpty(Integer s)
{
    for (Integer k = 0; k <= ladderRows(s); ++k)
        if (!speciesname(k, s).trimmed().isEmpty())
            return false;
    return true;
}

Integer redoxPointsPerVolt()
{
    return 100 * std::clamp<Integer>(ires, 0, 4) + 100;
}

PotentialRange redoxPotentialRange()
{
    double lo = 0, hi = 0;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        hi = std::max(hi, std::ceil(static_cast<double>(EE(ee::Potential, ladderRows(s), s)) + 0.5));
        lo = std::min(lo, std::floor(static_cast<double>(EE(ee::Potential, 1, s)) - 0.5));
    }
    PotentialRange r;
    r.minx = static_cast<Single>(std::max(lo, -kPotentialLimit));
    r.maxx = static_cast<Single>(std::min(hi, kPotentialLimit));
    return r;
}

std::vector<RedoxSeriesCurves> redoxFractionCurves(PotentialRange range)
{
    std::vector<RedoxSeriesCurves> out;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        RedoxSeriesCurves sc = emptySeries(s);
        clearFractions();
        scanPotentials(range, [&](double E) {
            rhoE(static_cast<Single>(E), s);
            for (std::size_t k = 0; k < sc.species.size(); ++k)
                sc.species[k].push_back({E, p(static_cast<Integer>(k))});
        });
        out.push_back(std::move(sc));
    }
    return out;
}

double saturationPotential(Integer s)
{
    if (!ladderHasSolid(s) || ladderRows(s) < 1 || !(C(s) > 0) || EE(ee::Electrons, 1, s) == 0)
        return kNaN;
    std::vector<double> cum;
    const std::vector<double> logAtoms = dissolvedLogAtoms(s);
    double lo = -2 * kPotentialLimit, hi = 2 * kPotentialLimit;
    const double gLo = saturationExcess(lo, s, logAtoms, cum);
    const double gHi = saturationExcess(hi, s, logAtoms, cum);
    if (!std::isfinite(gLo) || !std::isfinite(gHi) || (gLo < 0) == (gHi < 0))
        return kNaN;
    const bool rising = gLo < 0;
    for (int i = 0; i < 200 && hi - lo > 1e-12; ++i) {
        const double mid = 0.5 * (lo + hi);
        const bool below = saturationExcess(mid, s, logAtoms, cum) < 0;
        (below == rising ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

std::vector<RedoxSeriesCurves> redoxLogConcentrationCurves(PotentialRange range)
{
    std::vector<RedoxSeriesCurves> out;
    std::vector<double> cum;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        RedoxSeriesCurves sc = emptySeries(s);
        sc.saturation = saturationPotential(s);
        const bool solid = std::isfinite(sc.saturation);
        const std::vector<double> logAtoms = dissolvedLogAtoms(s);
        const double logC = C(s) > 0 ? std::log10(static_cast<double>(C(s))) : kMinusInf;
        clearFractions();
        scanPotentials(range, [&](double E) {
            if (solid && saturationExcess(E, s, logAtoms, cum) < 0) {
                const double first = solidBound(E, s, cum);
                for (std::size_t k = 0; k < sc.species.size(); ++k)
                    sc.species[k].push_back({E, first + cum[k]});
                return;
            }
            rhoE(static_cast<Single>(E), s);
            for (std::size_t k = 0; k < sc.species.size(); ++k) {
                // The fraction is of the element's atoms; the species of
                // two atoms holds half as many molecules.
                const double f = p(static_cast<Integer>(k));
                const double y = f > 0 ? logC + std::log10(f) - logAtoms[k] : kMinusInf;
                sc.species[k].push_back({E, y});
            }
        });
        out.push_back(std::move(sc));
    }
    return out;
}

std::vector<String> redoxFractionRows(Integer s, const String& chosenE)
{
    const Integer n = ladderRows(s);
    std::vector<String> rows(static_cast<std::size_t>(n + 1));
    // No potential chosen, or no species to share the element: no values.
    if (chosenE.isEmpty() || ladderEmpty(s))
        return rows;
    clearFractions();
    rhoE(valSingle(chosenE), s);
    const Integer first = ladderHasSolid(s) ? 1 : 0;
    if (first == 1)
        rows[0] = QStringLiteral("solid");
    // Potentials beyond any 32-bit scale leave no number.
    for (Integer k = first; k <= n; ++k) {
        const Double f = p(k - first);
        rows[static_cast<std::size_t>(k)] = std::isfinite(f) ? heldText(f, kSingleDigits) : QStringLiteral("no answer");
    }
    return rows;
}

} // namespace Module1
