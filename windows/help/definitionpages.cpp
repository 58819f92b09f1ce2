#include "windows/help/definitionpages.h"

#include <cmath>

#include "windows/help/bundle.h"

using namespace Module1;

namespace help {

namespace {

void missing(Graphics& g)
{
    g.drawText(kPageMissing, 10, 10 + g.textAscent());
}

bool usable(const DefinitionPage* page)
{
    return page != nullptr && page->width() > 0 && page->height() > 0;
}

// A printed Kf half: as high as the canvas less 20, its width in proportion.
void printHalf(Graphics& g, const DefinitionPage* page, double ch)
{
    if (!usable(page)) {
        missing(g);
        return;
    }
    drawPageInto(g, *page, 10, 10, page->width() * ch / page->height() - 20, ch - 20);
}

} // namespace

const DefinitionPage* pageFor(Integer itype)
{
    switch (itype) {
    case 41:
        return LogConcPNG();
    case 42:
        return AcidAlphaPNG();
    case 43:
        return SolvepHPNG();
    case 44:
        return TitrationPNG();
    case 45:
        return BufferCapacityPNG();
    case 46:
        return MetalLigandDeltaPNG();
    case 47:
        return RedoxPNG();
    case 48:
        return EHpHPNG();
    case 49:
        return CyclicPNG();
    case 50:
        return BaseSaturationPNG();
    case 51:
        return IonicStrengthPNG();
    case 52:
        return FrostPNG();
    case 53:
        return RozaDrawPNG();
    case 54:
        return KfTablePNG();
    default:
        return nullptr;
    }
}

bool drawDefinitionPage(Graphics& g, int scroll)
{
    const double cw = static_cast<double>(canvaswidth);
    const double ch = static_cast<double>(canvasheight);
    // 55 to 59 reach the drawing but have no page: the canvas stays white.
    if (itype < 41 || itype > 54)
        return false;
    if (itype == 54 && iprint == 1)
        iprint = 2;
    if (iprint == 2) {
        printHalf(g, KfTable1PNG(), ch);
        g.newPage();
        printHalf(g, KfTable2PNG(), ch);
        return false;
    }
    const DefinitionPage* page = pageFor(itype);
    if (!usable(page) || cw <= 0 || ch <= 0) {
        missing(g);
        return false;
    }
    const double W = page->width(), H = page->height();
    if (iprint == 1) {
        // Fitted whole by its proportions, 10 pixels in from the left and top.
        if (W / H >= cw / ch)
            drawPageInto(g, *page, 10, 10, cw - 20, H * cw / W - 20);
        else
            drawPageInto(g, *page, 10, 10, W * ch / H - 20, ch - 20);
        return false;
    }
    // The screen: the canvas width less 35, scrolled by percent of the
    // page's overhang.
    const double h = std::trunc(H * (cw - 35) / W);
    const double top = 10 - ((h + 20 - ch) * static_cast<double>(scroll)) / 100;
    drawPageInto(g, *page, 10, top, cw - 35, h);
    return true;
}

} // namespace help
