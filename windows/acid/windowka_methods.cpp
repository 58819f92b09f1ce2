// The acid window's operations: store and retrieve of one series, process
// (with the pH solve, the chosen-pH read-out and the ligand fraction), the
// series navigator, the activity-correction inputs and the plausibility
// check.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/shell.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "model/typed.h"
#include "platform/seams.h"
#include "windows/acid/phsolve.h"
#include "windows/acid/windowka.h"
#include "windows/common/activityswitch.h"
#include "windows/common/partners.h"

using namespace Module1;
using partners::Partner;

namespace {

bool shown(const QWidget* w)
{
    return !w->isHidden();
}

bool inSolvePair(Integer t)
{
    return t >= 5 && t <= 8;
}

} // namespace

void WindowKaDialog::store(Integer s)
{
    trace(QStringLiteral("WindowKa.store, ") + str(s));
    // cursor_pos is one shared value, not part of series s. process uses it as the read-out text
    // for types 7 and 8.
    Kalog(s) = CheckboxLogK->isChecked() ? 1 : 0;
    C(s) = valSingle(EditField1->text());
    B(s) = valSingle(EditField8->text());
    chargeH(s) = chargeOf(EditField9->text());
    counter(s) = chargeOf(EditField10->text());
    cursor_pos = EditField11->text();
    mL(s) = valSingle(EditField12->text());
    ionicstrength(s) = valSingle(EditField13->text());

    storeActivitySwitch(
        Checkboxf, s,
        {{chargeH(s), QStringLiteral("A charge on the fully protonated species of ") +
                          platform::elideLongText(EditField9->text()) +
                          QStringLiteral(" is too large for activity corrections!")},
         {counter(s), QStringLiteral("A spectator ion charge of ") + platform::elideLongText(EditField10->text()) +
                          QStringLiteral(" is too large for acitivty corrections!")}});

    const bool logForm = Kalog(s) == 1;
    // Each Ka is reset to 0 first, so a blank field clears a value left from before.
    for (Integer j = 1; j <= 6; ++j) {
        Ka(j, s) = 0;
        const QString text = EditField2[j - 1]->text();
        if (!text.isEmpty())
            Ka(j, s) = constantOfSingle(text, logForm);
    }
    if (!EditFieldKw->text().isEmpty()) {
        // In log form the text is a power of ten: for example, "-14" gives 1e-14. A non-finite
        // result is stored as 0. An empty field leaves Kw as it was.
        const Double w = logForm ? std::pow(10.0, val(EditFieldKw->text())) : val(EditFieldKw->text());
        Kw(s) = std::isfinite(w) ? w : 0;
    }
    // nK is the highest index holding a positive Ka, not a count. For example, with Ka1 and Ka3
    // filled and Ka2 blank, nK is 3.
    nK(s) = 0;
    for (Integer j = 1; j <= 6; ++j)
        if (Ka(j, s) > 0)
            nK(s) = j;

    // Katext slots are: 0 name, 1 total, 2 to 7 constants, 8 to 12 the fields, 13 Kw and 14 the
    // name position. retrieve reads the same slots, except slot 11, which it rebuilds from H or
    // Kftext.
    Katext(0, s) = name(0);
    Katext(1, s) = EditField1->text();
    for (Integer j = 1; j <= 6; ++j)
        Katext(j + 1, s) = EditField2[j - 1]->text();
    Katext(8, s) = EditField8->text();
    Katext(9, s) = EditField9->text();
    Katext(10, s) = EditField10->text();
    Katext(11, s) = EditField11->text();
    Katext(12, s) = EditField12->text();
    Katext(13, s) = EditFieldKw->text();
    Katext(14, s) = str(nameleft(0));

    // The ionic strength is shown by every open window of the group.
    doprocess = false;
    const QString strength = EditField13->text();
    partners::mirror(Partner::BufferKf, QStringLiteral("EditField12"), strength);
    partners::mirror(Partner::Kf, QStringLiteral("EditField16"), strength);
    partners::mirror(Partner::Alpha, QStringLiteral("Editfield10"), strength);
    doprocess = true;

    davies(s);
    // The pH solve treats every series as one solution.
    if (itype == 5 || itype == 6)
        shareActivityAcrossSeries(s);
}

void WindowKaDialog::retrieve(Integer s)
{
    trace(QStringLiteral("WindowKa.retrieve, ") + str(s));
    doprocess = false;
    CheckboxLogK->setChecked(Kalog(s) == 1);
    activity_.showStrength(s);

    name(0) = Katext(0, s);
    mytitle(0) = name(0);
    EditField1->setText(Katext(1, s));
    for (Integer j = 1; j <= 6; ++j)
        EditField2[j - 1]->setText(Katext(j + 1, s));
    EditField8->setText(Katext(8, s));
    EditField9->setText(Katext(9, s));
    EditField10->setText(Katext(10, s));

    // The pH is rebuilt from H with three decimals: for example, H 1e-7 gives "7.000". The ligand
    // types replace it with their stored fixed pH.
    EditField11->setText(format(-Module1::log10(H(s)), QStringLiteral("-##.000")));
    if (itype >= 11 && itype <= 40)
        EditField11->setText(Kftext(11, s));
    EditField12->setText(Katext(12, s));
    EditField13->setText(str(ionicstrength(s)));
    EditFieldKw->setText(Katext(13, s));
    // Clamping before the cast keeps any stored text within Integer range.
    nameleft(0) = static_cast<Integer>(std::clamp(val(Katext(14, s)), -1e9, 1e9));

    if (itype == 3 || itype == 4 || itype == 9 || itype == 10)
        RadioButton1[ab(s) == -1 ? 0 : 1]->setChecked(true);
    else if (inSolvePair(itype))
        RadioButton1[dlc(s) == -1 ? 0 : 1]->setChecked(true);

    refresh();
    doprocess = true;
}

void WindowKaDialog::process()
{
    trace(QStringLiteral("WindowKa.process"));
    store(no2);
    // Each warning is shown only while its field is visible. Label3 flags a positive first
    // constant in log form, where log Ka is normally at most 0.
    setShown(Label4, C(no2) <= 0 && shown(EditField1));
    setShown(Label3, val(EditField2[0]->text()) > 0 && Kalog(no2) == 1);
    setShown(Label5, B(no2) <= 0 && shown(EditField8));

    if (itype == 5 || itype == 6) {
        solvepH();
    } else if (itype == 7 || itype == 8) {
        // Types 7 and 8 take the typed pH as the read-out point.
        icursor = 1;
        cursor_pos = EditField11->text();
    } else if (itype >= 13 && itype <= 19) {
        ligandFraction();
    }

    if (SatelliteWindow* w = partners::open(Partner::Alpha)) {
        w->retrieve(no2);
        w->process();
    }
    if (SatelliteWindow* w = partners::open(Partner::BufferKf))
        w->wDavies(no2);
    if (doprocess)
        refresh();
    if (SatelliteWindow* w = partners::open(Partner::Title))
        w->refresh();
    // The main window is repainted only for the acid-base types up to 10.
    if (itype <= 10)
        shell::refreshMain();
}

void WindowKaDialog::solvepH()
{
    maxx = 14;
    const PhSolve answer = Module1::solvepH(maxx);
    cursor_pos = answer.text;
    // When no pH is found, icursor 2 leaves both H and Katext(11) unchanged.
    if (answer.found) {
        icursor = 1;
        Katext(11, no2) = answer.text;
        // The stored concentration matches the text shown.
        H(no2) = std::pow(10.0, -val(answer.text));
    } else {
        icursor = 2;
    }
}

void WindowKaDialog::ligandFraction()
{
    // An empty field leaves H at 1, which is pH 0. For example, "7" gives H 1e-7.
    H(no2) = 1;
    if (!EditField11->text().isEmpty())
        H(no2) = std::pow(10.0, -val(EditField11->text()));
    const Double fraction = fullyDeprotonated(H(no2), no2);
    // Shown at 32-bit width with the digits its 32-bit constants hold: the
    // metal-ligand window keeps it as a 32-bit value, and the text fits its
    // label's one line.
    const QString fractionText = heldText(static_cast<Single>(fraction));
    setControlText(QStringLiteral("StaticText14"), QStringLiteral("Fraction fully deprotonated = ") + fractionText);
    if (SatelliteWindow* w = partners::open(Partner::Kf)) {
        const Single pHvalue = -Module1::log10(H(no2));
        w->setControlText(QStringLiteral("StaticText10"),
                          QStringLiteral("Fraction of free ligand fully deprotonated at pH ") + heldText(pHvalue));
        w->setControlText(QStringLiteral("EditField9"), fractionText);
        // The ligand charge is the protonated charge less one per constant. For example, charge 0
        // with nK 3 gives -3.
        chargeL(no2) = chargeH(no2) - nK(no2);
        w->wDavies(no2);
    }
}

void WindowKaDialog::overlay()
{
    // The stacked titration draws from series 1 alone.
    navigator_.show((itype < 9 || itype == 10) && SeriesNavigator::overlayMode());
}

void WindowKaDialog::wDavies(Integer s)
{
    trace(QStringLiteral("WindowKa.wDavies, ") + str(s));
    activity_.show(s);
    // Both charge rows show in the same types that paint the two-charge key; types 7 and 8 show
    // the first one only.
    if (itype == 3 || itype == 4 || itype == 5 || itype == 6 || itype == 9 || itype == 10) {
        setShown({StaticText11, EditField9, StaticText10, EditField10}, true);
    } else if (itype == 7 || itype == 8) {
        setShown(StaticText11, true);
        setShown(EditField9, true);
    }
}

bool WindowKaDialog::CheckInput()
{
    const Integer s = no2;
    QString message;
    // Only the first message that applies is given. Ka1 is allowed up to exactly 1, while the
    // later constants must stay below 1.
    bool tooLarge = Ka(1, s) > 1;
    for (Integer j = 2; j <= 6; ++j)
        tooLarge = tooLarge || Ka(j, s) >= 1;
    bool misordered = false;
    // A blank constant counts as 0. With Ka2 blank and Ka3 filled, the form is flagged as
    // misordered. For example, Ka1 0.01 and Ka2 0.1 ask "Is 0.01 > 0.1?".
    for (Integer i = 1; i <= 5; ++i)
        misordered = misordered || Ka(i + 1, s) > Ka(i, s);
    bool negative = Kw(s) < 0;
    for (Integer j = 1; j <= 6; ++j)
        negative = negative || Ka(j, s) < 0;

    if (tooLarge) {
        message = QStringLiteral("Normally Ka are smaller than 1 or log Ka <= 0.");
    } else if (misordered) {
        message =
            QStringLiteral("Each Ka must be larger than the next one.") + CR + QStringLiteral("Is ") + str(Ka(1, s));
        for (Integer i = 2; i <= nK(s); ++i)
            message += QStringLiteral(" > ") + str(Ka(i, s));
        message += QStringLiteral("?");
    } else if (negative) {
        message = QStringLiteral("Equilibrium constants are always greater than zero");
    } else {
        return false;
    }
    const QString explanation = QStringLiteral("Your calculation is likely incorrect.") + CR +
                                QStringLiteral("Edit values or continue with these values?");
    // choice returns 1 for the first button, "Edit".
    return choice(message, explanation, QStringLiteral("Edit"), QString(), QStringLiteral("Continue")) == 1;
}
