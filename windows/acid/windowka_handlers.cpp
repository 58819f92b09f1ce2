// The acid window's handlers: check boxes, the radio pair and the mirrored
// fields; the command buttons; the example buttons. They run for the
// program's changes as for the user's; Module1::doprocess holds back only
// recomputation and repainting.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "app/shell.h"
#include "keep/keep.h"
#include "model/numtext.h"
#include "windows/acid/kaexamples.h"
#include "windows/acid/windowka.h"
#include "windows/common/partners.h"
#include "windows/common/plotstyle.h"

using namespace Module1;
using partners::Partner;

namespace {
bool inSolvePair(Integer t)
{
    return t >= 5 && t <= 8;
}
} // namespace

// ---- Check boxes, radio pair, mirrored fields ----

void WindowKaDialog::CheckboxLogK_ValueChanged()
{
    // Kw alone is converted in place; the typed Ka stay as they are.
    logK_.toggled(*this, Kalog, [this](bool logForm) {
        // A Kw field left empty stays empty through the toggle. Otherwise the text is converted
        // between the two forms: with the log form turned on, "1e-14" becomes str(log10(1e-14)),
        // that is "-14"; turned off, "-14" becomes str(10^-14).
        const QString typed = EditFieldKw->text();
        if (typed.isEmpty())
            return;
        // A Kw whose logarithm is no number (typed negative) stays as typed.
        const QString converted = logForm ? str(Module1::log10(val(typed))) : str(std::pow(10.0, val(typed)));
        if (!converted.isEmpty())
            EditFieldKw->setText(converted);
    });
}

void WindowKaDialog::CheckboxKw_ValueChanged()
{
    // iKw copies the box as 1 or 0. Only the main window is repainted, and only while doprocess is
    // set, so the program's own setChecked calls in opening do not repaint.
    iKw = CheckboxKw->isChecked() ? 1 : 0;
    if (doprocess)
        shell::refreshMain();
}

void WindowKaDialog::Checkboxf_ValueChanged()
{
    activity_.toggled(*this);
}

void WindowKaDialog::CheckboxmL_ValueChanged()
{
    // imL is read again by configureForPlotType and refreshState, where it decides whether Label9
    // shows in the titration types. Turning it on also shows the mL row and adds "(dilution)" to
    // the buffer box caption.
    const bool on = CheckboxmL->isChecked();
    imL = on ? 1 : 0;
    setShown(StaticText15, on);
    setShown(EditField12, on);
    setControlText(QStringLiteral("CheckboxBuffer"),
                   on ? QStringLiteral("Plot buffer capacity (dilution)") : QStringLiteral("Plot buffer capacity"));
    if (doprocess)
        process();
}

void WindowKaDialog::CheckboxBuffer_ValueChanged()
{
    const bool on = CheckboxBuffer->isChecked();
    ibuffercap = on ? 1 : 0;
    // Only plot type 1 ties the concentration row to the buffer box. In every other type,
    // configureForPlotType alone decides whether StaticText1 and EditField1 show.
    if (itype == 1) {
        setShown(StaticText1, on);
        setShown(EditField1, on);
    }
    if (doprocess)
        process();
}

void WindowKaDialog::RadioButton1_ValueChanged(int /*member*/)
{
    // Works from member 0's state, whichever member reported the change.
    const bool first = RadioButton1[0]->isChecked();
    // In the solve pairs the pair chooses the plot style, which is the plot
    // type and so one for all series: it is kept in dlc of every series, so
    // that refilling any series (the arrows, a new overlay series) keeps it.
    // The titrant kind ab is left as the titrations set it.
    if (inSolvePair(itype)) {
        // The loop starts at series 1, so series 0 is not written. For example, checking member 0
        // writes -1 into dlc of series 1 through dlc.bound(0); checking member 1 writes 1.
        for (Integer s = 1; s <= dlc.bound(0); ++s)
            dlc(s) = first ? -1 : 1;
    } else {
        // Outside plot types 5 to 8, only the edited series no2 takes the titrant kind: -1 for
        // member 0 and 1 for member 1. Opening and retrieve map -1 back to member 0.
        ab(no2) = first ? -1 : 1;
    }
    choosePlotStyle(first, {{5}, {7, {StaticText1, EditField1}}});
    if (doprocess)
        process();
}

void WindowKaDialog::EditField1_TextChanged()
{
    partners::mirror(Partner::Alpha, QStringLiteral("EditField4"), EditField1->text());
}

void WindowKaDialog::EditField11_TextChanged()
{
    // In the ligand types 13 to 19, EditField11 holds the fixed pH, which retrieve fills from
    // Kftext, so it is not copied to the alpha partner.
    if (itype <= 10)
        partners::mirror(Partner::Alpha, QStringLiteral("EditField3"), EditField11->text());
}

void WindowKaDialog::EditField13_TextChanged()
{
    const QString text = EditField13->text();
    // One ionic-strength text is copied to all three partners. store sends the same value again,
    // with doprocess cleared.
    partners::mirror(Partner::Kf, QStringLiteral("EditField16"), text);
    partners::mirror(Partner::BufferKf, QStringLiteral("EditField12"), text);
    partners::mirror(Partner::Alpha, QStringLiteral("Editfield10"), text);
}

// ---- Command buttons ----

void WindowKaDialog::PushButton4_Pressed()
{
    // While doprocess is false, Apply does nothing, so clicks made while a handler fills the form
    // are ignored. Clear and the examples set doprocess back to true and then click. After process
    // has refreshed series no2, the Kf and buffer-Kf partners, when open, recompute from it.
    if (!doprocess)
        return;
    process();
    if (SatelliteWindow* w = partners::open(Partner::Kf))
        w->process();
    if (SatelliteWindow* w = partners::open(Partner::BufferKf))
        w->process();
}

void WindowKaDialog::PushButton1_Pressed()
{
    close();
}

void WindowKaDialog::PushButton2_Pressed()
{
    stepSeries(-1);
}

void WindowKaDialog::PushButton3_Pressed()
{
    stepSeries(+1);
}

void WindowKaDialog::PushButton6_Pressed()
{
    // process runs first, so the alpha partner is already refilled from the current form before it
    // is reached and shown. It is shown only when it is not already open.
    process();
    if (!windowAlphaisopen)
        if (SatelliteWindow* w = partners::reach(Partner::Alpha))
            w->show();
}

void WindowKaDialog::BevelButtonClear_Pressed()
{
    // With doprocess cleared, the handlers of the cleared fields do not each recompute; the single
    // Apply at the end does.
    doprocess = false;
    EditField1->setText(QString());
    for (QLineEdit* e : EditField2)
        e->setText(QString());
    for (QLineEdit* e : {EditField8, EditField9, EditField10, EditField12})
        e->setText(QString());
    // Kw goes back to the water value in whichever form the Log K box shows, so store reads "-14"
    // in log form as 10^-14.
    EditFieldKw->setText(CheckboxLogK->isChecked() ? QStringLiteral("-14") : QStringLiteral("1e-14"));
    name(0) = QString();
    mytitle(0) = QString();
    // In the ligand types the title is rebuilt from name(1), and the buffer complexation part is
    // added when F0prime of the edited series exceeds 1.
    if (itype >= 11) {
        mytitle(1) = name(1);
        if (F0prime(no2) > 1)
            mytitle(1) = mytitle(1) + QStringLiteral(", ") + name(5) + QStringLiteral(" buffer complexation");
    }
    CheckboxKw->setChecked(true);
    Checkboxf->setChecked(false);
    iDavies(no2) = 0;
    // A ligand form needs a pH to compute the fraction, so an empty field gets 14.000. A typed pH
    // is kept.
    if (itype >= 11 && EditField11->text().isEmpty())
        EditField11->setText(QStringLiteral("14.000"));
    doprocess = true;
    PushButton4->click();
}

void WindowKaDialog::BevelButtonKeep_Pressed()
{
    // Apply runs before textfile, so the keep record holds the form as just stored. Types 7 and 8
    // also bring up the alpha table first.
    PushButton4->click();
    if ((itype == 7 || itype == 8) && !windowAlphaisopen)
        if (SatelliteWindow* w = partners::reach(Partner::Alpha))
            w->show();
    textfile(itype);
}

void WindowKaDialog::BevelButtonHelp_Pressed()
{
    bringUp(partners::reach(Partner::Message));
}

// ---- Examples ----

void WindowKaDialog::BevelButtonExample1_Pressed()
{
    example(1, BevelButtonExample1);
}
void WindowKaDialog::BevelButtonExample2_Pressed()
{
    example(2, BevelButtonExample2);
}
void WindowKaDialog::BevelButtonExample3_Pressed()
{
    example(3, BevelButtonExample3);
}

void WindowKaDialog::example(int number, const QPushButton* pressed)
{
    // The example name is painted starting 2 pixels right of the pressed button's left edge. store
    // keeps that position in Katext(14), so retrieve puts the name back in the same place.
    nameleft(0) = pressed->x() + 2;
    doprocess = false;
    for (QLineEdit* e : EditField2)
        e->setText(QString());
    iscale = 0;

    const bool logForm = CheckboxLogK->isChecked();
    auto constants = [&](const kaexamples::Example& ex) {
        const QStringList& texts = logForm ? ex.logK : ex.K;
        // At most six constants are filled. A shorter list leaves the remaining fields blank,
        // because they were cleared above.
        for (int i = 0; i < texts.size() && i < 6; ++i)
            EditField2[i]->setText(texts[i]);
    };
    auto acidSet = [&](const kaexamples::Example& ex, const QString& total) {
        EditField1->setText(total);
        constants(ex);
        EditFieldKw->setText(logForm ? QStringLiteral("-14") : QStringLiteral("1e-14"));
        name(0) = ex.name;
        mytitle(0) = name(0);
        EditField8->setText(total);
        EditField9->setText(ex.charge);
        EditField10->setText(QStringLiteral("0"));
        EditField11->setText(QStringLiteral("6"));
        EditField12->setText(QStringLiteral("50"));
        EditField13->setText(QStringLiteral("0.1"));
        // The model's ionic strength is set to match the 0.1 typed into EditField13 two lines up.
        ionicstrength(no2) = 0.1F;
        if (itype == 3 || itype == 4 || itype == 9 || itype == 10)
            RadioButton1[ex.titrant]->setChecked(true);
    };
    auto ligandSet = [&](const kaexamples::Example& ex) {
        constants(ex);
        EditField9->setText(ex.charge);
        EditField13->setText(QStringLiteral("0.1"));
        name(0) = ex.name;
        mytitle(1) = name(1) + QStringLiteral(", ") + name(0) + QStringLiteral(" titrant protonation");
        if (F0prime(no2) > 1)
            mytitle(1) = mytitle(1) + QStringLiteral(", ") + name(5) + QStringLiteral(" buffer complexation");
    };

    // Plot type 9 uses 3.16 instead of 0.1 as the total. Types 15 to 18 ignore the number and
    // always load ammonia. Types 11, 12 and those above 19 load nothing, yet still get cleared
    // constants and an Apply.
    if ((itype >= 1 && itype <= 8) || itype == 10)
        acidSet(kaexamples::acid(number), QStringLiteral("0.1"));
    else if (itype == 9)
        acidSet(kaexamples::acid(number), QStringLiteral("3.16"));
    else if (itype == 13 || itype == 14 || itype == 19)
        ligandSet(kaexamples::ligand(number));
    else if (itype >= 15 && itype <= 18)
        ligandSet(kaexamples::ammonia());

    doprocess = true;
    PushButton4->click();
}
