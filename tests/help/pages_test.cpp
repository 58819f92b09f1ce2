// The program's own definition pages: every page loads and fits its width,
// the Kf table's two printed halves hold each row once, the worked numbers
// and the rules each page states agree with what the program does, every
// page with constants names its sources where it is drawn, and fractions
// and paragraphs are laid out cleanly.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "model/constants.h"
#include "model/formula.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/acidbase.h"
#include "windows/help/bundle.h"
#include "windows/help/definitionpages.h"

using namespace Module1;

namespace {

const char* const kPageNames[] = {
    "LogConcPNG.png",          "AcidAlphaPNG.png", "solvepHPNG.png",  "titrationPNG.png", "BufferCapacityPNG.png",
    "MetalLigandDeltaPNG.png", "redoxPNG.png",     "EHpHPNG.png",     "cyclicPNG.png",    "BaseSaturationPNG.png",
    "IonicStrengthPNG.png",    "FrostPNG.png",     "RozaDrawPNG.png", "KfTablePNG.png",
};

QString fixed(double x, int decimals)
{
    // Pages write negative numbers with the minus sign U+2212.
    QString s = QString::number(std::abs(x), 'f', decimals);
    return x < 0 ? QString(QChar(0x2212)) + s : s;
}

// A monoprotic acid in series 1 (no activity correction).
void acid(double K)
{
    resetModel();
    nK(1) = 1;
    Ka(1, 1) = static_cast<Single>(K);
    chargeH(1) = 0;
    iDavies(1) = 0;
}

double alpha1(double H)
{
    alpha(static_cast<Single>(H), 1);
    return a(1);
}

// The pH at which the charge balance H + Na = C alpha1 + Kw/H holds.
double solvePh(double C, double Na)
{
    double lo = 0, hi = 14;
    for (int i = 0; i < 100; ++i) {
        const double pH = (lo + hi) / 2, H = std::pow(10.0, -pH);
        const double excess = H + Na - C * alpha1(H) - 1e-14 / H;
        (excess > 0 ? lo : hi) = pH;
    }
    return (lo + hi) / 2;
}

// The Davies term of the program's coefficients at ionic strength I, by
// hand: log f = -z^2 g (Davies, Ion Association, with 0.15 I).
double daviesG(double I)
{
    return 0.51 * std::sqrt(I) / (1 + std::sqrt(I)) - 0.15 * I;
}

// Page t as the main window draws it, on a screen canvas at scale 1 (1035
// wide less 35) or printed whole onto a 1035 x 700 page.
RecordingGraphics drawnPage(Integer t, bool print)
{
    help::setPageLoader(nullptr);
    itype = t;
    iprint = print ? 1 : 0;
    canvaswidth = 1035;
    canvasheight = 700;
    RecordingGraphics g(1035, 700);
    g.setPaged(true);
    help::drawDefinitionPage(g, 0);
    iprint = 0;
    itype = 0;
    return g;
}

// The drawn lines of text: fragments whose baselines lie within half a
// text size of each other, read left to right, a blank where they part.
std::vector<QString> drawnLines(const RecordingGraphics& g)
{
    std::vector<DrawOp> texts = g.texts();
    std::sort(texts.begin(), texts.end(), [](const DrawOp& a, const DrawOp& b) { return a.y < b.y; });
    std::vector<std::vector<DrawOp>> lines;
    for (const DrawOp& t : texts) {
        if (lines.empty() || t.y - lines.back().back().y > 0.5 * t.textSize)
            lines.emplace_back();
        lines.back().push_back(t);
    }
    std::vector<QString> out;
    for (auto& line : lines) {
        std::sort(line.begin(), line.end(), [](const DrawOp& a, const DrawOp& b) { return a.x < b.x; });
        QString text;
        double right = line.front().x;
        for (const DrawOp& t : line) {
            if (t.x > right + 0.2 * t.textSize)
                text += u' ';
            text += t.text;
            right = t.x + 0.5 * t.textSize * static_cast<double>(t.text.size());
        }
        out.push_back(text);
    }
    return out;
}

// Every fraction bar drawn: its numerator wholly above it, its denominator
// wholly below it (recording metrics: ascent = size, descent = size / 4),
// and the bar reaching past both on either side. Returns the bars seen.
int expectFractionsClearOfTheirBars(const RecordingGraphics& g)
{
    const std::vector<DrawOp> texts = g.texts();
    int bars = 0;
    for (const DrawOp& bar : g.ops()) {
        if (bar.kind != DrawOp::Line || bar.y != bar.y2)
            continue;
        std::vector<DrawOp> num, den;
        for (const DrawOp& t : texts) {
            const double right = t.x + 0.5 * t.textSize * static_cast<double>(t.text.size());
            if (right <= bar.x || t.x >= bar.x2)
                continue;
            if (t.y < bar.y && t.y > bar.y - 1.6 * t.textSize)
                num.push_back(t);
            else if (t.y > bar.y && t.y < bar.y + 2.2 * t.textSize)
                den.push_back(t);
        }
        if (num.empty() || den.empty())
            continue; // a rule, not a fraction
        ++bars;
        for (const DrawOp& t : num)
            EXPECT_LT(t.y + 0.25 * t.textSize, bar.y) << "numerator " << t.text.toStdString();
        for (const DrawOp& t : den)
            EXPECT_GT(t.y - t.textSize, bar.y) << "denominator " << t.text.toStdString();
        for (const auto* part : {&num, &den})
            for (const DrawOp& t : *part) {
                EXPECT_GT(t.x, bar.x) << t.text.toStdString();
                EXPECT_LT(t.x + 0.5 * t.textSize * static_cast<double>(t.text.size()), bar.x2) << t.text.toStdString();
            }
    }
    return bars;
}

} // namespace

TEST(Pages, EveryPageLoadsAndFitsItsWidth)
{
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(QGuiApplication::font());
    PainterGraphics g(painter);
    for (const char* name : kPageNames) {
        SCOPED_TRACE(name);
        const QString source = help::pageSource(QString::fromLatin1(name));
        ASSERT_FALSE(source.isEmpty());
        const help::MarkupPage page(source, g);
        EXPECT_EQ(page.width(), 1000);
        EXPECT_GT(page.height(), 200);
        for (const auto& op : page.ops()) {
            if (op.kind != help::MarkupPage::Op::Text && op.kind != help::MarkupPage::Op::Formula)
                continue;
            g.setTextSize(op.size);
            g.setBold(op.bold);
            const double w =
                op.kind == help::MarkupPage::Op::Text ? g.textWidth(op.text) : help::formulaWidth(g, op.text);
            EXPECT_LE(op.x + w, 1000) << op.text.toStdString();
        }
    }
    // The accessors hold the program's pages.
    help::setPageLoader(nullptr);
    for (int t = 41; t <= 54; ++t)
        EXPECT_NE(help::pageFor(t), nullptr) << t;
    EXPECT_NE(KfTable1PNG(), nullptr);
    EXPECT_NE(KfTable2PNG(), nullptr);
}

TEST(Pages, KfHalvesHoldEveryRowOnceAndFitAPageHeight)
{
    const QString source = help::pageSource(QStringLiteral("KfTablePNG.png"));
    auto rows = [](const QString& text) {
        QStringList out;
        for (const QString& line : text.split(u'\n'))
            if (line.startsWith(u'|') && !line.startsWith(QStringLiteral("|!")))
                out << line;
        return out;
    };
    const QStringList all = rows(source);
    ASSERT_GT(all.size(), 20);
    EXPECT_EQ(rows(help::tableHalf(source, 1)) + rows(help::tableHalf(source, 2)), all);
    EXPECT_TRUE(help::tableHalf(source, 2).contains(QStringLiteral("|! Metal"))) << "each half has the header";
    for (const help::DefinitionPage* half : {KfTable1PNG(), KfTable2PNG()}) {
        ASSERT_NE(half, nullptr);
        EXPECT_LE(half->width(), half->height());
    }
}

TEST(Pages, WorkedNumbersAgreeWithTheModel)
{
    // Acetic acid, Ka 1.75e-5 (Harris, Quantitative Chemical Analysis,
    // Appendix G); Kw 1.00e-14.
    acid(1.75e-5);
    const double pKa = -std::log10(static_cast<double>(static_cast<Single>(1.75e-5)));
    alpha1(std::pow(10.0, -pKa));
    EXPECT_NEAR(a(0), a(1), 1e-6); // the lines cross at pH = pKa
    struct Case {
        const char* page;
        QString text;
    };
    const double H5 = 1e-5;
    const double beta = std::log(10.0) * (0.1 * alpha1(1.75e-5) * a(0) + 1.75e-5 + 1e-14 / 1.75e-5);
    const double nernst = kNernstSlope;
    const double ratio = std::pow(10.0, (0.800 - 0.771) / nernst);
    // Randles-Sevcik (Bard and Faulkner, eq. 6.2.19) with CODATA 2018 F and R.
    const double F = 96485.33212, R = 8.314462618, T = 293;
    const double ip = 0.4463 * F * 0.0314 * 1e-5 * std::sqrt(F * 0.1 * 1e-5 / (R * T)) * 1e6;
    // The base saturation calculator's Cardano solution for its example.
    const double KHAl = std::pow(10.0, 6.5), KAlCa = std::pow(10.0, 0.98), KHCa = std::pow(10.0, 4.62), CaX2 = 0.5;
    const double q = std::sqrt(std::pow(KHCa, 3) / KAlCa / (KHAl * KHAl));
    const double m = (CaX2 - 1) * q;
    const double u = std::cbrt(m * 0.5 + std::sqrt(m * m * 0.25 + q * q * q / 27));
    const double HX = q / 3 / u - u, AlX3 = 1 - CaX2 - HX;
    const double x = std::log10(std::cbrt(std::pow(CaX2, 3) * KHAl * KHAl * KAlCa / (AlX3 * AlX3)));
    // Davies activity coefficients at I = 0.1.
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    davies(1);
    const double f1 = f(1), f2 = f(2);
    acid(1.75e-5);
    // Cu+2 with NH3 at pL 3 (Harris, Appendix I).
    resetModel();
    nK(1) = 4;
    const double logK[] = {3.99, 3.34, 2.73, 1.97};
    for (int j = 1; j <= 4; ++j)
        Kf(j, 1) = std::pow(10.0, logK[j - 1]);
    F0prime(1) = 1;
    delta(1e-3f, 1);
    const double d0 = d(0), d1 = d(1), d2 = d(2), d3 = d(3), d4 = d(4);
    acid(1.75e-5);

    const Case cases[] = {
        {"LogConcPNG.png", fixed(pKa, 3)},
        {"LogConcPNG.png", fixed(std::log10(0.05), 3)},
        {"LogConcPNG.png", fixed(solvePh(0.1, 0), 3)},
        {"AcidAlphaPNG.png", fixed(alpha1(H5), 3)},
        {"solvepHPNG.png", fixed(solvePh(0.1, 0), 3)},
        {"solvepHPNG.png", fixed(solvePh(0.1, 0.1), 3)},
        {"titrationPNG.png", fixed(pKa, 3)},
        {"titrationPNG.png", fixed(solvePh(0.05, 0.05), 3)},
        {"BufferCapacityPNG.png", fixed(beta, 4)},
        {"MetalLigandDeltaPNG.png", fixed(d0, 3) + ", δ_1 " + fixed(d1, 3) + ", δ_2 " + fixed(d2, 3) + ", δ_3 " +
                                        fixed(d3, 3) + ", δ_4 " + fixed(d4, 3)},
        {"redoxPNG.png", fixed(ratio / (1 + ratio), 3)},
        {"EHpHPNG.png", fixed(1.229 - 7 * nernst, 3)},
        {"EHpHPNG.png", fixed(-7 * nernst, 3)},
        {"cyclicPNG.png", fixed(ip, 2)},
        {"cyclicPNG.png", fixed(2.218 * R * T / F * 1000, 1)},
        {"BaseSaturationPNG.png", "HX = " + fixed(HX, 3) + ", AlX3 = " + fixed(AlX3, 3)},
        {"BaseSaturationPNG.png", fixed(x, 3)},
        {"IonicStrengthPNG.png", fixed(0.5 * (0.1 * 1 + 0.1 * 1 + 0.1 * 1 + 0.05 * 4), 2)},
        {"IonicStrengthPNG.png", "f = " + fixed(f1, 3) + " for charge ±1 and f = " + fixed(f2, 3)},
        {"FrostPNG.png", fixed(0.521 + 0.153, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + ": " + c.text.toStdString());
        EXPECT_TRUE(help::pageSource(QString::fromLatin1(c.page)).contains(c.text));
    }
    // The textbook values the pages quote.
    EXPECT_EQ(fixed(solvePh(0.1, 0), 3), "2.881");
    EXPECT_EQ(fixed(solvePh(0.1, 0.1), 3), "8.879");
    EXPECT_EQ(fixed(solvePh(0.05, 0.05), 3), "8.728");
    EXPECT_EQ(fixed(ip, 2), "85.09");
    EXPECT_EQ(fixed(f1, 3), "0.781");
    EXPECT_EQ(fixed(f2, 3), "0.371");
}

TEST(Pages, FormulaTextRaisesAndLowersItsParts)
{
    // Recording double at size 10: each character 5 wide, text height 12.5.
    struct Fragment {
        QString text;
        double x, dy; // dy: below the baseline (negative: above)
    };
    struct Case {
        QString formula;
        std::vector<Fragment> fragments;
    };
    const double h = 12.5;
    const Case cases[] = {
        {"K_a1", {{"K", 0, 0}, {"a1", 5, 0.25 * h}}},
        {"10^-5", {{"10", 0, 0}, {"-5", 10, -0.3 * h}}},
        {"[ML_n]", {{"[", 0, 0}, {"M", 5, 0}, {"L", 10, 0}, {"n", 15, 0.25 * h}, {"]", 20, 0}}},
        {"K_H/Al^2", {{"K", 0, 0}, {"H/Al", 5, 0.25 * h}, {"2", 25, -0.3 * h}}},
        {"\u22120.414", {{"\u22120.414", 0, 0}}},
        {"+", {{"+", 0, 0}}},
        {"\\Fe+3", {{"Fe+3", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula.toStdString());
        RecordingGraphics g;
        g.setTextSize(10);
        help::drawFormula(g, c.formula, 0, 100);
        const std::vector<DrawOp> texts = g.texts();
        ASSERT_EQ(texts.size(), c.fragments.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.fragments[i].text);
            EXPECT_DOUBLE_EQ(texts[i].x, c.fragments[i].x);
            EXPECT_DOUBLE_EQ(texts[i].y, 100 + c.fragments[i].dy);
        }
        EXPECT_DOUBLE_EQ(help::formulaWidth(g, c.formula), texts.back().x + 5 * texts.back().text.size());
    }
    // A fraction: numerator above, denominator below, a bar between them.
    RecordingGraphics g;
    g.setTextSize(10);
    help::drawFormula(g, "{K_w}/{[H+]}", 0, 100);
    double barY = 0;
    int bars = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line) {
            ++bars;
            barY = op.y;
        }
    EXPECT_EQ(bars, 1);
    EXPECT_LT(g.texts().front().y, barY);
    EXPECT_GT(g.texts().back().y, barY);
}

TEST(Pages, StatedRulesHoldInTheProgram)
{
    // Buffer capacity: the exact form the page gives, by hand, for a diprotic
    // acid (pKa 4 and 5, 0.1 M, pH 4.5): ln 10 (h + Kw/h + C (<j^2> - <j>^2)),
    // and the sum of one-constant terms the page says falls away from it.
    const double h = std::pow(10.0, -4.5), k1 = 1e-4, k2 = 1e-5;
    const double w1 = k1 / h, w2 = k1 * k2 / (h * h), S = 1 + w1 + w2;
    const double mean = (w1 + 2 * w2) / S, square = (w1 + 4 * w2) / S;
    const double exact = std::log(10.0) * (h + 1e-14 / h + 0.1 * (square - mean * mean));
    const double sum =
        std::log(10.0) * (h + 1e-14 / h + 0.1 * (k1 * h / ((k1 + h) * (k1 + h)) + k2 * h / ((k2 + h) * (k2 + h))));
    const QString buffer = help::pageSource(QStringLiteral("BufferCapacityPNG.png"));
    EXPECT_TRUE(buffer.contains("β = " + fixed(exact, 4) + " mol/L")) << fixed(exact, 4).toStdString();
    EXPECT_TRUE(buffer.contains("terms gives " + fixed(sum, 4))) << fixed(sum, 4).toStdString();
    EXPECT_NE(fixed(exact, 4), fixed(sum, 4));
    resetModel();
    nK(1) = 2;
    Ka(1, 1) = 1e-4f;
    Ka(2, 1) = 1e-5f;
    Kw(1) = 1e-14;
    davies(1);
    EXPECT_EQ(fixed(bufferCapacity(h, 0.1, 1), 4), fixed(exact, 4)) << "the program computes the page's form";
    // With corrections K_w is divided by f(H+) f(OH-): at pH 12 the water
    // term is all of beta.
    const double plain = bufferCapacity(1e-12, 0, 1);
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    davies(1);
    const double f1 = std::pow(10.0, -daviesG(0.1));
    EXPECT_NEAR(bufferCapacity(1e-12, 0, 1) / plain, 1 / (f1 * f1), 1e-5);

    // Acid constants with corrections: K'a = Ka f(acid) / (f(H+) f(base)),
    // as both pages write it, for an acid of charge z giving a base of z - 1.
    const QString corrected = QStringLiteral("K′_a = {K_a f(HA)}/{f(H+) f(A-)}");
    EXPECT_TRUE(help::pageSource(QStringLiteral("AcidAlphaPNG.png")).contains(corrected));
    EXPECT_TRUE(help::pageSource(QStringLiteral("IonicStrengthPNG.png")).contains(corrected));
    const double g = daviesG(0.1);
    auto fz = [g](int z) { return std::pow(10.0, -z * z * g); };
    for (int z : {0, 1, -1, 2}) {
        SCOPED_TRACE(z);
        acid(1.75e-5);
        chargeH(1) = z;
        iDavies(1) = 1;
        ionicstrength(1) = 0.1f;
        davies(1);
        alpha(1e-5f, 1);
        const double expected = static_cast<double>(static_cast<Single>(1.75e-5)) * fz(z) / (fz(1) * fz(z - 1)) / 1e-5;
        EXPECT_NEAR(a(1) / a(0), expected, 1e-5 * expected);
    }
    // The page's worked value for acetic acid at I = 0.10.
    const double Kprime = 1.75e-5 / (fz(1) * fz(1));
    const QString alphaPage = help::pageSource(QStringLiteral("AcidAlphaPNG.png"));
    EXPECT_TRUE(alphaPage.contains("K′_a = " + fixed(Kprime * 1e5, 2) + " × 10^-5"));
    EXPECT_TRUE(alphaPage.contains("α_1 = " + fixed(Kprime / (1e-5 + Kprime), 3)));
    acid(1.75e-5);
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    davies(1);
    alpha(1e-5f, 1);
    EXPECT_EQ(fixed(a(1), 3), fixed(Kprime / (1e-5 + Kprime), 3));

    // Formation constants: K'f = Kf f(M) f(L) / f(ML); for M+2 + Y-4 at
    // I = 0.1 the Kf table's footnote gives the lowering of log K.
    const double lowering = (4 + 16 - 4) * g;
    EXPECT_TRUE(help::pageSource(QStringLiteral("KfTablePNG.png")).contains("lower log K by " + fixed(lowering, 2)));
    resetModel();
    nK(1) = 1;
    Kf(1, 1) = 1e10;
    chargeM(1) = 2;
    chargeL(1) = -4;
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    F0prime(1) = 1;
    davies(1);
    delta(1e-10f, 1);
    EXPECT_EQ(fixed(-std::log10(d(1) / d(0) / (1e10 * static_cast<double>(1e-10f))), 2), fixed(lowering, 2));
    acid(1.75e-5);
}

TEST(Pages, KfRowsCarryTheIonicStrengthOfTheirValues)
{
    // Metal-EDTA log Kf at 25 °C and I = 0.1 M (Harris, Quantitative
    // Chemical Analysis, after NIST SRD 46), Co-NTA at I = 0.1 and Hg-Cl
    // at I = 0.5: values measured there, not at I = 0.
    struct Row {
        QString metal, ligand, logK1, I;
    };
    const Row expected[] = {
        {"Mg+2", "Y-4", "8.79", "0.1"}, {"Ca+2", "Y-4", "10.65", "0.1"}, {"Cu+2", "Y-4", "18.78", "0.1"},
        {"Al+3", "Y-4", "16.4", "0.1"}, {"Fe+3", "Y-4", "25.1", "0.1"},  {"Co+2", "N(CH2COO)3-3", "10.38", "0.1"},
        {"Hg+2", "Cl-", "6.74", "0.5"}, {"Cu+2", "NH3", "3.99", "0"},
    };
    const QString source = help::pageSource(QStringLiteral("KfTablePNG.png"));
    std::map<QString, QStringList> rows;
    for (const QString& line : source.split(u'\n')) {
        if (!line.startsWith(QStringLiteral("| ")))
            continue;
        QStringList cells = line.mid(1).split(u'|');
        cells.removeLast();
        for (QString& c : cells)
            c = c.trimmed();
        rows[cells[0] + u' ' + cells[1]] = cells;
        // Every EDTA and NTA row is for I = 0.1.
        if (cells[1] == "Y-4" || cells[1].startsWith("N(CH2COO)3")) {
            EXPECT_EQ(cells.last(), "0.1") << line.toStdString();
        }
    }
    for (const Row& r : expected) {
        SCOPED_TRACE((r.metal + u' ' + r.ligand).toStdString());
        ASSERT_EQ(rows.count(r.metal + u' ' + r.ligand), 1u);
        const QStringList& cells = rows[r.metal + u' ' + r.ligand];
        EXPECT_EQ(cells[2], r.logK1);
        EXPECT_EQ(cells.last(), r.I);
    }
}

TEST(Pages, RozaDrawDrawsItsExamplesAsTheProgramDoes)
{
    // The Drawn column is the program's own drawing of the Typed column.
    const QString source = help::pageSource(QStringLiteral("RozaDrawPNG.png"));
    int rows = 0;
    for (const QString& line : source.split(u'\n')) {
        if (!line.startsWith(QStringLiteral("| ")))
            continue;
        ++rows;
        const QStringList cells = line.mid(1).split(u'|');
        QStringList typed = cells[0].trimmed().split(u' ');
        for (QString& w : typed)
            w = w.mid(1); // the page's own "\" shows the word as typed
        EXPECT_EQ(cells[1].trimmed(), "``" + typed.join(u' ') + "``") << line.toStdString();
    }
    EXPECT_GE(rows, 10);

    // What the program's rules give (each sign or digit before a word's
    // charge sign lowered a quarter of the text height, from it on raised):
    // +1 lowered, -1 raised, 0 on the line, fragment by fragment.
    struct Case {
        QString typed;
        std::vector<std::pair<QString, int>> drawn;
    };
    const Case cases[] = {
        {"2 H2O", {{"2", 1}, {"H", 0}, {"2", 1}, {"O", 0}}},
        {"pH = 7", {{"p", 0}, {"H", 0}, {"=", 0}, {"7", 1}}},
        {"2 H2O + 0.05 Fe+3",
         {{"2", 1}, {"H", 0}, {"2", 1}, {"O", 0}, {"+", -1}, {"0.05", 0}, {"F", 0}, {"e", 0}, {"+", -1}, {"3", -1}}},
        {":2 H2O + Fe+3", {{"2 H2O + Fe+3", 0}}},
        {"\\2 H2O", {{"2", 0}, {"H", 0}, {"2", 1}, {"O", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_TRUE(source.contains("``" + c.typed + "``"));
        RecordingGraphics g;
        g.setTextSize(10);
        help::drawFormula(g, "``" + c.typed + "``", 0, 100);
        const std::vector<DrawOp> texts = g.texts();
        ASSERT_EQ(texts.size(), c.drawn.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.drawn[i].first);
            EXPECT_DOUBLE_EQ(texts[i].y, 100 + 0.25 * 12.5 * c.drawn[i].second) << i;
        }
    }
}

TEST(Pages, EveryPageWithConstantsNamesItsSourcesOnScreenAndInPrint)
{
    for (Integer t = 41; t <= 54; ++t) {
        if (t == 53)
            continue; // the labelling page quotes no constant
        for (bool print : {false, true}) {
            SCOPED_TRACE(std::to_string(t) + (print ? " printed" : " on screen"));
            const RecordingGraphics g = drawnPage(t, print);
            const std::vector<DrawOp> texts = g.texts();
            EXPECT_TRUE(
                std::any_of(texts.begin(), texts.end(), [](const DrawOp& op) { return op.text == "Sources:"; }));
        }
    }
}

TEST(Pages, FractionsKeepClearOfTheirBarsWhichSpanThem)
{
    for (Integer t : {42, 45, 46, 47, 50, 51, 52}) {
        for (bool print : {false, true}) {
            SCOPED_TRACE(std::to_string(t) + (print ? " printed" : " on screen"));
            EXPECT_GT(expectFractionsClearOfTheirBars(drawnPage(t, print)), 0);
        }
    }
    // The base saturation calculator's picture of its relations.
    RecordingGraphics g(300, 220);
    help::drawFormulaLines(g, 300, 220, help::eqnCaLines(), 14);
    EXPECT_EQ(expectFractionsClearOfTheirBars(g), 3);
    for (const DrawOp& t : g.texts()) {
        EXPECT_GE(t.y - t.textSize, 0) << t.text.toStdString();
        EXPECT_LE(t.y + 0.25 * t.textSize, 220) << t.text.toStdString();
    }
}

TEST(Pages, NoParagraphEndsOnALoneWord)
{
    // No short last word ("V).", "Cu+2." of the Frost page's examples) is
    // left alone on a line.
    for (bool print : {false, true}) {
        const std::vector<QString> lines = drawnLines(drawnPage(52, print));
        ASSERT_GT(lines.size(), 8u);
        for (const QString& line : lines) {
            SCOPED_TRACE(line.toStdString());
            EXPECT_GE(line.split(u' ', Qt::SkipEmptyParts).size(), 2);
        }
    }
}

// A word of 50,000 lowered parts, each closed by a bracket ("a_)_)..."),
// and a formula of 50,000 words: laid out in one pass, each part where the
// one before ends. Drawn part by part the word would recurse once per part
// and overflow the stack (the sanitizer build runs this); the formula would
// measure the text before each word again. Each character is 5 wide in the
// recording double.
TEST(Pages, LongWordsAndFormulasAreLaidOutInOnePass)
{
    constexpr int kParts = 50000;
    const QString word = u'a' + QStringLiteral("_)").repeated(kParts);
    RecordingGraphics g;
    g.setTextSize(10);
    const double h = g.textHeight();
    help::drawFormula(g, word, 0, 100);
    const std::vector<DrawOp> texts = g.texts();
    ASSERT_EQ(texts.size(), static_cast<size_t>(1 + 2 * kParts));
    EXPECT_EQ(texts[0].text, "a");
    bool inPlace = true;
    for (int k = 1; k <= kParts && inPlace; ++k) {
        // An empty lowered part after the k-th "_", then its ")" on the line.
        const DrawOp& lowered = texts[static_cast<size_t>(2 * k - 1)];
        const DrawOp& bracket = texts[static_cast<size_t>(2 * k)];
        inPlace = lowered.text.isEmpty() && lowered.x == 5.0 * k && lowered.y == 100 + 0.25 * h &&
                  bracket.text == ")" && bracket.x == 5.0 * k && bracket.y == 100;
        EXPECT_TRUE(inPlace) << "part " << k;
    }
    // The work of measuring stays in proportion to the word.
    EXPECT_LE(g.measured(), 4 * word.size());

    // The same word on a page lays out and draws.
    RecordingGraphics page;
    const help::MarkupPage markup(QStringLiteral("# Long\n") + word, page);
    markup.draw(page);
    EXPECT_GT(page.texts().size(), static_cast<size_t>(kParts));

    // A formula of as many words: each word where the one before ends, and
    // the text before a word is not measured again for each word.
    const QString words = QStringLiteral("x ").repeated(kParts);
    RecordingGraphics line;
    line.setTextSize(10);
    help::drawFormula(line, words, 0, 100);
    ASSERT_EQ(line.texts().size(), static_cast<size_t>(kParts));
    EXPECT_EQ(line.texts().back().x, 10.0 * (kParts - 1));
    EXPECT_LE(line.measured(), 4 * words.size());
}

// The reader on markup it does not expect: braces that never close (the two
// byte strings a fuzzer found overflowing the stack) and fractions nested
// far deeper than any page. The page is not laid out; it shows one line of
// plain text naming the line at fault. Formula text drawn directly stays
// within a bounded depth too.
TEST(Pages, MalformedMarkupIsOneLineOfPlainText)
{
    const QString deep = QStringLiteral("{").repeated(100000) + u'x' + QStringLiteral("}").repeated(100000);
    struct Case {
        const char* what;
        QString source;
        qsizetype line;
    };
    const Case cases[] = {
        {"equation with an open brace", QString::fromLatin1("\x0c= a{b"), 1},
        {"formula word with an open brace", QString::fromLatin1("\x0c`x{y`\n"), 1},
        {"deep nesting", QStringLiteral("# Heading\ntext\n= ") + deep + QStringLiteral("/{y}"), 3},
        {"a brace closed first", QStringLiteral("= }a{"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingGraphics g;
        const help::MarkupPage page(c.source, g);
        ASSERT_EQ(page.ops().size(), 1u);
        EXPECT_EQ(page.ops()[0].kind, help::MarkupPage::Op::Text);
        EXPECT_EQ(page.ops()[0].text, help::pageMalformed(c.line));
        EXPECT_FALSE(page.ops()[0].text.contains(u'\n'));
        EXPECT_GT(page.height(), 0);
        page.draw(g);
        EXPECT_EQ(g.texts().size(), 1u);
    }
    // A comment may hold anything; fractions one deep within another lay out.
    RecordingGraphics g;
    const help::MarkupPage fine(QStringLiteral("% a{b\n= {1}/{{x}/{y}}"), g);
    ASSERT_EQ(fine.ops().size(), 1u);
    EXPECT_EQ(fine.ops()[0].kind, help::MarkupPage::Op::Formula);

    for (const QString& formula : {QStringLiteral("a{b"), QStringLiteral("{x}"), deep + QStringLiteral("/{y}")}) {
        RecordingGraphics direct;
        direct.setTextSize(10);
        help::drawFormula(direct, formula, 0, 100);
        EXPECT_TRUE(std::isfinite(help::formulaWidth(direct, formula)));
    }
}

// What the reader takes for a number, drawn as it stands: a sign (also the
// minus sign U+2212), ASCII digits with one decimal point, an exponent,
// then closing punctuation. Digits of other scripts are formula text.
TEST(Pages, WhatCountsAsANumber)
{
    const QStringList numbers = {
        "0",    "12", "-3", "+4", "\u22120.414", "3.",  "3.5", ".5",    "1e5", "1E-5", "2.5e+10", "6.02e\u221223",
        "1.e5", "4,", "7;", "8:", "9.",          "10)", "50%", "1.5),", ".5.", "1..",  "12\n",    "-.5"};
    const QStringList others = {"",       "-",    "+",  ".",  "-.", "e5",  ".e5",   "1e",   "1e+",         "1e5.5",
                                "1.2.3",  "(5",   "5(", "5a", "a5", "--1", "+-1",   "1,5",  "1%5",         "1e5e5",
                                "12\n\n", "12\r", "\n", " 1", "1 ", "1_a", "10^-5", "0x1F", "\u0661\u0662"};
    for (const QString& w : numbers)
        EXPECT_TRUE(help::isNumber(w)) << w.toStdString();
    for (const QString& w : others)
        EXPECT_FALSE(help::isNumber(w)) << w.toStdString();
    EXPECT_FALSE(help::isNumber(u'1' + QString(QChar(0xD800))));

    // Long runs: a number of 100,000 digits, and as many digits that do not
    // make one, read in time in proportion to their length.
    const QString digits = QStringLiteral("1").repeated(100000);
    EXPECT_TRUE(help::isNumber(digits));
    EXPECT_TRUE(help::isNumber(digits + u'.' + digits + QStringLiteral("e-") + digits + u')'));
    EXPECT_FALSE(help::isNumber(digits + u'x'));
    EXPECT_FALSE(help::isNumber(digits + u'.' + digits + u'x'));
    EXPECT_FALSE(help::isNumber(u'-' + digits + u'e' + digits + u'e'));
}

// The reader's number is the one this pattern describes (end of text, or a
// final line feed, as the pattern's "$" takes it): every word of up to five
// characters from the characters that make numbers, and a few that do not.
TEST(Pages, NumbersAreWhatThePatternDescribes)
{
    const QRegularExpression pattern(
        QStringLiteral(R"(^[-+\x{2212}]?(\d+\.?\d*|\.\d+)([eE][-+\x{2212}]?\d+)?[,;:.)%]*$)"));
    const QString alphabet = QStringLiteral("1.eE-+,)%x\n") + QChar(0x2212);
    std::vector<QString> words{QString()};
    int differences = 0;
    for (int length = 1; length <= 5; ++length) {
        std::vector<QString> longer;
        longer.reserve(words.size() * static_cast<size_t>(alphabet.size()));
        for (const QString& w : words)
            for (QChar c : alphabet) {
                longer.push_back(w + c);
                const QString& word = longer.back();
                if (help::isNumber(word) != pattern.match(word).hasMatch() && ++differences <= 10)
                    ADD_FAILURE() << word.toStdString();
            }
        words = std::move(longer);
    }
    EXPECT_EQ(differences, 0);
}

// Fractions nested eight deep, each holding two fractions one level less
// deep, around 256 parts of formula text (34 k characters in all), and
// runs of 32,000 digits that make no number: laid out and drawn whole (the
// sanitizer build runs this). In the recording double at size 10 each
// character is 5 wide, and a fraction is 6 wider than the wider of its two
// parts (a pad of 2 and a bar overhang of 1 on either side), so the bars of
// each level have a length known beforehand.
TEST(Pages, NestedFractionsAndDigitRunsAreReadInOnePass)
{
    constexpr int kDepth = 8;
    // Shown as "Ka1 + Ka1 + ... x": 18 x 6 + 1 characters.
    const QString part = QStringLiteral("K_a1 + ").repeated(18) + u'x';
    const double partWidth = 5.0 * (18 * 6 + 1);
    QString formula = part;
    for (int d = 0; d < kDepth; ++d)
        formula = u'{' + formula + QStringLiteral("}/{") + formula + u'}';

    RecordingGraphics g;
    g.setTextSize(10);
    EXPECT_DOUBLE_EQ(help::formulaWidth(g, formula), partWidth + 6 * kDepth);
    const qsizetype before = g.measured();
    help::drawFormula(g, formula, 0, 100);
    // Each part is measured once for each level of fractions it sits in and
    // a few times more, not again for every fraction above it (which once
    // took 1,000 measures a character at this depth).
    EXPECT_LE(g.measured() - before, 16 * formula.size());

    std::map<long, int> barsOfLength;
    int parts = 0;
    for (const DrawOp& op : g.ops()) {
        if (op.kind == DrawOp::Line)
            ++barsOfLength[std::lround(op.x2 - op.x)];
        else if (op.kind == DrawOp::Text && op.text == u'x')
            ++parts;
    }
    EXPECT_EQ(parts, 1 << kDepth);
    ASSERT_EQ(barsOfLength.size(), static_cast<size_t>(kDepth));
    for (int level = 1; level <= kDepth; ++level)
        EXPECT_EQ(barsOfLength[std::lround(partWidth + 6 * (level - 1) + 2)], 1 << (kDepth - level)) << level;
    // The numerator of the outermost fraction above its bar, the
    // denominator below it.
    const DrawOp* outer = nullptr;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && (outer == nullptr || op.x2 - op.x > outer->x2 - outer->x))
            outer = &op;
    ASSERT_NE(outer, nullptr);
    EXPECT_LT(g.texts().front().y, outer->y);
    EXPECT_GT(g.texts().back().y, outer->y);

    // The same equation on a page.
    RecordingGraphics page;
    const help::MarkupPage markup(QStringLiteral("= ") + formula, page);
    markup.draw(page);
    EXPECT_EQ(
        std::count_if(page.ops().begin(), page.ops().end(), [](const DrawOp& op) { return op.kind == DrawOp::Line; }),
        (1 << kDepth) - 1);

    // A word of digits that are no number: drawn as formula text, its
    // lowered part where the 32,001 characters before it end.
    const QString digits = QStringLiteral("1").repeated(32000);
    RecordingGraphics word;
    word.setTextSize(10);
    help::drawFormula(word, digits + QStringLiteral("x_a"), 0, 100);
    ASSERT_FALSE(word.texts().empty());
    EXPECT_EQ(word.texts().back().text, "a");
    EXPECT_DOUBLE_EQ(word.texts().back().x, 5.0 * 32001);
    EXPECT_DOUBLE_EQ(word.texts().back().y, 100 + 0.25 * word.textHeight());
    // And on a page, in an equation and in a paragraph.
    RecordingGraphics digitPage;
    const help::MarkupPage runs(
        QStringLiteral("= ") + digits + QStringLiteral("x\nx ") + digits + QStringLiteral("x_a"), digitPage);
    runs.draw(digitPage);
    EXPECT_TRUE(std::any_of(runs.ops().begin(), runs.ops().end(), [&](const help::MarkupPage::Op& op) {
        return op.kind == help::MarkupPage::Op::Formula && op.text == digits + u'x';
    }));
    EXPECT_TRUE(std::any_of(runs.ops().begin(), runs.ops().end(), [&](const help::MarkupPage::Op& op) {
        return op.kind == help::MarkupPage::Op::Formula && op.text == digits + QStringLiteral("x_a");
    }));
}
