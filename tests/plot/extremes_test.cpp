// Typed numbers at the ends of what a field reads (1e30, the largest 32-bit
// float, a constant as tiny as 1e-38, each sign) through every plot family
// the computation draws: no float-to-integer conversion on the way may
// overflow. The sanitizer build checks each conversion (float-cast-overflow
// aborts the test); both builds check that nothing throws and no drawn
// coordinate is infinite or NaN.
#include <gtest/gtest.h>

#include "model/calculators.h"
#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/masterion.h"
#include "plot/metalligand.h"
#include "plot/otherligand.h"
#include "plot/outputcore.h"
#include "plot/redox.h"
#include "tests/plot/plotfixture.h"

namespace plottest {
namespace {

// Every number a series' input window stores, read from one typed text as
// the windows read it; the counts of rows stay those of a small example, as
// a window holds them within its fields.
void typedEverywhere(const QString& typed, Integer logForm)
{
    plotDefaults();
    no = 2;
    no2 = 1;
    const Single v = valSingle(typed);
    const Double d = val(typed);
    for (Integer s = 1; s <= no; ++s) {
        nK(s) = 3;
        nK2(s) = 3;
        Kalog(s) = Kflog(s) = Kslog(s) = pLog(s) = logForm;
        for (Integer j = 0; j <= Ka.bound(0); ++j)
            Ka(j, s) = v;
        for (Integer j = 0; j <= Kf.bound(0); ++j)
            Kf(j, s) = d;
        Kw(s) = d;
        H(s) = d;
        for (Single* x : {&C(s), &B(s), &mL(s), &nH(s), &CM(s), &CL(s), &L(s), &aN(s), &nL(s), &ionicstrength(s),
                          &constantspeciesvalue(s), &pH(s), &ref(s)})
            *x = v;
        for (Integer i = 0; i <= Ks.bound(0); ++i)
            for (Integer j = 0; j <= Ks.bound(1); ++j)
                Ks(i, j, s) = v;
        for (Integer i = 0; i <= EE.bound(0); ++i)
            for (Integer j = 0; j <= EE.bound(1); ++j)
                EE(i, j, s) = v;
        for (Integer i = 0; i <= ER.bound(0); ++i)
            for (Integer j = 0; j <= ER.bound(1); ++j)
                ER(i, j, s) = v;
        for (Integer i = 0; i <= EH.bound(0); ++i)
            for (Integer j = 0; j <= EH.bound(1); ++j)
                EH(i, j, s) = v;
        // The typed texts the plots read again; names typed as numbers too.
        for (Integer i = 0; i <= Ktext.bound(0); ++i)
            for (Integer j = 0; j <= Ktext.bound(1); ++j)
                Ktext(i, j, s) = typed;
        for (Integer i = 0; i <= Katext.bound(0); ++i)
            Katext(i, s) = typed;
        for (Integer i = 0; i <= Kftext.bound(0); ++i)
            Kftext(i, s) = typed;
        for (Integer i = 0; i <= Kstext.bound(0); ++i)
            Kstext(i, s) = typed;
        for (Integer i = 0; i <= EEtext.bound(0); ++i)
            for (Integer j = 0; j <= EEtext.bound(1); ++j)
                EEtext(i, j, s) = typed;
        for (Integer i = 0; i <= ERtext.bound(0); ++i)
            for (Integer j = 0; j <= ERtext.bound(1); ++j)
                ERtext(i, j, s) = typed;
        for (Integer i = 0; i <= EHtext.bound(0); ++i)
            for (Integer j = 0; j <= EHtext.bound(1); ++j)
                EHtext(i, j, s) = typed;
        for (Integer j = 0; j <= speciesname.bound(0); ++j)
            speciesname(j, s) = QStringLiteral("X") + QString::number(j) + QStringLiteral("+2");
        masterion(s) = QStringLiteral("Ag+");
        constantspeciesname(s) = QStringLiteral("Cl-");
    }
    miny = -v;
    maxy = v;
    for (Integer k = 0; k <= ndicator.bound(0); ++k)
        ndicator(k) = v;
}

} // namespace

TEST_F(PlotTest, TypedExtremesReachNoUnboundedIntegerConversion)
{
    const char* const typed[] = {"1e30", "3.4e38", "-3.4e38", "1e-38", "-1e-38"};
    // Every type the computation draws here; precipitation (23, 24) and
    // cyclic voltammetry (36) have tests of their own.
    std::vector<Integer> types;
    for (Integer t = 1; t <= 40; ++t)
        if (t != 20 && t != 23 && t != 24 && t != 29 && t != 30 && t != 36)
            types.push_back(t);
    for (const char* text : typed) {
        for (Integer logForm = 0; logForm <= 1; ++logForm) {
            for (Integer type : types) {
                SCOPED_TRACE(std::string(text) + (logForm != 0 ? " as log K" : " as K") + ", type " +
                             std::to_string(type));
                typedEverywhere(QString::fromLatin1(text), logForm);
                itype = type;
                // With and without the indicator band, whose value is typed too.
                for (Integer band : {0, 1}) {
                    ind = band;
                    RecordingGraphics g(1024, 768);
                    EXPECT_NO_THROW(outputDispatch(g));
                    EXPECT_EQ(g.nonFinite(), 0) << "band " << band;
                }
            }
            // The solves and tables the input windows compute from the same
            // texts.
            SCOPED_TRACE(std::string(text) + (logForm != 0 ? " as log K" : " as K") + ", solves");
            typedEverywhere(QString::fromLatin1(text), logForm);
            const QString t = QString::fromLatin1(text);
            for (Integer type : {25, 26, 27}) {
                itype = type;
                EXPECT_NO_THROW(recomputeMasterIon());
            }
            EXPECT_NO_THROW(solveMasterIon(1));
            EXPECT_NO_THROW(redoxFractionRows(1, t));
            EXPECT_NO_THROW(frostPoints(1));
            EXPECT_NO_THROW(computeBuffer(1, t, t));
            EXPECT_NO_THROW(pLend(1));
            EXPECT_NO_THROW(pLupper(1));
            EXPECT_NO_THROW(baseSaturation(t, t, t, t, logForm != 0));
        }
    }
}

} // namespace plottest
