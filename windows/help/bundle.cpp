/*
 * Resolves the help pages, formula pictures, icon and beep sound by name from the bundled
 * resources, and holds each result after it is first made. Page accessors go through page(), which
 * asks the installed loader (or loadBundledPage) and keeps only successful loads in a name-keyed
 * map that setPageLoader empties. loadBundledPage reads the markup text through pageSource and,
 * for the two Kf halves, cuts the full table with tableHalf before laying it out. Pictures are
 * drawn once into function statics at twice their size, the formula ones through drawFormulaLines.
 * beepMP3 probes for the sound once after each resetSound and holds the outcome.
 */
#include "windows/help/bundle.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "model/constants.h"
#include "platform/paintergraphics.h"
#include "platform/qt/qtseams.h"
#include "platform/seams.h"

namespace help {

namespace {

// The installed page loader; while empty, page() falls back to loadBundledPage.
std::function<PagePtr(const QString&)> pageLoader;
// Pages already loaded, by resource name. Only non-null results are stored, so the raw pointers
// handed out stay valid until setPageLoader empties the map.
std::map<QString, PagePtr> heldPages;

// Answers whether the beep exists; while empty, beepMP3 checks the bundled resource itself.
std::function<bool()> soundProbe;
// Set on the first beepMP3 call so the probe runs only once until resetSound clears it.
bool soundLooked = false;
// The sound found by the last probe; empty when the probe said no or has not run.
std::optional<BundleSound> heldSound;

// Gives the held page for a name, loading and storing it on first request; the returned pointer is
// owned by the map, not by the caller.
const DefinitionPage* page(const QString& name)
{
    auto it = heldPages.find(name);
    if (it != heldPages.end())
        return it->second.get();
    // A page that does not load is asked for again at the next call.
    PagePtr loaded = pageLoader ? pageLoader(name) : loadBundledPage(name);
    if (!loaded)
        return nullptr;
    // The name is known to be absent here, so emplace always inserts, and its iterator leads
    // straight to the stored pointer.
    return heldPages.emplace(name, std::move(loaded)).first->second.get();
}

} // namespace

void registerBundle()
{
    // Called before every resource read in this file, so each reader works regardless of which
    // entry point runs first.
    platform::registerBundledResources();
}

void setPageLoader(std::function<PagePtr(const QString&)> loader)
{
    pageLoader = std::move(loader);
    // Pages from the previous loader are dropped so the new loader answers every later request.
    heldPages.clear();
}

QString pageSource(const QString& name)
{
    // The ":/" paths below resolve only once the bundled resources are registered.
    registerBundle();
    QString base = name;
    // Both "LogConcPNG.png" and "LogConcPNG" map to ":/pages/LogConcPNG.txt"; only a trailing
    // ".png" is removed.
    if (base.endsWith(QStringLiteral(".png")))
        base.chop(4);
    QFile file(QStringLiteral(":/pages/") + base + QStringLiteral(".txt"));
    // A missing resource returns the empty string, and so does an empty file; loadBundledPage
    // treats both as no page.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A row is a line that starts with '|' after trimming but not with "|!"; "|!" lines and other text
// are copied like the surrounding text. Text before the first row goes into both halves, non-row
// lines between the first and last rows go into both, and text after the last row goes only into
// half 2.
QString tableHalf(const QString& source, int half)
{
    const QStringList lines = source.split(u'\n');
    auto isRow = [](const QString& l) {
        const QString t = l.trimmed();
        return t.startsWith(u'|') && !t.startsWith(QStringLiteral("|!"));
    };
    // The first pass counts rows and finds the first and last row lines, so the second pass can
    // split the rows and place the text around them.
    qsizetype rows = 0, first = -1, last = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (isRow(lines[i])) {
            ++rows;
            if (first < 0)
                first = i;
            last = i;
        }
    // Rounds up, so an odd count gives the extra row to half 1: with 5 rows, half 1 takes rows 0
    // to 2 and half 2 takes rows 3 and 4.
    const qsizetype firstHalf = (rows + 1) / 2;
    QStringList out;
    qsizetype row = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isRow(lines[i])) {
            // Half 1 takes the rows before firstHalf. Any other half value takes the rows from
            // firstHalf on.
            if ((row < firstHalf) == (half == 1))
                out << lines[i];
            ++row;
        } else if (first < 0 || i < first || (i > last && half == 2) || (i > first && i < last)) {
            out << lines[i];
        }
    }
    return out.join(u'\n');
}

PagePtr loadBundledPage(const QString& name)
{
    // The two Kf halves have no markup file of their own: both read "KfTablePNG.png" and keep
    // their share of its rows.
    const bool half1 = name == QStringLiteral("KfTable1PNG.png");
    const bool half2 = name == QStringLiteral("KfTable2PNG.png");
    QString source = pageSource(half1 || half2 ? QStringLiteral("KfTablePNG.png") : name);
    // Gives null, not an empty page, so page() stores nothing and tries again on the next request.
    if (source.isEmpty())
        return nullptr;
    if (half1 || half2)
        source = tableHalf(source, half1 ? 1 : 2);
    auto laid = std::make_shared<MarkupPage>(source);
    // A printed half is fitted to the page height: it must be no wider
    // than tall to fit the page's width as well.
    if (half1 || half2)
        laid->extendTo(laid->width());
    return laid;
}

void drawFormulaLines(Graphics& g, double w, double h, const QStringList& lines, double size)
{
    // Guards the max_element below, which would dereference an empty range.
    if (lines.isEmpty())
        return;
    // Each line at the size that fits its width; then all of them smaller
    // together until the lines, each as high as it reaches, fit the height.
    std::vector<double> sizes;
    // Each line starts at size and loses 0.5 at a time until it fits w less 8 or reaches 6. With
    // size 16 and w 222, a line stops shrinking once it measures no more than 214.
    for (const QString& line : lines) {
        double s = size;
        g.setTextSize(s);
        while (formulaWidth(g, line) > w - 8 && s > 6)
            g.setTextSize(s -= 0.5);
        sizes.push_back(s);
    }
    // Stopping on the largest size makes the loop end: once largest − shrink is 6 or less, every
    // line already sits at the floor of 6.
    const double largest = *std::max_element(sizes.begin(), sizes.end());
    std::vector<FormulaReach> reaches(sizes.size());
    // Shrinks all lines by the same amount so their relative sizes stay, each held at 6 at the
    // least, and lays them out at the first shrink whose total height fits h less 4.
    for (double shrink = 0;; shrink += 0.5) {
        double total = 0;
        for (size_t i = 0; i < sizes.size(); ++i) {
            g.setTextSize(std::max(6.0, sizes[i] - shrink));
            reaches[i] = formulaReach(g, lines[static_cast<qsizetype>(i)]);
            total += reaches[i].up + reaches[i].down;
        }
        if (total <= h - 4 || largest - shrink <= 6) {
            // What is left over is shared out evenly above and below each line.
            const double gap = std::max(0.0, h - total) / static_cast<double>(sizes.size());
            double y = 0;
            for (size_t i = 0; i < sizes.size(); ++i) {
                const QString& line = lines[static_cast<qsizetype>(i)];
                g.setTextSize(std::max(6.0, sizes[i] - shrink));
                y += gap / 2 + reaches[i].up;
                // Centres each line across the full box width at its own final size.
                drawFormula(g, line, (w - formulaWidth(g, line)) / 2, y);
                y += reaches[i].down + gap / 2;
            }
            return;
        }
    }
}

// Six lines in pairs: each reaction is followed by its constant. eqnCaPNG draws them at size 14 in
// a 300 x 220 box.
QStringList eqnCaLines()
{
    return {QStringLiteral("Al(OH)3 + 3 H+ = Al+3 + 3 H2O"),
            QStringLiteral("K_H/Al = {[Al+3]}/{[H+]^3}"),
            QStringLiteral("3 CaX2 + 2 Al+3 = 2 AlX3 + 3 Ca+2"),
            QStringLiteral("K_Al/Ca = {(AlX3)^2 [Ca+2]^3}/{(CaX2)^3 [Al+3]^2}"),
            QStringLiteral("CaX2 + 2 H+ = 2 HX + Ca+2"),
            QStringLiteral("K_H/Ca = {(HX)^2 [Ca+2]}/{(CaX2) [H+]^2}")};
}

void BundleSound::play() const
{
    // Plays by the stored name through the platform sound seam; this class does no check of its
    // own.
    platform::sound().play(name_);
}

// Clears the held outcome and installs the probe, so the next beepMP3 call looks again.
void resetSound(std::function<bool()> probe)
{
    soundProbe = std::move(probe);
    soundLooked = false;
    heldSound.reset();
}

} // namespace help

using help::DefinitionPage;

// Returns a pointer into heldSound; it stays valid until resetSound, and is null when the sound is
// absent.
const help::BundleSound* beepMP3()
{
    using namespace help;
    if (!soundLooked) {
        soundLooked = true;
        const bool present =
            soundProbe ? soundProbe() : (registerBundle(), QFile::exists(QStringLiteral(":/sounds/beep.wav")));
        if (present)
            heldSound.emplace(QStringLiteral("beep"));
    }
    return heldSound ? &*heldSound : nullptr;
}

namespace {

// A picture of w x h pixels drawn at twice the size, white.
QImage twice(int w, int h)
{
    // The pixel buffer is twice each side, and the device pixel ratio of 2 lets painters keep
    // using w x h logical coordinates.
    QImage image(2 * w, 2 * h, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    return image;
}

// The formula lines drawn into a picture of w x h.
QImage formulaPicture(int w, int h, const QStringList& lines, double size)
{
    QImage image = twice(w, h);
    QPainter painter(&image);
    PainterGraphics g(painter);
    // Sets the colour of the formula text before the lines are drawn.
    g.setColor(QColor(1, 1, 1));
    help::drawFormulaLines(g, w, h, lines, size);
    return image;
}

} // namespace

QImage daviesPNG()
{
    // The static is built on the first call only; the two Davies constants fill %1 and %2 of the
    // first line.
    static const QImage picture =
        formulaPicture(222, 70,
                       {QStringLiteral("log f_z = \u2212z^2 ( {%1 \u221AI}/{1 + \u221AI} \u2212 %2 I )")
                            .arg(Module1::kDaviesA)
                            .arg(Module1::kDaviesB),
                        QStringLiteral("\\z: \\charge, \\I: \\ionic \\strength, \\25 \\\u00B0C")},
                       16);
    return picture;
}

QImage eqnCaPNG()
{
    // Drawn once on the first call at size 14 into a 300 x 220 picture.
    static const QImage picture = formulaPicture(300, 220, help::eqnCaLines(), 14);
    return picture;
}

QImage velmo64()
{
    static const QImage picture = [] {
        // 128 pixels at ratio 2 give the 64 x 64 logical icon the header names.
        QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 64);
        sky.setColorAt(0, QColor(46, 110, 190));
        sky.setColorAt(1, QColor(20, 60, 120));
        p.setBrush(sky);
        p.setPen(Qt::NoPen);
        // A rounded square inset 2 logical pixels on each side of the 64-unit area.
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
        // A titration curve: flat, a steep rise at equivalence, flat again.
        QPainterPath curve;
        curve.moveTo(10, 50);
        curve.cubicTo(26, 48, 28, 44, 31, 34);
        curve.cubicTo(33, 24, 36, 18, 54, 15);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 60));
        // The dot sits at the end of the first cubic, where the steep rise is.
        p.drawEllipse(QPointF(31, 33), 4.5, 4.5);
        return image;
    }();
    return picture;
}

// Each expansion defines an accessor that loads its page on the first call and returns the held
// page afterwards, or null when loading fails.
#define VELMO_PAGE(accessor, file)                                                                                     \
    const DefinitionPage* accessor()                                                                                   \
    {                                                                                                                  \
        return help::page(QStringLiteral(file));                                                                       \
    }

// The file names keep their exact letter case.
VELMO_PAGE(LogConcPNG, "LogConcPNG.png")
VELMO_PAGE(AcidAlphaPNG, "AcidAlphaPNG.png")
VELMO_PAGE(SolvepHPNG, "solvepHPNG.png")
VELMO_PAGE(TitrationPNG, "titrationPNG.png")
VELMO_PAGE(BufferCapacityPNG, "BufferCapacityPNG.png")
VELMO_PAGE(MetalLigandDeltaPNG, "MetalLigandDeltaPNG.png")
VELMO_PAGE(RedoxPNG, "redoxPNG.png")
VELMO_PAGE(EHpHPNG, "EHpHPNG.png")
VELMO_PAGE(CyclicPNG, "cyclicPNG.png")
VELMO_PAGE(BaseSaturationPNG, "BaseSaturationPNG.png")
VELMO_PAGE(IonicStrengthPNG, "IonicStrengthPNG.png")
VELMO_PAGE(FrostPNG, "FrostPNG.png")
VELMO_PAGE(RozaDrawPNG, "RozaDrawPNG.png")
VELMO_PAGE(KfTablePNG, "KfTablePNG.png")
VELMO_PAGE(KfTable1PNG, "KfTable1PNG.png")
VELMO_PAGE(KfTable2PNG, "KfTable2PNG.png")
