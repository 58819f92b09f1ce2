// The master-ion family's computations: storing a series, the activity
// correction, the solve for the master ion, the plot data and the species
// concentrations at a chosen pX.
#include "plot/masterion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/numtext.h"
#include "platform/seams.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The pX range of every master-ion plot and of the solve.
constexpr Single kTopPX = 14;
// Steps of the solve's scan per pX unit.
constexpr Integer kSolveSteps = 1000;

bool distributionType(Integer t)
{
    return t == 21 || t == 25 || t == 27;
}

Integer seriesIndex(Integer s)
{
    return std::clamp<Integer>(s, 0, 20);
}

// The activity coefficient of charge z; callers check the charge first.
double coefficient(Integer z)
{
    return static_cast<double>(f(std::llabs(z)));
}

bool chargeFits(Integer z)
{
    return std::llabs(z) <= kMaxCharge;
}

} // namespace

Integer masterLastRow(Integer s)
{
    return std::clamp<Integer>(nK(seriesIndex(s)), 0, 9);
}

bool masterRowPresent(Integer r, Integer s)
{
    s = seriesIndex(s);
    return r >= 0 && r <= masterLastRow(s) && !Ktext(3, r, s).isEmpty();
}

bool masterConstantsUsable(Integer s)
{
    s = seriesIndex(s);
    if (Kslog(s) == 1)
        return true;
    for (Integer r = 0; r <= masterLastRow(s); ++r)
        if (masterRowPresent(r, s) && !(val(Ktext(3, r, s)) > 0))
            return false;
    return true;
}

namespace {

// C^m of row r of series s, or 1 when m is 0 (even for C = 0).
double constantFactor(Integer r, Integer s)
{
    const Single m = Ks(3, r, s);
    if (m == 0)
        return 1;
    return std::pow(static_cast<double>(constantspeciesvalue(s)), static_cast<double>(m));
}

} // namespace

Double masterRowConstant(Integer r, Integer s)
{
    return static_cast<double>(Ks(1, r, s)) * constantFactor(r, s);
}

String masterAxisName(const String& masterionText)
{
    const String stem = masterIonStem(masterionText);
    return QStringLiteral("p") + (stem.isEmpty() ? QStringLiteral("X") : stem);
}

// ---- Form to model ----

void storeMasterSeries(Integer s, MasterForm& form)
{
    Ktext(0, 0, s) = name(2);
    for (Integer r = 0; r <= 9; ++r)
        for (Integer c = 0; c < 5; ++c)
            Ktext(c + 1, r, s) = form.rows[r][c];
    ionicstrength(s) = valSingle(form.ionicStrength);
    davies(s);
    cursor_pos = form.chosen;
    for (Integer i = 1; i <= seriesCount(); ++i)
        masterion(i) = form.masterion;
    constantspeciesname(s) = form.constantName;
    constantspeciesvalue(s) = valSingle(form.constantValue);
    nK(s) = 0;
    for (Integer r = 0; r <= 9; ++r) {
        auto& row = form.rows[r];
        if (row[2].isEmpty()) {
            // Absent: nothing of an earlier constant in this row may count.
            for (Integer k = 0; k <= 3; ++k)
                Ks(k, r, s) = 0;
            Ksparsed(r, s) = 0;
            speciesname(r, s).clear();
            continue;
        }
        nK(s) = r;
        if (Ktext(2, r, s).isEmpty())
            Ktext(2, r, s) = QStringLiteral("Eqn \\") + str(r + 1);
        speciesname(r, s) = Ktext(2, r, s);
        if (row[0].isEmpty()) {
            row[0] = QStringLiteral("1");
            Ktext(1, r, s) = row[0];
        }
        // A power of ten beyond 32 bits stays infinite (or 0): the row then
        // has no number and is left out, rather than read as a small K.
        const Single k = Kslog(s) == 1 ? static_cast<Single>(std::pow(10.0, val(row[2]))) : valSingle(row[2]);
        Ks(1, r, s) = k;
        Ksparsed(r, s) = k;
        Ks(0, r, s) = valSingle(row[0]);
        if (distributionType(itype) && Ks(0, r, s) == 0)
            speciesname(r, s).clear();
        Ks(2, r, s) = valSingle(row[3]);
        Ks(3, r, s) = row[4].isEmpty() ? 0.0f : valSingle(row[4]);
    }
}

MasterForm masterFormOf(Integer s)
{
    MasterForm form;
    for (Integer r = 0; r <= 9; ++r)
        for (Integer c = 0; c < 5; ++c)
            form.rows[r][c] = Ktext(c + 1, r, s);
    form.masterion = masterion(s);
    form.constantName = constantspeciesname(s);
    form.constantValue = str(constantspeciesvalue(s));
    form.ionicStrength = str(ionicstrength(s));
    form.chosen = holdsNumber(cursor_pos) ? cursor_pos : QString();
    return form;
}

// ---- Recomputation ----

bool masterChargesFit(Integer s)
{
    bool fits = chargeFits(formulacharge(masterion(seriesIndex(no2))));
    for (Integer r = 0; r <= masterLastRow(s) && fits; ++r)
        fits = !masterRowPresent(r, s) || chargeFits(formulacharge(Ktext(2, r, s)));
    return fits;
}

bool masterCorrectionsUsable()
{
    for (Integer s = 1; s <= seriesCount(); ++s)
        if (iDavies(s) == 1 && !masterChargesFit(s))
            return false;
    return true;
}

bool masterCorrected(Integer s)
{
    return iDavies(s) == 1 && masterCorrectionsUsable();
}

bool correctMasterSeries(Integer s, bool tell)
{
    const Integer last = masterLastRow(s);
    const bool corrected = masterCorrected(s);
    const bool fits = corrected || iDavies(s) != 1;
    if (!fits && tell)
        platform::showMessage(QStringLiteral("Ion charges are too large for activity corrections!"));
    const Integer zX = formulacharge(masterion(seriesIndex(no2)));
    if (corrected)
        davies(s);
    for (Integer r = 0; r <= last; ++r) {
        if (!masterRowPresent(r, s))
            continue;
        Single k = Ksparsed(r, s);
        const Single n = Ks(2, r, s);
        // A row without the master ion (n = 0) is a concentration held
        // fixed, such as a spectator ion's: it is no equilibrium, and
        // activity has nothing to correct in it.
        if (corrected && n != 0) {
            k = static_cast<Single>(static_cast<double>(k) / coefficient(formulacharge(Ktext(2, r, s))));
            k = static_cast<Single>(std::pow(coefficient(zX), static_cast<double>(n)) * static_cast<double>(k));
        }
        Ks(1, r, s) = k;
    }
    return fits;
}

MasterIonSolve solveMasterIon(Integer s)
{
    struct Term {
        double zc; // charge times K C^m
        double n;
    };
    MasterIonSolve answer;
    answer.readout = QString::fromLatin1(kNoMasterAnswer);
    maxx = kTopPX;
    const double zX = static_cast<double>(formulacharge(masterion(s)));
    std::vector<Term> terms;
    for (Integer r = 0; r <= masterLastRow(s); ++r) {
        if (!masterRowPresent(r, s))
            continue;
        const Integer z = formulacharge(Ktext(2, r, s));
        const double c = static_cast<double>(static_cast<Single>(masterRowConstant(r, s)));
        if (!std::isfinite(c))
            return answer; // a constant without a number: no balance to solve
        if (z != 0 && c != 0)
            terms.push_back({static_cast<double>(z) * c, static_cast<double>(valSingle(Ktext(4, r, s)))});
    }
    auto balance = [&](Single x) {
        const double xd = x;
        double sum = zX * xd;
        for (const Term& t : terms)
            sum += t.zc * std::pow(xd, t.n);
        return std::fabs(sum);
    };
    Single bestX = 1;
    double best = balance(1);
    const Integer last = static_cast<Integer>(maxx) * kSolveSteps;
    for (Integer k = 1; k <= last; ++k) {
        const auto x = static_cast<Single>(std::pow(10.0, -static_cast<double>(k) / kSolveSteps));
        const double v = balance(x);
        if (v < best || (!std::isfinite(best) && std::isfinite(v))) {
            best = v;
            bestX = x;
        }
    }
    const Single L = log10(bestX);
    if (std::isfinite(best) && L < 0 && -L < maxx) {
        answer.found = true;
        answer.pX = -L;
        answer.readout = heldText(answer.pX);
    }
    return answer;
}

void recomputeMasterIon()
{
    // One plot, one choice: charges too large in any corrected series leave
    // every series uncorrected, with one message. The ticks stay, so the
    // corrections return once the charge is mended.
    if (!masterCorrectionsUsable())
        platform::showMessage(QStringLiteral("Ion charges are too large for activity corrections!"));
    for (Integer s = 1; s <= seriesCount(); ++s)
        correctMasterSeries(s, false);
    if (itype == 25 || itype == 26) {
        const MasterIonSolve solved = solveMasterIon(seriesIndex(no2));
        icursor = solved.found ? 1 : 2;
        cursor_pos = solved.readout;
    } else if (itype == 27 || itype == 28) {
        icursor = 1;
    }
}

// ---- Plot data ----

std::vector<MasterSeriesCurves> masterDistributionCurves(Single startpX)
{
    const Integer a = pointsPerUnit();
    const auto first = static_cast<Integer>(std::floor(startpX * static_cast<Single>(a)));
    const Integer last = static_cast<Integer>(kTopPX) * a;
    std::vector<MasterSeriesCurves> all;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        MasterSeriesCurves sc;
        sc.series = s;
        const Integer rows = masterLastRow(s) + 1;
        sc.species.resize(static_cast<std::size_t>(rows));
        // Per row: weight x K C^m and n; rows left out have no weight.
        std::vector<double> weight(static_cast<std::size_t>(rows), 0.0);
        std::vector<double> n(static_cast<std::size_t>(rows), 0.0);
        std::vector<bool> drawn(static_cast<std::size_t>(rows), false);
        for (Integer r = 0; r < rows; ++r) {
            if (!masterRowPresent(r, s))
                continue;
            if (!std::isfinite(masterRowConstant(r, s)))
                continue;
            const auto i = static_cast<std::size_t>(r);
            // The weight times K in 32 bits, as the constants are kept.
            weight[i] = static_cast<double>(Ks(0, r, s) * Ks(1, r, s)) * constantFactor(r, s);
            n[i] = Ks(2, r, s);
            drawn[i] = true;
            sc.species[i].reserve(static_cast<std::size_t>(last - first + 1));
        }
        std::vector<double> t(static_cast<std::size_t>(rows));
        for (Integer c = first; c <= last; ++c) {
            const Single pX = static_cast<Single>(c) / static_cast<Single>(a);
            double sum = 0;
            for (std::size_t i = 0; i < t.size(); ++i) {
                const double np = n[i] * static_cast<double>(pX);
                t[i] = np != 0 ? weight[i] / std::pow(10.0, np) : weight[i];
                sum += t[i];
            }
            for (std::size_t i = 0; i < t.size(); ++i) {
                if (!drawn[i])
                    continue;
                const bool share = std::isfinite(sum) && sum > 0 && t[i] >= 0 && sum >= t[i];
                sc.species[i].push_back({static_cast<double>(pX), share ? t[i] / sum : kNaN});
            }
        }
        all.push_back(std::move(sc));
    }
    return all;
}

namespace {

// The part of log C = L0 - n pX within pX 0..top and log C -decades..0.
std::optional<LogLine> withinBox(double L0, double n, double top, double decades)
{
    if (!std::isfinite(L0) || !std::isfinite(n))
        return std::nullopt;
    if (n == 0) {
        if (L0 > 0 || L0 < -decades)
            return std::nullopt;
        return LogLine{0, L0, top, L0};
    }
    // Where the line crosses log C = 0 and log C = -decades.
    const double atTop = L0 / n;
    const double atBottom = (L0 + decades) / n;
    const double lo = std::max(0.0, std::min(atTop, atBottom));
    const double hi = std::min(top, std::max(atTop, atBottom));
    if (!(lo < hi))
        return std::nullopt;
    return LogLine{lo, L0 - n * lo, hi, L0 - n * hi};
}

} // namespace

std::vector<MasterLogSeries> masterLogLines(Single decades)
{
    const double depth = decades;
    std::vector<MasterLogSeries> all;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        MasterLogSeries ls;
        ls.series = s;
        const Integer rows = masterLastRow(s) + 1;
        ls.species.resize(static_cast<std::size_t>(rows));
        for (Integer r = 0; r < rows; ++r) {
            if (!masterRowPresent(r, s))
                continue;
            const double k = masterRowConstant(r, s);
            // No concentration at all has no logarithm: no line.
            if (!std::isfinite(k) || k <= 0)
                continue;
            ls.species[static_cast<std::size_t>(r)] =
                withinBox(std::log10(k), static_cast<double>(Ks(2, r, s)), kTopPX, depth);
        }
        const double cc = constantspeciesvalue(s);
        if (cc > 0)
            ls.constant = withinBox(std::log10(cc), 0, kTopPX, depth);
        all.push_back(std::move(ls));
    }
    return all;
}

LogLine masterIonLine(Single decades)
{
    const double d = std::clamp(static_cast<double>(decades), 0.0, static_cast<double>(kTopPX));
    return LogLine{0, 0, d, -d};
}

// ---- Species concentrations at a chosen pX ----

std::vector<MasterTableRow> masterSpeciesTable(const String& chosen)
{
    const Integer s = seriesCount();
    const Integer rows = masterLastRow(s) + 1;
    std::vector<MasterTableRow> table(static_cast<std::size_t>(rows + 1));
    if (!holdsNumber(chosen))
        return table;
    const double pX = val(chosen);
    auto fill = [](MasterTableRow& row, double c) {
        if (!std::isfinite(c))
            return;
        row.shown = true;
        row.concentration = c;
        // Formed from 32-bit constants: its text says no more than they hold.
        row.text = heldText(c, kSingleDigits);
    };
    for (Integer r = 0; r < rows; ++r) {
        if (!masterRowPresent(r, s))
            continue;
        const double k = masterRowConstant(r, s);
        if (!std::isfinite(k))
            continue;
        auto& row = table[static_cast<std::size_t>(r)];
        if (k == 0)
            fill(row, 0);
        else
            fill(row, std::pow(10.0, std::log10(k) - static_cast<double>(Ks(2, r, s)) * pX));
    }
    fill(table.back(), std::pow(10.0, -pX));
    return table;
}

String masterChosenCaption()
{
    const Integer e = seriesIndex(no2);
    String stem = masterIonStem(masterion(e));
    if (stem.isEmpty())
        stem = QStringLiteral("X");
    if (masterCorrected(e))
        return QStringLiteral("Chosen ") + symbol_minus + QStringLiteral("log[") + stem + u']';
    return QStringLiteral("Chosen p") + stem;
}

} // namespace Module1
