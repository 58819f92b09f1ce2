// The metal-ligand window's operations: store and retrieve of one series,
// process (with the free-ligand solve and the chosen-pL read-out), the
// series navigator and the activity-correction inputs.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/shell.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "model/typed.h"
#include "platform/seams.h"
#include "windows/acid/windowka.h"
#include "windows/common/activityswitch.h"
#include "windows/common/partners.h"
#include "windows/metal/ligandsolve.h"
#include "windows/metal/windowkf.h"

using namespace Module1;
using partners::Partner;

namespace {

bool shown(const QWidget* w)
{
    return !w->isHidden();
}

} // namespace

void WindowKfDialog::store(Integer s)
{
    trace(QStringLiteral("WindowKf.store, ") + str(s));
    Kflog(s) = CheckboxLogK->isChecked() ? 1 : 0;
    pLog(s) = CheckboxpL->isChecked() ? 1 : 0;

    CM(s) = valSingle(EditField1->text());
    CL(s) = valSingle(EditField8->text());
    aN(s) = valSingle(EditField9->text());
    F0prime(s) = val(EditField10->text());
    mL(s) = valSingle(EditField12->text());

    // The chosen text is read by the edited series' switch.
    if (!EditField13->text().isEmpty())
        L(s) = chosenLigand(EditField13->text(), pLog(no2) == 1);

    chargeM(s) = chargeOf(EditField14->text());
    chargeL(s) = chargeOf(EditField15->text());
    ionicstrength(s) = valSingle(EditField16->text());

    storeActivitySwitch(
        Checkboxf, s,
        {{chargeM(s), QStringLiteral("A metal charge of ") + platform::elideLongText(EditField14->text()) +
                          QStringLiteral("  is too large for acitivity corrections!")},
         {chargeL(s), QStringLiteral("A ligand charge of ") + platform::elideLongText(EditField15->text()) +
                          QStringLiteral(" is too large for activity corrections!")}});

    const bool logForm = Kflog(s) == 1;
    for (Integer j = 1; j <= 6; ++j) {
        Kf(j, s) = 0;
        const QString text = EditField2[j - 1]->text();
        if (!text.isEmpty())
            Kf(j, s) = constantOf(text, logForm);
    }
    nK(s) = 0;
    for (Integer j = 1; j <= 6; ++j)
        if (Kf(j, s) > 0)
            nK(s) = j;

    Kftext(0, s) = name(1);
    Kftext(1, s) = EditField1->text();
    for (Integer j = 1; j <= 6; ++j)
        Kftext(j + 1, s) = EditField2[j - 1]->text();
    Kftext(8, s) = EditField8->text();
    Kftext(9, s) = EditField9->text();
    Kftext(10, s) = EditField10->text();
    // The pH of the ligand's fraction, that of the last series.
    Kftext(11, s) = format(-Module1::log10(H(no)), QStringLiteral("-##.000"));
    Kftext(12, s) = EditField12->text();
    Kftext(13, s) = EditField13->text();
    Kftext(14, s) = EditField14->text();
    Kftext(15, s) = EditField15->text();
    Kftext(16, s) = str(nameleft(1));

    // The ionic strength and the metal charge shown by the open windows of
    // the group.
    doprocess = false;
    const QString strength = EditField16->text();
    if (SatelliteWindow* w = partners::open(Partner::BufferKf)) {
        w->setControlText(QStringLiteral("EditField12"), strength);
        w->setControlText(QStringLiteral("EditField10"), EditField14->text());
    }
    if (windowKaisopen)
        WindowKa().setControlText(QStringLiteral("EditField13"), strength);
    partners::mirror(Partner::Alpha, QStringLiteral("Editfield10"), strength);
    doprocess = true;

    davies(s);
    // The ligand solve treats every series as one solution.
    if (itype == 15 || itype == 16)
        shareActivityAcrossSeries(s);
}

void WindowKfDialog::retrieve(Integer s)
{
    trace(QStringLiteral("WindowKf.retrieve, ") + str(s));
    doprocess = false;
    CheckboxLogK->setChecked(Kflog(s) == 1);
    CheckboxpL->setChecked(pLog(s) == 1);
    activity_.showStrength(s);

    name(1) = Kftext(0, s);
    EditField1->setText(Kftext(1, s));
    for (Integer j = 1; j <= 6; ++j)
        EditField2[j - 1]->setText(Kftext(j + 1, s));
    EditField8->setText(Kftext(8, s));
    EditField9->setText(Kftext(9, s));
    EditField10->setText(Kftext(10, s));
    EditField12->setText(Kftext(12, s));
    EditField13->setText(Kftext(13, s));
    EditField14->setText(Kftext(14, s));
    EditField15->setText(Kftext(15, s));
    EditField16->setText(str(ionicstrength(s)));
    nameleft(1) = static_cast<Integer>(std::clamp(val(Kftext(16, s)), -1e9, 1e9));

    refresh();
    doprocess = true;
}

void WindowKfDialog::process()
{
    trace(QStringLiteral("WindowKf.process"));
    store(no2);
    followTitle();
    setShown(Label4, CM(no2) <= 0 && shown(EditField1));
    setShown(Label5, CL(no2) <= 0 && shown(EditField8));

    if (itype == 15 || itype == 16) {
        solveLigand();
    } else if (itype == 17 || itype == 18) {
        icursor = 1;
        if (pLog(no2) == 1)
            cursor_pos = EditField13->text();
        else
            cursor_pos = heldText(-Module1::log10(val(EditField13->text())));
    }

    if (SatelliteWindow* w = partners::open(Partner::Alpha)) {
        w->retrieve(no2);
        w->process();
    }
    if (SatelliteWindow* w = partners::open(Partner::BufferKf))
        w->wDavies(no2);
    if (windowKaisopen)
        WindowKa().wDavies(no2);
    refreshAfterProcess();
}

void WindowKfDialog::solveLigand()
{
    const LigandSolve answer = Module1::solveLigand();
    if (!answer.found) {
        icursor = 2;
        cursor_pos = QString::fromLatin1(kNoLigandAnswer);
        return;
    }
    icursor = 1;
    // Three decimals, the scan's step: the plain text of the 32-bit pL can
    // show the round trip through [L] ("0.2209999").
    cursor_pos = format(answer.pL, QStringLiteral("0.000"));
    // The chosen column of the solved series takes the answer in the form
    // that series reads it: a pL, or [L] in mol/L when its pL switch is
    // clear; the free ligand is the one that text stands for.
    const Integer s = no;
    const bool pLform = pLog(s) == 1;
    Kftext(13, s) = pLform ? cursor_pos : heldText(chosenLigand(cursor_pos, true));
    L(s) = chosenLigand(Kftext(13, s), pLform);
}

void WindowKfDialog::overlay()
{
    // The stacked titration draws from series 1 alone.
    navigator_.show(itype <= 18 && SeriesNavigator::overlayMode());
}

void WindowKfDialog::wDavies(Integer s)
{
    trace(QStringLiteral("WindowKf.wDavies, ") + str(s));
    activity_.show(s);
}
