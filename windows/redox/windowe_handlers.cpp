// The reduction window's handlers: the species fields and the two radio
// sets, the command buttons and the example buttons. They run for the
// program's changes as for the user's; Module1::doprocess holds back only
// recomputation and redrawing.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <algorithm>

#include "keep/keep.h"
#include "plot/redox.h"
#include "windows/common/partners.h"
#include "windows/common/plotstyle.h"
#include "windows/common/titleslot.h"
#include "windows/redox/windowe.h"
#include "windows/redox/windowe_examples.h"

using namespace Module1;
using partners::Partner;

// ---- Fields and radio sets ----

void WindowEDialog::EditField1_TextChanged()
{
    // The ladder's names follow at once; the plot at the next Apply.
    if (doprocess) {
        showTypedConcentration();
        refresh();
    }
}

void WindowEDialog::Coefficient_TextChanged()
{
    if (doprocess)
        showTypedConcentration();
}

void WindowEDialog::RadioButton1_ValueChanged(int /*member*/)
{
    // Decided from member 0, whichever member reported the change.
    const bool distribution = RadioButton1[0]->isChecked();
    dlc(no) = distribution ? -1 : 1;
    choosePlotStyle(distribution, {{37, {Label6, EditField7}}});
    showConcentration(no2);
    if (doprocess)
        process();
}

void WindowEDialog::RadioButton2_ValueChanged(int member)
{
    iel(no2) = member;
}

// ---- Command buttons ----

void WindowEDialog::PushButton1_Pressed()
{
    close();
}

// The element shown is the one the plot takes for the series now edited.
void WindowEDialog::PushButton2_Pressed()
{
    stepSeries(-1);
    selectElement(frostElement(no2));
}

void WindowEDialog::PushButton3_Pressed()
{
    stepSeries(+1);
    selectElement(frostElement(no2));
}

void WindowEDialog::selectElement(Integer k)
{
    const Integer member = std::clamp<Integer>(k, 0, kSpecies - 1);
    RadioButton2[static_cast<std::size_t>(member)]->setChecked(true);
    // Checking the member already checked raises no change, and the radio
    // of a fresh form says 0 whatever the series holds: write the index too.
    iel(no2) = member;
}

void WindowEDialog::PushButton4_Pressed()
{
    process();
}

void WindowEDialog::PushButton6_Pressed()
{
    process();
    if (!windowFractionisopen)
        bringUp(partners::reach(Partner::Fraction));
}

void WindowEDialog::BevelButtonClear_Pressed()
{
    emptyfields();
    selectElement(0);
    process();
}

void WindowEDialog::BevelButtonHelp_Pressed()
{
    bringUp(partners::reach(Partner::Message));
}

void WindowEDialog::BevelButtonKeep_Pressed()
{
    {
        // The record takes the form as it stands; a ladder out of reach
        // is refused once, here unless Apply refused it already.
        const QScopedValueRollback quiet(keeping_, true);
        process();
    }
    textfile(itype);
}

// ---- Examples ----

void WindowEDialog::BevelButtonExample1_Pressed()
{
    example(1, BevelButtonExample1);
}
void WindowEDialog::BevelButtonExample3_Pressed()
{
    example(2, BevelButtonExample3);
}
void WindowEDialog::BevelButtonExample2_Pressed()
{
    example(3, BevelButtonExample2);
}
void WindowEDialog::BevelButtonExample4_Pressed()
{
    example(4, BevelButtonExample4);
}
void WindowEDialog::BevelButtonExample5_Pressed()
{
    example(5, BevelButtonExample5);
}

void WindowEDialog::example(int number, const QPushButton* pressed)
{
    const eexamples::Example& ex = eexamples::example(number);
    emptyfields();
    selectElement(ex.element);
    nameleft(3) = pressed->x() + 2;
    iscale = 0;
    doprocess = false;
    for (std::size_t i = 1; i <= ex.rows.size() && i <= static_cast<std::size_t>(kRows); ++i) {
        const eexamples::Row& r = ex.rows[i - 1];
        EditField9[i]->setText(r.upperCoefficient);
        EditField1[i + 1]->setText(r.upper);
        EditField2[i]->setText(r.electrons);
        EditField3[i]->setText(r.hydrogen);
        EditField10[i]->setText(r.lowerCoefficient);
        if (i == 1)
            EditField1[1]->setText(ex.lowest);
        EditField8[i]->setText(r.water);
        EditField4[i]->setText(r.potential);
    }
    EditField5->setText(eexamples::kpH);
    EditField6->setText(eexamples::kChosenE);
    EditField7->setText(eexamples::kConcentration);
    name(3) = ex.name;
    doprocess = true;
    titleslot::write(3, name(3));
    process();
}
