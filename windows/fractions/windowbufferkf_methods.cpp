// The other-ligand window's operations: opening (placement, fill, the
// other-ligand captions, a first Apply), closing, store / retrieve /
// wDavies, process and Apply, the handlers of the boxes, the mirrored
// fields, clear, keep and the built-in examples, and the painted face.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "keep/keep.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "plot/otherligand.h"
#include "windows/acid/windowka.h"
#include "windows/common/fitting.h"
#include "windows/common/partners.h"
#include "windows/fractions/windowbufferkf.h"

using namespace Module1;
using partners::Partner;

namespace {

// The acid window while it is open: its note Label10 follows this window.
WindowKaDialog* openKa()
{
    return windowKaisopen ? &WindowKa() : nullptr;
}

// The metal charge (column 10) and the ionic strength (column 12) are one
// value for the whole group, and what an open partner shows is the latest
// typed: a series this window never stored must not empty them there
// through the mirrors, nor an older text of this window replace them.
void shareOpenPartners(BufferTexts& texts)
{
    if (const SatelliteWindow* kf = partners::open(Partner::Kf)) {
        texts[9] = kf->controlText(QStringLiteral("EditField14"));
        texts[11] = kf->controlText(QStringLiteral("EditField16"));
    } else if (const WindowKaDialog* ka = openKa()) {
        texts[11] = ka->EditField13->text();
    }
}

} // namespace

// ---- Life ----

void WindowBufferKfDialog::opening()
{
    trace(QStringLiteral("WindowBufferKf.Opening"));
    windowBufferKfisopen = true;
    const Integer s = no2;
    place();
    retrieve(s);
    wDavies(s);
    doprocess = false;
    CheckboxLogK->setChecked(Kfblog(s) == 1);
    // The box may already have held that state, so its handler did not run.
    showHeading();
    if (otherLigandCase(itype)) {
        setControlText(QStringLiteral("StaticText1"), QStringLiteral("Other ligand, mol/L"));
        setControlText(QStringLiteral("StaticText24"), QStringLiteral("Charge on          other ligand"));
        setShown({StaticText10, Label9, StaticText9, EditField2, EditField3}, false);
    }
    if (itype == 13 || itype == 14 || itype == 19)
        setWindowTitle(QStringLiteral("Metal and Buffer Equilibria"));
    doprocess = true;
    PushButton4->click();
}

void WindowBufferKfDialog::place()
{
    if (WindowKaDialog* ka = openKa()) {
        placeLeftOf(ka);
        setShown(ka->Label10, true);
    } else if (SatelliteWindow* kf = partners::open(Partner::Kf)) {
        placeLeftOf(kf);
    } else {
        placeBesideMain();
    }
}

void WindowBufferKfDialog::closing()
{
    windowBufferKfisopen = false;
    if (WindowKaDialog* ka = openKa())
        setShown(ka->Label10, false);
}

// ---- Series data ----

void WindowBufferKfDialog::store(Integer s)
{
    trace(QStringLiteral("WindowBufferKf.store, ") + str(s));
    BufferTexts texts;
    for (Integer c = 1; c <= 12; ++c)
        texts[static_cast<std::size_t>(c - 1)] = column(c)->text();
    storeBuffer(s, texts);
}

void WindowBufferKfDialog::retrieve(Integer s)
{
    trace(QStringLiteral("WindowBufferKf.retrieve, ") + str(s));
    doprocess = false;
    name(5) = Kfbtext(0, s);
    BufferTexts texts = bufferTexts(s);
    shareOpenPartners(texts);
    for (Integer c = 1; c <= 12; ++c)
        column(c)->setText(texts[static_cast<std::size_t>(c - 1)]);
    doprocess = true;
    process();
}

void WindowBufferKfDialog::wDavies(Integer s)
{
    trace(QStringLiteral("WindowBufferKf.wDavies, ") + str(s));
    activity_.show(s);
    const bool on = iDavies(s) == 1;
    // Like every other write into the metal-ligand window: only while it is
    // open, so that a closed one is not opened again. Its box's handler
    // must not recompute.
    doprocess = false;
    if (SatelliteWindow* kf = partners::open(Partner::Kf))
        if (auto* box = kf->control<QCheckBox>(QStringLiteral("Checkboxf")))
            box->setChecked(on);
    setShown(Label8, on);
    doprocess = true;
}

// ---- Computing and handing on ----

void WindowBufferKfDialog::process()
{
    trace(QStringLiteral("WindowBufferKf.process"));
    const Integer s = no2;
    store(s);
    const BufferResult r = computeBuffer(s, EditField1->text(), EditField2->text());
    setControlText(QStringLiteral("StaticText13"), bufferFunctionCaption(itype, r.F0));
    setControlText(QStringLiteral("StaticText10"), bufferpHCaption(r));
    if (SatelliteWindow* kf = partners::open(Partner::Kf)) {
        F0prime(s) = r.F0;
        // Worked out from a 32-bit [L]: the seven digits it holds.
        showNumber(kf->control<QLineEdit>(QStringLiteral("EditField10")), r.F0, kSingleDigits);
        // Without a buffer pH the label keeps the pH it quotes.
        if (r.hasPH)
            kf->setControlText(QStringLiteral("StaticText10"), deprotonatedLabel(r.pHText));
        kf->wDavies(s);
    }
    if (WindowKaDialog* ka = openKa()) {
        // Without a buffer pH the pH chosen in the acid window stays.
        if (r.hasPH)
            ka->setControlText(QStringLiteral("EditField11"), r.pHText);
        ka->refresh();
        ka->wDavies(s);
    }
    refresh();
    if (SatelliteWindow* title = partners::open(Partner::Title))
        title->refresh();
}

void WindowBufferKfDialog::PushButton4_Pressed()
{
    process();
    if (WindowKaDialog* ka = openKa())
        ka->process();
    if (SatelliteWindow* kf = partners::open(Partner::Kf))
        kf->process();
}

// ---- Handlers ----

void WindowBufferKfDialog::PushButton1_Pressed()
{
    close();
}

void WindowBufferKfDialog::showHeading()
{
    logK_.showHeading();
}

void WindowBufferKfDialog::CheckboxLogK_ValueChanged()
{
    // The typed digits stay; they take the other meaning at the next store.
    logK_.toggled(*this, Kfblog);
}

void WindowBufferKfDialog::Checkboxf_ValueChanged()
{
    activity_.toggled(*this);
}

void WindowBufferKfDialog::BevelButtonClear_Pressed()
{
    const Integer s = no2;
    doprocess = false;
    for (Integer c = 1; c <= 9; ++c)
        column(c)->setText(QString());
    iDavies(s) = 0;
    Checkboxf->setChecked(false);
    name(5) = QString();
    doprocess = true;
    mytitle(1) = bufferTitle(s, QString());
    PushButton4->click();
}

void WindowBufferKfDialog::BevelButtonKeep_Pressed()
{
    PushButton4->click();
    textfile(itype);
}

void WindowBufferKfDialog::EditField10_TextChanged()
{
    partners::mirror(Partner::Kf, QStringLiteral("EditField14"), EditField10->text());
}

void WindowBufferKfDialog::EditField12_TextChanged()
{
    const QString text = EditField12->text();
    partners::mirror(Partner::Kf, QStringLiteral("EditField16"), text);
    if (WindowKaDialog* ka = openKa())
        ka->setControlText(QStringLiteral("EditField13"), text);
}

void WindowBufferKfDialog::BevelButtonExample_Pressed()
{
    const Integer s = no2;
    nameleft(5) = BevelButtonExample->x() + 2;
    doprocess = false;
    const BufferExample* example = bufferExample(itype);
    QString suffix = QStringLiteral(" buffer complexation");
    if (example != nullptr) {
        const BufferTexts& texts = CheckboxLogK->isChecked() ? example->logK : example->K;
        for (Integer c = 1; c <= 12; ++c)
            column(c)->setText(texts[static_cast<std::size_t>(c - 1)]);
        if (example->cutMetalName && itype >= 13 && itype <= 19)
            name(1) = cutMetalName(name(1));
        name(5) = example->name;
        suffix = example->suffix;
    }
    mytitle(1) = bufferTitle(s, suffix);
    doprocess = true;
    PushButton4->click();
}

// ---- Painted face ----

void WindowBufferKfDialog::paintFace(Graphics& g)
{
    trace(QStringLiteral("WindowBufferKf.Paint"));
    if (!name(5).isEmpty()) {
        const auto n = static_cast<Integer>(g.textSize());
        g.setTextSize(static_cast<double>(n - 2));
        drawExampleName(g, name(5), static_cast<double>(nameleft(5)), height() - g.textHeight() / 2);
        g.setTextSize(static_cast<double>(n));
    }
    // Without a buffer there is no acid-constant row (its field is hidden).
    const QString acidRow = otherLigandCase(itype) ? QString() : QStringLiteral("Ka");
    Module1::label(g, acidRow, 1, QStringLiteral("Kf"), 6, Kfblog(no2));
}
