// Closed-form fractions: acid fractions, metal-ligand fractions, Davies
// activity coefficients and redox ladder fractions. Results go into the
// model's work arrays; nothing is allocated per call (scans call these
// thousands of times per repaint).
#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "model/constants.h"
#include "model/module1.h"
#include "platform/seams.h"

namespace Module1 {

namespace {

bool chargeOk(Integer z)
{
    return std::llabs(z) <= kMaxCharge;
}

bool allFinite(const double* v, Integer n, double sum)
{
    if (!std::isfinite(sum))
        return false;
    for (Integer k = 0; k <= n; ++k)
        if (!std::isfinite(v[k]))
            return false;
    return true;
}

// Normalises terms given as base-10 logarithms without overflow: the
// largest term becomes 1 before exponentiating. Returns the log10 of the
// sum of the terms.
double normaliseLogs(double* logs, Integer n, double extraLog)
{
    double top = extraLog;
    for (Integer k = 0; k <= n; ++k)
        top = std::max(top, logs[k]);
    double sum = std::isfinite(extraLog) ? std::pow(10.0, extraLog - top) : 0.0;
    for (Integer k = 0; k <= n; ++k) {
        logs[k] = std::pow(10.0, logs[k] - top);
        sum += logs[k];
    }
    for (Integer k = 0; k <= n; ++k)
        logs[k] /= sum;
    return top + std::log10(sum);
}

} // namespace

void davies(Integer s)
{
    if (iDavies(s) == 1 || itype == 29) {
        // A negative ionic strength (typed "-0.1") is no solution at all:
        // read it as 0, so no correction, rather than NaN coefficients.
        const double I = std::max(0.0, static_cast<double>(ionicstrength(s)));
        const double rootI = std::sqrt(I);
        const double g = kDaviesA * rootI / (1.0 + rootI) - kDaviesB * I;
        f(0) = 1;
        for (Integer z = 1; z <= kMaxCharge; ++z)
            f(z) = static_cast<Single>(std::pow(10.0, -static_cast<double>(z * z) * g));
    } else {
        for (Integer z = 0; z <= kMaxCharge; ++z)
            f(z) = 1;
    }
}

Single log10(Double x)
{
    if (x == 0 || std::isnan(x))
        return 0;
    return static_cast<Single>(std::log(x) / std::log(10.0));
}

void alpha(Single Hs, Integer s)
{
    const Integer n = constantsOf(s);
    const Integer zH = chargeH(s);
    bool corrected = iDavies(s) == 1;
    if (corrected) {
        // Check every charge of the ladder first, so that a call is either
        // wholly corrected or wholly uncorrected.
        bool ok = chargeOk(zH);
        for (Integer j = 1; j <= n && ok; ++j)
            ok = chargeOk(zH - j) && chargeOk(zH - j + 1);
        if (!ok) {
            platform::showMessage(QStringLiteral("Ion charges are too large for activity corrections!"));
            iDavies(s) = 0;
            corrected = false;
        }
    }
    const double Hd = Hs;
    auto stepFactor = [&](Integer j) {
        double factor = 1.0;
        if (corrected) {
            factor = static_cast<double>(f(std::llabs(zH - j + 1))) /
                     (static_cast<double>(f(1)) * static_cast<double>(f(std::llabs(zH - j))));
        }
        return factor;
    };

    a(0) = 1;
    D0 = 1;
    for (Integer i = 1; i <= n; ++i) {
        a(i) = 1;
        for (Integer j = 1; j <= i; ++j) {
            a(i) = static_cast<double>(Ka(j, s)) * a(i) / Hd;
            if (corrected)
                a(i) = static_cast<double>(f(std::llabs(zH - j + 1))) *
                       (a(i) / static_cast<double>(f(1)) / static_cast<double>(f(std::llabs(zH - j))));
        }
        D0 = D0 + a(i);
    }

    if (!allFinite(a.data(), n, D0)) {
        // The products overflowed (tiny H, large constants): redo the terms
        // as logarithms, scaled by the largest.
        const double logH = std::log10(Hd > 0 ? Hd : std::numeric_limits<double>::denorm_min());
        double logs[7] = {0};
        double acc = 0;
        for (Integer j = 1; j <= n; ++j) {
            acc += std::log10(static_cast<double>(Ka(j, s))) - logH + std::log10(stepFactor(j));
            logs[j] = acc;
        }
        const double logSum = normaliseLogs(logs, n, -std::numeric_limits<double>::infinity());
        for (Integer j = 0; j <= n; ++j)
            a(j) = logs[j];
        D0 = std::pow(10.0, logSum);
        nH(s) = static_cast<Single>(-counter(s));
        for (Integer j = 0; j <= n; ++j)
            nH(s) = static_cast<Single>(a(j) * static_cast<double>(j - zH) + nH(s));
        return;
    }

    nH(s) = static_cast<Single>(-counter(s));
    for (Integer j = 0; j <= n; ++j) {
        a(j) = a(j) / D0;
        nH(s) = static_cast<Single>(a(j) * static_cast<double>(j - zH) + static_cast<double>(nH(s)));
    }
}

void delta(Single Ls, Integer s)
{
    const Integer n = constantsOf(s);
    const Integer zM = chargeM(s);
    const Integer zL = chargeL(s);
    bool corrected = iDavies(s) == 1;
    if (corrected) {
        QString problem;
        if (!chargeOk(zM) || !chargeOk(zL))
            problem = QStringLiteral("Ion charges are too large for activity corrections!");
        for (Integer i = 1; i <= n && problem.isEmpty(); ++i) {
            const Integer z = i * zL + zM;
            if (!chargeOk(z))
                problem = QStringLiteral("ML") + QString::number(i) + QStringLiteral(" complex charge of ") +
                          QString::number(z) + QStringLiteral("  is too large for activity corrections!");
        }
        if (!problem.isEmpty()) {
            platform::showMessage(problem);
            iDavies(s) = 0;
            corrected = false;
        }
    }
    const double Ld = Ls;
    auto correction = [&](Integer i) {
        if (!corrected)
            return 1.0;
        const Integer z = i * zL + zM;
        return std::pow(static_cast<double>(f(std::llabs(zL))), static_cast<double>(i)) *
               static_cast<double>(f(std::llabs(zM))) / static_cast<double>(f(std::llabs(z)));
    };

    d(0) = 1;
    F0 = F0prime(s);
    for (Integer i = 1; i <= n; ++i) {
        d(i) = 1;
        for (Integer j = 1; j <= i; ++j)
            d(i) = Kf(j, s) * d(i) * Ld;
        if (corrected)
            d(i) = correction(i) * d(i);
        F0 = F0 + d(i);
    }

    if (!allFinite(d.data(), n, F0)) {
        double logs[7] = {0};
        double acc = 0;
        const double logL = std::log10(Ld);
        for (Integer i = 1; i <= n; ++i) {
            acc += std::log10(Kf(i, s)) + logL;
            logs[i] = acc + std::log10(correction(i));
        }
        // The free metal's place in the sum is taken by F0prime.
        logs[0] = -std::numeric_limits<double>::infinity();
        const double fp = F0prime(s);
        const double logSum =
            normaliseLogs(logs, n, fp > 0 ? std::log10(fp) : -std::numeric_limits<double>::infinity());
        // normaliseLogs gave entry 0 the weight of a zero term; the free
        // metal's own term is 1 over the whole sum.
        d(0) = std::pow(10.0, -logSum);
        for (Integer i = 1; i <= n; ++i)
            d(i) = logs[i];
        F0 = std::pow(10.0, logSum);
    } else {
        for (Integer j = 0; j <= n; ++j)
            d(j) = d(j) / F0;
    }

    nL(s) = 0;
    for (Integer j = 0; j <= n; ++j)
        nL(s) = static_cast<Single>(d(j) * static_cast<double>(j) + static_cast<double>(nL(s)));
}

namespace {

// One redox ladder from base index b over the given rows of a table.
template <class Table> void ladder(const Table& T, Single E, Integer s, Integer b, Integer firstRow, Integer q)
{
    if (q < 0)
        q = 0;
    p(b) = 1;
    double S = 1;
    double x[9] = {0};
    for (Integer k = 1; k <= q; ++k) {
        const Integer r = firstRow + k - 1;
        const Single E0 = T(0, r, s);
        const Single n = T(1, r, s);
        const Single m = T(2, r, s);
        // The two products are single precision, the rest double.
        const Single t1 = pH(s) * m;
        const Single diff = E - E0;
        const Single t2 = diff * n;
        x[k] = static_cast<double>(t1) + static_cast<double>(t2) / kNernstSlope;
        p(b + k) = std::pow(10.0, x[k]) * p(b + k - 1);
        S = S + p(b + k);
    }
    bool finiteTerms = std::isfinite(S);
    for (Integer k = 0; k <= q && finiteTerms; ++k)
        finiteTerms = std::isfinite(p(b + k));
    if (finiteTerms && S > 0) {
        for (Integer k = 0; k <= q; ++k)
            p(b + k) = p(b + k) / S;
        return;
    }
    // Far from the standard potentials the terms overflow: work with the
    // cumulative exponents, scaled by the largest.
    double logs[9] = {0};
    for (Integer k = 1; k <= q; ++k)
        logs[k] = logs[k - 1] + x[k];
    normaliseLogs(logs, q, -std::numeric_limits<double>::infinity());
    for (Integer k = 0; k <= q; ++k)
        p(b + k) = logs[k];
}

// A coefficient as typed: an empty (or meaningless) one is read as 1.
double typedOrOne(Integer kind, Integer row, Integer s)
{
    const double v = EE(kind, row, s);
    return std::isfinite(v) && v > 0 ? v : 1.0;
}

} // namespace

bool unitCoefficient(Single typed)
{
    return !(std::isfinite(typed) && typed > 0) || typed == 1;
}

namespace {

// Species of a ladder: nine at most, rows 1..8 between them.
constexpr Integer kLadderSpecies = 9;

Integer ladderRowCount(Integer s)
{
    return std::clamp<Integer>(nK(s), 0, kLadderSpecies - 1);
}

double atomsOfElement(const std::vector<ElementCount>& formula, const String& symbol)
{
    for (const ElementCount& e : formula)
        if (e.symbol == symbol)
            return e.count;
    return 0;
}

// The oxidation state a species is named by, per atom of its element
// ("Cr(III)" +3, "Br(-I)" -1, "N(0)" 0); none where it is a formula.
std::optional<double> namedState(const String& name)
{
    static const QRegularExpression named(QStringLiteral("\\(([+-]?)(0|I|II|III|IV|V|VI|VII|VIII|IX)\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QStringList numerals = {
        QStringLiteral("0"), QStringLiteral("I"),  QStringLiteral("II"),  QStringLiteral("III"),  QStringLiteral("IV"),
        QStringLiteral("V"), QStringLiteral("VI"), QStringLiteral("VII"), QStringLiteral("VIII"), QStringLiteral("IX")};
    const QRegularExpressionMatch m = named.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    const auto state = static_cast<double>(numerals.indexOf(m.captured(2).toUpper()));
    return m.captured(1) == u"-" ? -state : state;
}

// Every species' formula, read as every window reads it, with its charge
// (formulacharge: "Fe+3", "Fe3+", "Hg2++", "[Fe(CN)6]4-", "I3-"), or the
// state it is named by ("Fe(III)": its charge is not written).
struct LadderReadings {
    std::vector<ElementCount> atoms[kLadderSpecies];
    std::optional<int> charge[kLadderSpecies];
    std::optional<double> named[kLadderSpecies];
};

// False where a species is no formula.
bool readFormulas(Integer s, Integer rows, LadderReadings& r)
{
    for (Integer k = 0; k <= rows; ++k) {
        const String& name = speciesname(k, s);
        r.atoms[k] = formulaAtoms(name);
        if (r.atoms[k].empty())
            return false;
        r.named[k] = namedState(name);
        r.charge[k] = r.named[k] ? std::nullopt : std::optional<int>(static_cast<int>(formulacharge(name)));
    }
    return true;
}

// How an element follows a ladder up: the rows its formulas settle and its
// atoms over all the species.
struct ElementFit {
    int settled = 0;
    double total = 0;
};

// The ladder's element, for the atoms of the species and for the atoms
// each row moves alike: of the elements of species 1, one that
// `follow`(symbol, fit) follows up every row; `keep`() keeps what the last
// follow worked out, called where it is the best so far. H and O stand in
// most species of a water ladder, so the element is another where one
// follows; else O (H2O2, H2O), else H (H+, H2). Of several, the one that
// settles more rows, then the one of fewest atoms over the ladder: N, not
// C, in C6H5NO2 and C6H5NH2; Fe, not C or N, in Fe(CN)6-3 and Fe(CN)6-4.
// False where none follows.
template <class Follow, class Keep> bool chooseElement(const LadderReadings& r, Follow follow, Keep keep)
{
    const auto tier = [](const String& symbol) { return symbol == u"H" ? 2 : (symbol == u"O" ? 1 : 0); };
    int bestTier = 3;
    ElementFit best;
    for (const ElementCount& e : r.atoms[0]) {
        ElementFit fit;
        if (!follow(e.symbol, fit))
            continue;
        const int t = tier(e.symbol);
        if (t < bestTier || (t == bestTier &&
                             (fit.settled > best.settled || (fit.settled == best.settled && fit.total < best.total)))) {
            bestTier = t;
            best = fit;
            keep();
        }
    }
    return bestTier < 3;
}

// The coefficients of rows 1..rows as the ladder is read: typed, or
// settled by the half-reaction where blank (readRows).
struct RowCoefficients {
    double upper[kLadderSpecies] = {};
    double lower[kLadderSpecies] = {};
};

// The coefficients as typed, a blank one read as 1.
RowCoefficients typedCoefficients(Integer s, Integer rows)
{
    RowCoefficients c;
    for (Integer r = 1; r <= rows; ++r) {
        c.upper[r] = typedOrOne(ee::UpperCoefficient, r, s);
        c.lower[r] = typedOrOne(ee::LowerCoefficient, r, s);
    }
    return c;
}

// The atoms of the ladder's element in species 1..rows+1, read from their
// formulas ("Fe3+" one atom, "I3-" three, "Hg2++" two): an element that
// every row balances with its coefficients c, a atoms(upper) =
// b atoms(lower). False where a species is no formula or no element
// balances every row: the coefficients then decide.
bool atomsFromFormulas(Integer s, Integer rows, const RowCoefficients& c, double* atoms)
{
    LadderReadings r;
    if (!readFormulas(s, rows, r))
        return false;
    double counts[kLadderSpecies] = {};
    const auto balance = [&](const String& symbol, ElementFit& fit) {
        for (Integer k = 0; k <= rows; ++k) {
            counts[k] = atomsOfElement(r.atoms[k], symbol);
            if (!(counts[k] > 0))
                return false;
            if (k > 0) {
                const double lower = c.lower[k] * counts[k - 1];
                const double upper = c.upper[k] * counts[k];
                if (std::fabs(upper - lower) > 1e-9 * std::max(upper, lower))
                    return false;
            }
            fit.total += counts[k];
        }
        return true;
    };
    return chooseElement(r, balance, [&] {
        for (Integer k = 0; k <= rows; ++k)
            atoms[k + 1] = counts[k];
    });
}

// A coefficient typed: a positive number (a blank one is read as 1).
bool typedCoefficient(Integer kind, Integer r, Integer s)
{
    const double v = EE(kind, r, s);
    return std::isfinite(v) && v > 0;
}

bool settledInReach(double v)
{
    return v >= kLeastCoefficient * (1 - 1e-9) && v <= kMostCoefficient * (1 + 1e-9);
}

// The water of row r as typed; none where its field is blank (the row
// then takes whatever water balances it).
std::optional<double> typedWater(Integer r, Integer s)
{
    if (ladderText(ee::Water, r, s).trimmed().isEmpty())
        return std::nullopt;
    return EE(ee::Water, r, s);
}

// One species of a row as its formula reads.
struct RowSide {
    const std::vector<ElementCount>& atoms;
    std::optional<int> charge;   // none where it is not written
    std::optional<double> named; // the state it is named by
};

// The oxidation state of the element per atom in one species: as named,
// or from its charge where the formula holds the element with oxygen (-2)
// and hydrogen (+1) alone (Br3- -1/3, Cr2O7-2 +6, N2 0). None where
// another element stands in it or the charge is not written.
std::optional<double> stateOf(const RowSide& side, const String& symbol)
{
    if (side.named)
        return side.named;
    if (!side.charge)
        return std::nullopt;
    double rest = *side.charge, count = 0;
    for (const ElementCount& e : side.atoms) {
        if (e.symbol == symbol)
            count = e.count;
        else if (e.symbol == u"O")
            rest += 2 * e.count;
        else if (e.symbol == u"H")
            rest -= e.count;
        else
            return std::nullopt;
    }
    if (!(count > 0))
        return std::nullopt;
    return rest / count;
}

// The scale a of a row with both coefficients blank, read as the
// half-reaction a Upper + m H+ + n e- = b Lower + w H2O with the element's
// atoms X balanced, a X(upper) = b X(lower): 1 where the element has one
// atom in each species (the row is per formula, as typed); else the scale
// that balances oxygen with the water, hydrogen with the H+ and the water
// (with the water blank, the two together: whatever water balances the
// oxygen) and the charge with the H+ and the electrons, the one most of
// them give. The charge counts only where no other element is left out of
// the row: Cl in Hg2Cl2 beside Hg+2 is a spectator the row does not
// write. Neither oxygen nor hydrogen counts beside a species named by its
// state, whose H, O and charge are not written. Where both species' states
// per atom are known, the n electrons move n / (difference of the states)
// atoms: that scale holds unless a balance above gives another. None where
// nothing settles the scale.
std::optional<double> settledScale(const RowSide& upper, const RowSide& lower, const String& symbol, double n, double m,
                                   std::optional<double> w)
{
    const double xu = atomsOfElement(upper.atoms, symbol), xl = atomsOfElement(lower.atoms, symbol);
    const bool perFormula = xu == 1 && xl == 1;
    if (perFormula && !upper.named && !lower.named)
        return 1.0;
    // b = rho a.
    const double rho = xu / xl;
    const auto inReach = [&](double a) {
        return std::isfinite(a) && a > 0 && settledInReach(a) && settledInReach(rho * a);
    };
    double votes[3];
    int count = 0;
    // A balance that no scale can meet (water typed 0 beside oxygen to
    // spare) tells against any other reading.
    bool refused = false;
    // a coefficient = rest: a scale where it is one that can be.
    const auto vote = [&](double coefficient, double rest) {
        if (!(std::fabs(coefficient) > 1e-9))
            return;
        const double a = rest / coefficient;
        if (inReach(a))
            votes[count++] = a;
        else
            refused = true;
    };
    const auto excess = [&](const char* element) {
        const QString e = QString::fromLatin1(element);
        return atomsOfElement(upper.atoms, e) - rho * atomsOfElement(lower.atoms, e);
    };
    // A species named by its state has no known H or O ("S(-II)" may be
    // H2S, HS- or S2-): no balance of either can be written for the row.
    if (!upper.named && !lower.named) {
        const double oxygen = excess("O"), hydrogen = excess("H");
        if (w) {
            vote(oxygen, *w);
            vote(hydrogen, 2 * *w - m);
        } else {
            vote(hydrogen - 2 * oxygen, -m);
        }
    }
    bool spectator = false;
    for (const std::vector<ElementCount>* side : {&upper.atoms, &lower.atoms})
        for (const ElementCount& e : *side)
            if (e.symbol != symbol && e.symbol != u"O" && e.symbol != u"H") {
                const double u = atomsOfElement(upper.atoms, e.symbol), l = rho * atomsOfElement(lower.atoms, e.symbol);
                spectator = spectator || std::fabs(u - l) > 1e-9 * std::max(u, l);
            }
    if (upper.charge && lower.charge && !spectator)
        vote(*upper.charge - rho * *lower.charge, n - m);
    const auto same = [](double x, double y) { return std::fabs(x - y) <= 1e-6 * std::max(x, y); };
    if (const auto su = stateOf(upper, symbol), sl = stateOf(lower, symbol); su && sl) {
        const double a = n / (*su - *sl) / xu;
        if (inReach(a) && !refused && std::all_of(votes, votes + count, [&](double v) { return same(v, a); }))
            return a;
    }
    if (perFormula)
        return 1.0;
    // The scale most of them give; none where they split evenly.
    int most = 0;
    double best = 0;
    bool even = false;
    for (int i = 0; i < count; ++i) {
        const auto agree =
            static_cast<int>(std::count_if(votes, votes + count, [&](double v) { return same(v, votes[i]); }));
        if (agree > most) {
            most = agree;
            best = votes[i];
            even = false;
        } else if (agree == most && !same(votes[i], best)) {
            even = true;
        }
    }
    if (most == 0 || even)
        return std::nullopt;
    return best;
}

// A coefficient worked out in 64 bits as the fraction of small whole
// numbers it stands for (8 / (8/3) is 3 to the last bit), so that it
// reads as the same coefficient typed.
double wholeFraction(double v)
{
    for (int d = 1; d <= 12; ++d) {
        const double f = std::round(v * d) / d;
        if (std::fabs(v - f) <= 1e-9 * v)
            return f;
    }
    return v;
}

// The atoms a row moves where nothing settles its scale: those of the
// smallest whole-number coefficients, a X(lower) / g and b X(upper) / g,
// unless an atom then moves by a fraction of an electron; then one atom.
double unsettledAtoms(double xu, double xl, double n)
{
    const auto u = static_cast<long long>(std::llround(xu)), l = static_cast<long long>(std::llround(xl));
    if (u < 1 || l < 1)
        return 1;
    const double whole = static_cast<double>(std::lcm(u, l));
    const double each = n / whole;
    return std::fabs(each - std::round(each)) <= 1e-6 * std::max(1.0, std::fabs(each)) ? whole : 1.0;
}

// The one reading of each row that every view of the ladder takes: its
// coefficients in c[1..rows] and the atoms of the element its electrons
// move, a atoms(upper), in moved[1..rows], read from the formulas, so that
// a Frost point is per atom however the row is written and a row left
// blank gives what its balancing coefficients typed give. The element is
// one every species holds and every row with both coefficients typed
// balances with them (they are used as typed); a row with one coefficient
// typed balances the element with it; a row with both blank settles them
// itself (settledScale), or where nothing settles them moves the atoms of
// the smallest whole numbers (unsettledAtoms) with the coefficients that
// move them: Hg2Cl2 + 2 e- = 2 Hg, 1 and 2. False
// where the formulas cannot tell: c and moved are then left alone.
bool readRows(Integer s, Integer rows, RowCoefficients& c, double* moved)
{
    LadderReadings r;
    if (!readFormulas(s, rows, r))
        return false;
    double rowAtoms[kLadderSpecies] = {};
    RowCoefficients rowScale;
    // The walk up the ladder with one element.
    const auto walk = [&](const String& symbol, ElementFit& fit) {
        for (Integer k = 0; k <= rows; ++k)
            if (!(atomsOfElement(r.atoms[k], symbol) > 0))
                return false;
        fit.total = atomsOfElement(r.atoms[0], symbol);
        for (Integer k = 1; k <= rows; ++k) {
            const double nl = atomsOfElement(r.atoms[k - 1], symbol), nu = atomsOfElement(r.atoms[k], symbol);
            const double upper = EE(ee::UpperCoefficient, k, s), lower = EE(ee::LowerCoefficient, k, s);
            const double n = EE(ee::Electrons, k, s);
            const bool upperTyped = typedCoefficient(ee::UpperCoefficient, k, s),
                       lowerTyped = typedCoefficient(ee::LowerCoefficient, k, s);
            // The upper coefficient a: as typed, or settled by the
            // half-reaction. Where nothing settles the row, the one that
            // moves the atoms the Frost diagram moves, so that every view
            // conserves the element alike.
            double a = 1;
            std::optional<double> unsettled;
            if (upperTyped && lowerTyped) {
                if (std::fabs(upper * nu - lower * nl) > 1e-9 * std::max(upper * nu, lower * nl))
                    return false;
                a = upper;
            } else if (upperTyped) {
                a = upper;
            } else if (lowerTyped) {
                a = lower * nl / nu;
            } else if (const std::optional<double> scale = settledScale(
                           {r.atoms[k], r.charge[k], r.named[k]}, {r.atoms[k - 1], r.charge[k - 1], r.named[k - 1]},
                           symbol, n, EE(ee::Hydrogen, k, s), typedWater(k, s))) {
                a = *scale;
            } else {
                unsettled = unsettledAtoms(nu, nl, n);
                a = *unsettled / nu;
            }
            fit.settled += unsettled ? 0 : 1;
            rowAtoms[k] = unsettled ? *unsettled : a * nu;
            rowScale.upper[k] = upperTyped ? upper : wholeFraction(a);
            rowScale.lower[k] = lowerTyped ? lower : wholeFraction(a * nu / nl);
            fit.total += nu;
        }
        return true;
    };
    return chooseElement(r, walk, [&] {
        c = rowScale;
        for (Integer k = 1; k <= rows; ++k)
            moved[k] = rowAtoms[k];
    });
}

// log10 of the atoms that the coefficients alone give species 1..rows+1
// (each row a atoms(upper) = b atoms(lower)), the lowest species 0.
void coefficientLogAtoms(const RowCoefficients& c, Integer rows, double* logs)
{
    logs[0] = 0;
    for (Integer r = 1; r <= rows; ++r)
        logs[r] = logs[r - 1] + std::log10(c.lower[r]) - std::log10(c.upper[r]);
}

// A coefficient as stored is 32-bit: "0.01" is a little less than 0.01.
bool coefficientInReach(double v)
{
    return v >= static_cast<double>(static_cast<Single>(kLeastCoefficient)) &&
           v <= static_cast<double>(static_cast<Single>(kMostCoefficient));
}

// Whether the calculations can hold the ladder's coefficients: beyond
// these the atoms of the species and the exponents of the rows leave the
// range and the precision of the arithmetic, and no curve would be drawn
// (or only a part of one) without a word.
bool coefficientsInReach(const RowCoefficients& c, Integer rows)
{
    for (Integer r = 1; r <= rows; ++r)
        if (!coefficientInReach(c.upper[r]) || !coefficientInReach(c.lower[r]))
            return false;
    double logs[kLadderSpecies];
    coefficientLogAtoms(c, rows, logs);
    const auto [low, high] = std::minmax_element(logs, logs + rows + 1);
    return *high - *low <= std::log10(kAtomSpread) + 1e-6;
}

// Where the formulas cannot tell: each row balances the element,
// a atoms(upper) = b atoms(lower), the species of fewest counting 1.
void atomsFromCoefficients(const RowCoefficients& c, Integer rows, double* atoms)
{
    double logs[kLadderSpecies];
    coefficientLogAtoms(c, rows, logs);
    const double least = *std::min_element(logs, logs + rows + 1);
    for (Integer k = 0; k <= rows; ++k)
        atoms[k + 1] = std::pow(10.0, logs[k] - least);
}

// What a series' reading was worked out from: its rows, its species'
// names, the numbers of its rows as stored, bit for bit (a NaN matches
// itself), and the water as typed (a blank one is told from 0).
struct LadderKey {
    static constexpr Integer kinds[] = {ee::Electrons, ee::Hydrogen, ee::Water, ee::UpperCoefficient,
                                        ee::LowerCoefficient};
    static constexpr std::size_t N = std::size(kinds);
    Integer rows = -1;
    String names[kLadderSpecies];
    String water[kLadderSpecies - 1];
    std::uint32_t fields[kLadderSpecies - 1][N] = {};

    // False where series s still matches; else the key is taken anew.
    bool renew(Integer s)
    {
        const Integer n = ladderRowCount(s);
        const auto bits = [&](Integer kind, Integer r) { return std::bit_cast<std::uint32_t>(EE(kind, r, s)); };
        const auto waterText = [&](Integer r) -> const String& { return ladderText(ee::Water, r, s); };
        // A text kept since the last call shares its characters, and one
        // found equal is kept shared from then on: a long name is not
        // compared anew at every potential of a scan.
        const auto sameText = [](String& kept, const String& now) {
            if (kept.size() != now.size())
                return false;
            if (kept.isEmpty() || kept.isSharedWith(now))
                return true;
            if (kept != now)
                return false;
            kept = now;
            return true;
        };
        bool same = rows == n;
        for (Integer r = 1; same && r <= n; ++r) {
            for (std::size_t j = 0; same && j < N; ++j)
                same = fields[r - 1][j] == bits(kinds[j], r);
            same = same && sameText(water[r - 1], waterText(r));
        }
        for (Integer k = 0; same && k <= n; ++k)
            same = sameText(names[k], speciesname(k, s));
        if (same)
            return false;
        rows = n;
        for (Integer k = 0; k <= n; ++k)
            names[k] = speciesname(k, s);
        for (Integer r = 1; r <= n; ++r) {
            for (std::size_t j = 0; j < N; ++j)
                fields[r - 1][j] = bits(kinds[j], r);
            water[r - 1] = waterText(r);
        }
        return true;
    }
};

// A series' ladder as every view reads it, worked out again only when its
// species or rows change: the scans ask for it at every potential. Like
// the work array p, it belongs to the thread that computes the model.
struct LadderReading {
    LadderKey key;
    RowCoefficients coefficients;
    // Indices 1..rows+1; 1 beyond them, as for a species of one atom.
    double atoms[kLadderSpecies + 2] = {};
    // Their log10, for the scans.
    double logAtoms[kLadderSpecies + 2] = {};
    // Rows 1..rows.
    double moved[kLadderSpecies] = {};
    bool unitCoefficients = true;
    bool inReach = true;
};

// The reading of series s, or of a scratch one, worked out on every call,
// for a series beyond the tables.
const LadderReading& readingOf(Integer s)
{
    static LadderReading memo[21];
    static LadderReading scratch;
    LadderReading& m = s >= 0 && s <= 20 ? memo[s] : scratch;
    if (&m == &scratch)
        scratch.key.rows = -1;
    if (!m.key.renew(s))
        return m;
    const Integer rows = m.key.rows;
    const RowCoefficients typed = typedCoefficients(s, rows);
    m.coefficients = typed;
    m.inReach = coefficientsInReach(typed, rows);
    std::fill(std::begin(m.atoms), std::end(m.atoms), 1.0);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    if (!m.inReach) {
        std::fill(m.atoms + 1, m.atoms + rows + 2, kNaN);
        std::fill(std::begin(m.moved), std::end(m.moved), kNaN);
    } else {
        RowCoefficients settled = typed;
        const bool read = readRows(s, rows, settled, m.moved);
        // Settled coefficients beyond reach: the row as typed.
        if (read && coefficientsInReach(settled, rows))
            m.coefficients = settled;
        if (!atomsFromFormulas(s, rows, m.coefficients, m.atoms))
            atomsFromCoefficients(m.coefficients, rows, m.atoms);
        if (!read)
            for (Integer r = 1; r <= rows; ++r)
                m.moved[r] = m.coefficients.upper[r] * m.atoms[r + 1];
    }
    for (Integer k = 1; k <= rows + 1; ++k)
        m.logAtoms[k] = std::log10(m.atoms[k]);
    m.unitCoefficients = true;
    for (Integer r = 1; r <= rows; ++r)
        m.unitCoefficients = m.unitCoefficients && m.coefficients.upper[r] == 1 && m.coefficients.lower[r] == 1;
    return m;
}

} // namespace

Double ladderCoefficient(Integer kind, Integer row, Integer s)
{
    const LadderReading& m = readingOf(s);
    if (row < 1 || row > m.key.rows)
        return typedOrOne(kind, row, s);
    return kind == ee::UpperCoefficient ? m.coefficients.upper[row] : m.coefficients.lower[row];
}

bool ladderUnitCoefficients(Integer s)
{
    return readingOf(s).unitCoefficients;
}

Double ladderAtoms(Integer species, Integer s)
{
    const LadderReading& m = readingOf(s);
    if (species < 1 || species > m.key.rows + 1)
        return 1;
    return m.atoms[species];
}

Double ladderRowAtoms(Integer row, Integer s)
{
    const LadderReading& m = readingOf(s);
    if (row < 1 || row > m.key.rows)
        return 1;
    return m.moved[row];
}

bool ladderCoefficientsInReach(Integer s)
{
    return readingOf(s).inReach;
}

namespace {

// The exponent of row r at E, log10 of a[Ox] over b[Red] in the row's own
// powers: the two products single precision, the rest double.
double rowExponent(Integer r, Single E, Integer s)
{
    const Single t1 = pH(s) * EE(ee::Hydrogen, r, s);
    const Single t2 = (E - EE(ee::Potential, r, s)) * EE(ee::Electrons, r, s);
    return static_cast<double>(t1) + static_cast<double>(t2) / kNernstSlope;
}

// The element's atoms shared among the dissolved species of a ladder with
// species of more than one atom (Cl2 beside Cl-): with the row
// a Ox + n e- + m H+ = b Red, a log[Ox] - b log[Red] = x, so every log
// concentration is L_k = alpha_k u + beta_k in u = log of the lowest
// dissolved species, and u makes the atoms add up to C. Their sum grows
// with u and its logarithm is convex, so Newton's steps from above come
// down on the root without passing it. A solid lowest species, at unit
// activity, caps u at x / a of its row where it is stable: the dissolved
// total is then less than C, and the shares are of what is dissolved, as
// the log C plot draws it.
void atomLadder(Single E, Integer s, Integer firstRow, Integer q, const LadderReading& reading)
{
    double alpha[9] = {1}, beta[9] = {0}, logAtoms[9] = {0};
    const Integer firstSpecies = firstRow;
    logAtoms[0] = reading.logAtoms[firstSpecies];
    for (Integer k = 1; k <= q; ++k) {
        const Integer r = firstRow + k - 1;
        const double a = reading.coefficients.upper[r], b = reading.coefficients.lower[r];
        const double x = rowExponent(r, E, s);
        alpha[k] = b * alpha[k - 1] / a;
        beta[k] = (x + b * beta[k - 1]) / a;
        logAtoms[k] = reading.logAtoms[firstSpecies + k];
    }
    const double total = C(s);
    double logs[9];
    if (!(total > 0) || !std::isfinite(total)) {
        // No concentration: the infinitely dilute limit, where only the
        // species of fewest lowest-species units per atom are left.
        double least = alpha[0];
        for (Integer k = 1; k <= q; ++k)
            least = std::min(least, alpha[k]);
        for (Integer k = 0; k <= q; ++k)
            logs[k] =
                alpha[k] <= least * (1 + 1e-12) ? logAtoms[k] + beta[k] : -std::numeric_limits<double>::infinity();
    } else {
        const double logC = std::log10(total);
        // Above the root: where the largest single term alone holds C.
        double u = std::numeric_limits<double>::infinity();
        for (Integer k = 0; k <= q; ++k)
            u = std::min(u, (logC - logAtoms[k] - beta[k]) / alpha[k]);
        // The terms at u, scaled by the largest, and their sum: where the
        // last step leaves u as it is, they are the shares to the last bit.
        double terms[9];
        double termSum = 0;
        bool termsAtU = false;
        for (int i = 0; i < 200 && std::isfinite(u); ++i) {
            double top = -std::numeric_limits<double>::infinity();
            for (Integer k = 0; k <= q; ++k)
                top = std::max(top, logAtoms[k] + alpha[k] * u + beta[k]);
            double sum = 0, slope = 0;
            for (Integer k = 0; k <= q; ++k) {
                const double e = std::pow(10.0, logAtoms[k] + alpha[k] * u + beta[k] - top);
                terms[k] = e;
                sum += e;
                slope += e * alpha[k];
            }
            const double excess = top + std::log10(sum) - logC;
            if (!(excess > 0)) {
                termSum = sum;
                termsAtU = true;
                break;
            }
            const double step = excess * sum / slope;
            u -= step;
            if (!(step > 1e-15 * std::max(1.0, std::fabs(u))))
                break;
        }
        // A solid whose row moves no electrons never saturates (nor does
        // the log C plot draw it).
        if (iMs(s) == 1 && EE(ee::Electrons, 1, s) != 0) {
            const double onSolid = rowExponent(1, E, s) / reading.coefficients.upper[1];
            if (onSolid < u) {
                u = onSolid;
                termsAtU = false;
            }
        }
        if (termsAtU) {
            for (Integer k = 0; k <= q; ++k)
                p(k) = terms[k] / termSum;
            return;
        }
        for (Integer k = 0; k <= q; ++k)
            logs[k] = logAtoms[k] + alpha[k] * u + beta[k];
    }
    normaliseLogs(logs, q, -std::numeric_limits<double>::infinity());
    for (Integer k = 0; k <= q; ++k)
        p(k) = logs[k];
}

} // namespace

void rhoE(Single E, Integer s)
{
    const Integer q = std::clamp<Integer>(nK(s) - iMs(s), 0, 8);
    const LadderReading& m = readingOf(s);
    if (!m.inReach) {
        for (Integer k = 0; k <= q; ++k)
            p(k) = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    // Every row's coefficients 1: the species' ratios hold whatever C is,
    // and the element's atoms are alike in every species.
    if (m.unitCoefficients)
        ladder(EE, E, s, 0, 1 + iMs(s), q);
    else
        atomLadder(E, s, 1 + iMs(s), q, m);
}

void rhoR(Single E, Integer s)
{
    const Integer q = std::clamp<Integer>(nK(s) - iMs(s), 0, 3);
    ladder(ER, E, s, 0, 1 + iMs(s), q);
    if (nK2(s) >= 1)
        ladder(ER, E, s, 4, 4, std::min<Integer>(nK2(s), 3));
}

} // namespace Module1
