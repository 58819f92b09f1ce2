// The metal-ligand window's handlers: check boxes, the radio pair and the
// fields copied into the fraction table; the command buttons; the example
// buttons. They run for the program's changes as for the user's;
// Module1::doprocess holds back only recomputation.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "keep/keep.h"
#include "windows/acid/windowka.h"
#include "windows/common/partners.h"
#include "windows/common/plotstyle.h"
#include "windows/metal/kfexamples.h"
#include "windows/metal/windowkf.h"

using namespace Module1;
using partners::Partner;

// ---- Check boxes, radio pair, copied fields ----

void WindowKfDialog::EditField1_TextChanged()
{
    partners::mirror(Partner::Alpha, QStringLiteral("EditField4"), EditField1->text());
}

void WindowKfDialog::EditField16_TextChanged()
{
    partners::mirror(Partner::Alpha, QStringLiteral("Editfield10"), EditField16->text());
}

void WindowKfDialog::CheckboxLogK_ValueChanged()
{
    // The typed constants stay as they are; store reads them under the
    // new setting.
    logK_.toggled(*this, Kflog);
}

void WindowKfDialog::CheckboxpL_ValueChanged()
{
    pLog(no2) = CheckboxpL->isChecked() ? 1 : 0;
    processOrRefresh();
}

void WindowKfDialog::CheckboxmL_ValueChanged()
{
    const bool on = CheckboxmL->isChecked();
    imL = on ? 1 : 0;
    setShown(StaticText13, on);
    setShown(EditField12, on);
    if (doprocess)
        process();
}

void WindowKfDialog::Checkboxf_ValueChanged()
{
    activity_.toggled(*this);
}

void WindowKfDialog::RadioButton1_ValueChanged(int /*member*/)
{
    // Works from member 0's state, whichever member reported the change.
    // The style belongs to the last series, whose solve is drawn.
    const bool first = RadioButton1[0]->isChecked();
    dlc(no) = first ? -1 : 1;
    choosePlotStyle(first, {{15}, {17, {StaticText1, EditField1}}});
    if (doprocess)
        process();
}

// ---- Command buttons ----

void WindowKfDialog::PushButton1_Pressed()
{
    close();
}

void WindowKfDialog::PushButton2_Pressed()
{
    stepSeries(-1);
    retrievePartners();
}

void WindowKfDialog::PushButton3_Pressed()
{
    stepSeries(+1);
    retrievePartners();
}

void WindowKfDialog::retrievePartners()
{
    if (SatelliteWindow* w = partners::open(Partner::BufferKf))
        w->retrieve(no2);
    if (SatelliteWindow* w = partners::open(Partner::Ka))
        w->retrieve(no2);
}

void WindowKfDialog::PushButton4_Pressed()
{
    // The acid window hands over the ligand's deprotonated fraction and the
    // other-ligand window its formation function before this window stores.
    // The acid window's store copies its ionic strength here; it takes the
    // one typed here first (its own edits reach this field as they are
    // typed), so that the latest text is the one kept.
    if (windowKaisopen) {
        WindowKa().setControlText(QStringLiteral("EditField13"), EditField16->text());
        WindowKa().process();
    }
    if (SatelliteWindow* w = partners::open(Partner::BufferKf))
        w->process();
    process();
}

void WindowKfDialog::PushButton5_Pressed()
{
    bringUp(partners::reach(Partner::BufferKf));
}

void WindowKfDialog::PushButton6_Pressed()
{
    bringUp(&WindowKa());
}

void WindowKfDialog::PushButton7_Pressed()
{
    process();
    if (!windowAlphaisopen)
        bringUp(partners::reach(Partner::Alpha));
}

void WindowKfDialog::BevelButtonClear_Pressed()
{
    doprocess = false;
    EditField1->setText(QString());
    for (QLineEdit* e : EditField2)
        e->setText(QString());
    EditField8->setText(QString());
    EditField9->setText(QStringLiteral("1"));
    EditField10->setText(QStringLiteral("1"));
    EditField12->setText(QString());
    EditField13->setText(QString());
    name(1) = QString();
    composeTitle(otherLigandRole());
    doprocess = true;
    PushButton4->click();
}

void WindowKfDialog::BevelButtonKeep_Pressed()
{
    PushButton4->click();
    textfile(itype);
}

void WindowKfDialog::BevelButtonHelp_Pressed()
{
    bringUp(partners::reach(Partner::Message));
}

// ---- Examples ----

void WindowKfDialog::BevelButtonExample1_Pressed()
{
    example(1, BevelButtonExample1);
}
void WindowKfDialog::BevelButtonExample2_Pressed()
{
    example(2, BevelButtonExample2);
}
void WindowKfDialog::BevelButtonExample3_Pressed()
{
    example(3, BevelButtonExample3);
}
void WindowKfDialog::BevelButtonExample4_Pressed()
{
    example(4, BevelButtonExample4);
}
void WindowKfDialog::BevelButtonExample5_Pressed()
{
    example(5, BevelButtonExample5);
}

void WindowKfDialog::example(int number, const QPushButton* pressed)
{
    const int left = pressed->x();
    if (number <= 3)
        nameleft(1) = left + 2;
    doprocess = false;
    for (QLineEdit* e : EditField2)
        e->setText(QString());
    iscale = 0;

    const bool titration = itype == 13 || itype == 14 || itype == 19;
    const bool distribution = itype == 11 || itype == 12 || (itype >= 15 && itype <= 18);
    if (titration || distribution) {
        const kfexamples::Example& ex = titration ? kfexamples::titration(number) : kfexamples::distribution(number);
        name(1) = ex.name;
        if (number >= 4) {
            // The titration names end about 148 or 78 pixels right of the
            // button, at 6 pixels a character.
            const auto length = static_cast<int>(name(1).size());
            if (!titration)
                nameleft(1) = left + 2;
            else
                nameleft(1) = left + (number == 4 ? 148 : 78) - 6 * length;
        }
        const QStringList& constants = CheckboxLogK->isChecked() ? ex.logK : ex.K;
        for (int i = 0; i < constants.size() && i < 6; ++i)
            EditField2[i]->setText(constants[i]);
        EditField1->setText(QStringLiteral("0.1"));
        EditField8->setText(QStringLiteral("0.1"));
        H(no) = 1e-14;
        if (distribution && windowKaisopen)
            WindowKa().setControlText(QStringLiteral("EditField11"), QStringLiteral("14.000"));
        setControlText(QStringLiteral("StaticText10"),
                       QStringLiteral("Fraction of free ligand fully deprotonated at pH 14.000"));
        EditField9->setText(QStringLiteral("1"));
        EditField10->setText(QStringLiteral("1"));
        EditField12->setText(QStringLiteral("50"));
        EditField13->setText(distribution && !CheckboxpL->isChecked() ? QStringLiteral("0.0010") : QStringLiteral("3"));
        EditField14->setText(QStringLiteral("+2"));
        EditField15->setText(ex.ligandCharge);
        EditField16->setText(QStringLiteral("0.1"));
    }
    doprocess = true;
    composeTitle(otherLigandRole());
    PushButton4->click();
}
