/*
 * Turns the other-ligand window's twelve field texts into series 0 of the constant tables and
 * reads them back from Kfbtext. From those constants it computes the metal's formation function
 * with the second ligand or buffer, and a buffer pH when acid, base and Ka allow one. It also
 * builds the window's captions, the plot title and the built-in data sets. storeBuffer must run
 * before computeBuffer, which reads Ka(0, 0), chargeL(0) and iDavies(0) as storeBuffer left them.
 */
#include "plot/otherligand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "model/typed.h"
#include "model/numtext.h"
#include "platform/seams.h"

namespace Module1 {

namespace {

// A double that overflows Single becomes infinity and then 0, so 1e50 is stored as no constant at
// all.
Single singleOf(Double k)
{
    const auto narrowed = static_cast<Single>(k);
    return std::isfinite(narrowed) ? narrowed : 0;
}

// Guards the charges used to index f in computeBuffer.
bool chargeOk(Integer z)
{
    return std::llabs(z) <= kMaxCharge;
}

} // namespace

void storeBuffer(Integer s, const BufferTexts& texts)
{
    Kfbtext(0, s) = name(5);
    for (Integer c = 1; c <= 12; ++c)
        Kfbtext(c, s) = texts[static_cast<std::size_t>(c - 1)];

    // Clearing Kf(1..6, 0) first means an empty field gives 0, not a value from an earlier series.
    for (Integer i = 1; i <= 6; ++i)
        Kf(i, 0) = 0;
    // Cleared like the formation constants: an empty log Ka field is no
    // buffer acid, not the constant of whichever series was stored before.
    Ka(0, 0) = 0;
    const bool logForm = Kfblog(s) == 1;
    if (!texts[2].isEmpty())
        Ka(0, 0) = singleOf(constantOf(texts[2], logForm));
    for (Integer i = 1; i <= 6; ++i) {
        const String& text = texts[static_cast<std::size_t>(i + 2)];
        if (!text.isEmpty())
            Kf(i, 0) = constantOf(text, logForm);
    }
    // nK(0) is the highest index with a positive constant: Kf1 and Kf3 set with Kf2 empty gives 3.
    nK(0) = 0;
    for (Integer i = 1; i <= 6; ++i)
        if (Kf(i, 0) > 0)
            nK(0) = i;
    F0prime(0) = 1;
    chargeM(0) = chargeOf(texts[9]);
    chargeL(0) = chargeOf(texts[10]);
    ionicstrength(s) = valSingle(texts[11]);
    // Series 0 gets its own copy of the flag, so computeBuffer can switch corrections off without
    // touching series s.
    iDavies(0) = iDavies(s);
}

BufferTexts bufferTexts(Integer s)
{
    BufferTexts texts;
    for (Integer c = 1; c <= 12; ++c)
        texts[static_cast<std::size_t>(c - 1)] = Kfbtext(c, s);
    return texts;
}

bool otherLigandCase(Integer plotType)
{
    return plotType == 11 || plotType == 12;
}

BufferResult computeBuffer(Integer s, const String& baseText, const String& acidText)
{
    BufferResult r;
    // davies(s) sets the coefficients before delta evaluates the formation function at the base
    // concentration, and F0 is read afterwards.
    davies(s);
    delta(valSingle(baseText), 0);
    r.F0 = F0;

    const Double acid = val(acidText);
    const Double base = val(baseText);
    // The ammonia example traces as 0.1 × 5.70e-10 / 0.1 = 5.70e-10. A zero base gives infinity
    // and a zero acid or Ka gives 0, and both are rejected below.
    const Double hydrogen = acid * static_cast<Double>(Ka(0, 0)) / base;
    // No acid form, no base form or no Ka: the buffer fixes no pH.
    if (!(std::isfinite(hydrogen) && hydrogen > 0))
        return r;

    const Integer zL = chargeL(0);
    Double x = hydrogen;
    // Activity correction f(|zL+1|) / f(|zL|) / f(1) from the acid form, the base form and H+.
    // H(s) keeps the uncorrected concentration, while the pH uses the corrected x.
    if (chargeOk(zL) && chargeOk(zL + 1)) {
        x = hydrogen * static_cast<Double>(f(std::llabs(zL + 1))) / static_cast<Double>(f(std::llabs(zL))) /
            static_cast<Double>(f(1));
    } else if (iDavies(0) == 1) {
        platform::showMessage(QStringLiteral("Ion charges are too large for activity corrections!"));
        // The flag is now off, so the message shows once until storeBuffer copies iDavies(s)
        // again.
        iDavies(0) = 0;
    }
    if (!(std::isfinite(x) && x > 0))
        return r;
    H(s) = hydrogen;
    r.hasPH = true;
    r.pH = -Module1::log10(x);
    r.pHText = format(static_cast<double>(r.pH), QStringLiteral("-##.000"));
    return r;
}

String bufferFunctionCaption(Integer plotType, Double F0value)
{
    return (otherLigandCase(plotType) ? QStringLiteral("Other formation function = ")
                                      : QStringLiteral("Buffer formation function = ")) +
           heldText(F0value, kSingleDigits);
}

String bufferpHCaption(const BufferResult& result)
{
    return QStringLiteral("Buffer pH = ") + (result.hasPH ? result.pHText : QStringLiteral("none"));
}

String deprotonatedLabel(const String& pHText)
{
    return QStringLiteral("Fraction of free ligand fully deprotonated at pH ") + pHText;
}

namespace {

BufferTexts texts(std::initializer_list<const char*> items)
{
    BufferTexts t;
    std::size_t k = 0;
    for (const char* item : items)
        t[k++] = QString::fromLatin1(item);
    return t;
}

} // namespace

// The function-local statics are built on first call, so the returned pointers stay valid across
// calls. Type 15 gives chlorideBuffer and type 20 gives null.
const BufferExample* bufferExample(Integer plotType)
{
    // The two texts of each constant stand for the same value to the
    // precision of the K text, so the constants do not depend on the box.
    static const BufferExample chlorideOther{texts({"0.1", "", "", "0.4", "", "", "", "", "", "+2", "-1", "0.1"}),
                                             texts({"0.1", "", "", "2.5", "", "", "", "", "", "+2", "-1", "0.1"}),
                                             QStringLiteral("Cu+2 with Cl-"), false,
                                             QStringLiteral(" additional complexation")};
    static const BufferExample ammonia{
        texts({"0.1", "0.1", "-9.244", "1.99", "1.51", "0.93", "0.64", "0.06", "-0.74", "+2", "0", "0.1"}),
        texts({"0.1", "0.1", "5.70e-10", "98", "32", "8.5", "4.4", "1.2", "0.18", "+2", "0", "0.1"}),
        QStringLiteral("Co+2 with NH3"), true, QStringLiteral(" buffer complexation")};
    static const BufferExample chlorideBuffer{texts({"0.1", "0.1", "", "0.4", "", "", "", "", "", "+2", "-1", "0.1"}),
                                              texts({"0.1", "0.1", "", "2.5", "", "", "", "", "", "+2", "-1", "0.1"}),
                                              QStringLiteral("Cu+2 with Cl-"), true,
                                              QStringLiteral(" buffer complexation")};
    if (plotType == 11 || plotType == 12)
        return &chlorideOther;
    if (plotType == 13 || plotType == 14 || plotType == 19)
        return &ammonia;
    if (plotType >= 15 && plotType <= 18)
        return &chlorideBuffer;
    return nullptr;
}

String cutMetalName(const String& metalName)
{
    String cut = metalName;
    // " plus" is cut before ", ", so "A plus B, C" becomes "A". A mark at position 0 is left in
    // place.
    for (const QString& mark : {QStringLiteral(" plus"), QStringLiteral(", ")}) {
        const qsizetype at = cut.indexOf(mark);
        if (at > 0)
            cut = cut.left(at);
    }
    return cut;
}

String bufferTitle(Integer s, const String& suffix)
{
    String title = name(1);
    // aN(s) below 1 means the free titrant is not fully deprotonated, which the title notes.
    if (aN(s) < 1)
        title += QStringLiteral(", ") + name(0) + QStringLiteral(" titrant protonation");
    if (!suffix.isEmpty())
        title += QStringLiteral(", ") + name(5) + suffix;
    return title;
}

} // namespace Module1
