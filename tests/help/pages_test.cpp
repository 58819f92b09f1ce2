// The program's own definition pages: every page loads and fits its width,
// the Kf table's two printed halves hold each row once, and the worked
// numbers on each page agree with what the model computes.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

#include "model/constants.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "platform/testing/recordinggraphics.h"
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
    const double beta = 2.303 * (0.1 * alpha1(1.75e-5) * a(0) + 1.75e-5 + 1e-14 / 1.75e-5);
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
