/*
 * Maps plot types to the name and title slots the plot-title editor works on, writes the editor's
 * texts into the name slots of open input windows and the current type's title slot, and reads the
 * shown name back for a refill. A leading ":" marks text written in plain mode; withoutMark and
 * marked remove and add that mark. All state is Module1's: the name and mytitle slots, itype,
 * plotnote, plottitle and the windows' open flags.
 */
#include "windows/settings/titletext.h"

#include "plot/plot.h"
#include "windows/common/titleslot.h"

namespace titles {

using namespace Module1;

namespace {

const QString kPlainMark = QStringLiteral(":");

QString withoutMark(const QString& text)
{
    // Removes one mark only: "::a" becomes ":a".
    return text.startsWith(kPlainMark) ? text.mid(1) : text;
}

QString marked(const QString& text, bool plain)
{
    return plain ? kPlainMark + text : text;
}

} // namespace

// Types 11-19 give slot 1, 21, 22 and 25-28 give 2, 23 and 24 give 4, 31-40 give 3, and every
// other type gives 0. The metal-ligand test comes first.
Integer shownNameSlot(Integer t)
{
    if (metalLigand(t))
        return 1;
    if (t == 21 || t == 22 || (t >= 25 && t <= 28))
        return 2;
    if (t == 23 || t == 24)
        return 4;
    if (t >= 31 && t <= 40)
        return 3;
    return 0;
}

bool metalLigand(Integer t)
{
    return t >= 11 && t <= 19;
}

const std::vector<NameTarget>& nameTargets()
{
    using shell::Dialog;
    // Built once, on the first call. Four windows share slot 3, so an apply writes that slot once
    // for each open one, each time with the same title text.
    static const std::vector<NameTarget> targets = {
        {Dialog::Ka, &windowKaisopen, 0},
        {Dialog::Kf, &windowKfisopen, 1},
        {Dialog::BufferKf, &windowBufferKfisopen, 5},
        {Dialog::K, &windowKisopen, 2},
        {Dialog::E, &windowEisopen, 3},
        {Dialog::R, &windowRisopen, 3},
        {Dialog::Cyclic, &windowCyclicisopen, 3},
        {Dialog::P, &windowPisopen, 3},
        {Dialog::Ks, &windowKsisopen, 4},
    };
    return targets;
}

QString nameText(const NameTarget& target, const EditorTexts& texts, Integer t)
{
    if (target.slot == 5)
        return texts.complexation;
    if (target.slot == 0 && metalLigand(t))
        return texts.protonation;
    return texts.title;
}

QString composedTitle(const EditorTexts& texts, Integer t)
{
    QString title = texts.title;
    // Example: title "Cu", protonation "HL" and complexation "EDTA", with aN(no2) below 1 and
    // F0prime(no2) above 1, give "Cu, HL titrant protonation, EDTA buffer complexation", or the
    // same behind ":" in plain mode.
    if (titleSlot(t) == 1) {
        // Strict tests: exactly 1 means no side reaction.
        if (aN(no2) < 1.0f)
            title += QStringLiteral(", ") + texts.protonation + QStringLiteral(" titrant protonation");
        if (F0prime(no2) > 1.0)
            title += QStringLiteral(", ") + texts.complexation + QStringLiteral(" buffer complexation");
    }
    return marked(title, texts.plain);
}

Repaints apply(const EditorTexts& texts)
{
    Repaints out;
    if (plotnote) {
        for (const NameTarget& target : nameTargets()) {
            if (!*target.isopen)
                continue;
            name(target.slot) = marked(nameText(target, texts, itype), texts.plain);
            out.windows.push_back(target.window);
        }
    }
    if (plottitle) {
        // A negative slot writes no title, yet main is still set, so the main window repaints
        // anyway.
        if (const Integer slot = titleSlot(itype); slot >= 0) {
            mytitle(slot) = composedTitle(texts, itype);
            titleslot::typed(slot);
        }
        out.main = true;
    }
    return out;
}

Refill refill(bool plain)
{
    Refill out;
    const Integer k = shownNameSlot(itype);
    if (metalLigand(itype)) {
        out.namesShown = true;
        out.protonation = withoutMark(name(0));
        out.complexation = withoutMark(name(5));
    }
    // Example: name(k) ":Fe" with plain off leaves "Fe" in both the slot and the field. With plain
    // on, the slot is ":Fe" again and the field still shows "Fe".
    name(k) = withoutMark(name(k));
    out.title = name(k);
    name(k) = marked(name(k), plain);
    return out;
}

bool anyNameWindowOpen()
{
    for (const NameTarget& target : nameTargets())
        if (*target.isopen)
            return true;
    return false;
}

} // namespace titles
