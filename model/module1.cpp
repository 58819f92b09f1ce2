/*
 * Collects helpers over the shared Module1 state: they raise range errors, log trace text while
 * tracking is on, pass a choice prompt to the platform dialogs, pick a series color from the kolor
 * palette, and return every model field to zero, empty or false. resetModel rewrites the same
 * globals that trace and seriesColor read, so after it runs tracing is off and the palette is all
 * black.
 */
#include "model/module1.h"

#include <string>

#include "model/trace.h"
#include "platform/seams.h"

namespace Module1 {

void indexError(long long index, long long bound)
{
    // Always throws; for index 5 and bound 3 the message reads "index 5 outside 0..3".
    throw std::out_of_range("index " + std::to_string(index) + " outside 0.." + std::to_string(bound));
}

void trace(const QString& what)
{
    // Nothing is logged unless track is true, and resetModel sets it to false.
    if (track)
        platform::systemLog().write(QStringLiteral("Tracking on: ") + what);
}

long long choice(const QString& message, const QString& explanation, const QString& action,
                 const QString& alternate, const QString& cancel)
{
    // Returns the platform dialog's result unchanged.
    return platform::dialogs().choice(message, explanation, action, alternate, cancel);
}

Color seriesColor(Integer s)
{
    // When no equals 1, s is ignored and every series gets the near-black QColor(1, 1, 1).
    if (no == 1)
        return QColor(1, 1, 1);
    // 16 palette entries for up to 20 series: series 17 onwards reuse them.
    const Integer k = ((s - 1) % 16 + 16) % 16;
    // Adding 16 before the second modulo keeps k in 0..15 even for s below 1: s = 0 gives -1 % 16
    // = -1, then 15, while s = 17 gives 0, the same as s = 1.
    return kolor(k);
}

void resetModel()
{
    itype = no = no2 = io = 0;
    icursor = 0;
    cursor_pos.clear();
    canvaswidth = canvasheight = bord = ibord = 0;
    x0 = y0 = 0;
    w0 = h0 = 0;
    pf = 0;
    textfontsize = 0;
    minx = maxx = miny = maxy = 0;
    linethickness = ifont = ires = ipf = istamp = 0;
    ibeep = btype = track = false;
    icolor = iflip = 0;
    plottitle = plotnote = false;
    imL = iKw = ibuffercap = ind = iscale = ianalyte = ititrant = IUPAC = icyclic = icxbutton = iprint = 0;
    doprocess = false;
    CR.clear();
    psettings.clear();
    symbol_alpha.clear();
    symbol_delta.clear();
    symbol_phi.clear();
    symbol_minus.clear();
    symbol_degree.clear();
    version.clear();
    appname.clear();
    websource.clear();
    D0 = F0 = 0;
    windowgapside = windowgaptop = 0;
    for (Boolean* flag :
         {&windowKaisopen, &windowKfisopen, &windowAlphaisopen, &windowBufferKfisopen, &windowKisopen,
          &windowKsisopen, &windowFractionisopen, &windowDaviesisopen, &windowIndicatorisopen,
          &windowBaseSaturationisopen, &windowEisopen, &windowRisopen, &windowPisopen, &windowCyclicisopen,
          &WindowEDataisopen, &windowTitleisopen, &windowPreferencesisopen, &windowColorisopen,
          &windowMessageisopen})
        *flag = false;

    Ka.fill(0);
    Kalog.fill(0);
    Kw.fill(0);
    nK.fill(0);
    C.fill(0);
    B.fill(0);
    mL.fill(0);
    chargeH.fill(0);
    counter.fill(0);
    ab.fill(0);
    H.fill(0);
    nH.fill(0);
    Kf.fill(0);
    Kflog.fill(0);
    CM.fill(0);
    CL.fill(0);
    L.fill(0);
    pLog.fill(0);
    aN.fill(0);
    F0prime.fill(0);
    chargeM.fill(0);
    chargeL.fill(0);
    chargeB.fill(0);
    nL.fill(0);
    ionicstrength.fill(0);
    iDavies.fill(0);
    dlc.fill(0);
    Ks.fill(0);
    Kslog.fill(0);
    masterion.fill({});
    constantspeciesname.fill({});
    constantspeciesvalue.fill(0);
    EE.fill(0);
    ER.fill(0);
    EH.fill(0);
    nK2.fill(0);
    iMs.fill(0);
    pH.fill(0);
    ref.fill(0);
    ior.fill(0);
    iel.fill(0);
    speciesname.fill({});
    Katext.fill({});
    Kftext.fill({});
    Kfbtext.fill({});
    Ktext.fill({});
    Kstext.fill({});
    EEtext.fill({});
    ERtext.fill({});
    EHtext.fill({});
    cyclic.fill({});
    name.fill({});
    nameleft.fill(0);
    mytitle.fill({});
    HA.fill({});
    ndicator.fill(0);
    KBS.fill(0);
    KBStext.fill({});
    CaX.fill(0);
    // With an all-black palette, seriesColor returns black for every s until kolor is filled
    // again.
    kolor.fill(QColor(0, 0, 0));
    a.fill(0);
    d.fill(0);
    p.fill(0);
    f.fill(0);
    // Unlike the arrays above, these are resized with redim rather than filled.
    for (auto* arr : {&vt, &vv, &vi, &kvf, &kvb, &kvf2, &kvb2, &jox, &jox2})
        arr->redim(1);
    for (auto* arr : {&dco, &dcr, &dco2, &dcr2})
        arr->redim(1, 1);
}

} // namespace Module1
