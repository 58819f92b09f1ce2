// The master-ion window's handlers: the two name fields, the plot-style
// pair, the two switches, the command buttons, clear and the example. They
// run for the program's changes as for the user's; Module1::doprocess
// holds back only repainting and recomputation.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/shell.h"
#include "keep/keep.h"
#include "plot/plot.h"
#include "windows/common/partners.h"
#include "windows/common/placement.h"
#include "windows/common/plotstyle.h"
#include "windows/master/windowk.h"

using namespace Module1;
using partners::Partner;

namespace {

// The built-in example: solid silver chloride with 0.01 M K+, chloride the
// master ion. Ksp = 1.8e-10 (log -9.7), the textbook value of the
// solubility-product tables (Harris, Quantitative Chemical Analysis); the
// chloro complexes as Ksp times their overall formation constants, log
// beta 3.3, 5.3, 6.3 and 6.0. The K column is written as usually
// tabulated, so row 0 reads 1.8e-10 where 10^-9.7 is 2.0e-10.
struct ExampleRow {
    const char* number;
    const char* species;
    const char* logK;
    const char* K;
    const char* n;
};
constexpr ExampleRow kExample[] = {
    {"1", "Ag+", "-9.7", "1.8e-10", "-1"},   {"1", "AgCl(aq)", "-6.4", "4.0e-7", "0"},
    {"1", "AgCl2-", "-4.4", "4.0e-5", "1"},  {"1", "AgCl3-2", "-3.4", "4.0e-4", "2"},
    {"1", "AgCl4-3", "-3.7", "2.0e-4", "3"}, {"0", "K+", "-2", ".01", "0"},
};

} // namespace

// ---- Name fields, plot style, switches ----

void WindowKDialog::EditField5_TextChanged()
{
    const QString ion = EditField5->text();
    masterion(no2) = ion;
    setControlText(QStringLiteral("StaticText40"),
                   ion.isEmpty() ? QStringLiteral("Chosen pX") : QStringLiteral("Chosen p") + masterIonStem(ion));
    if (doprocess)
        refresh();
}

void WindowKDialog::EditField6_TextChanged()
{
    const QString name = EditField6->text();
    const bool named = !name.isEmpty();
    constantspeciesname(no2) = name;
    setFaceWidth(named ? kWide : kNarrow);
    // Placed again at its new width.
    placeBesideMain();
    setShown({EditField7, StaticText37, StaticText38}, named);
    for (QLineEdit* e : EditField8)
        setShown(e, named);
    if (doprocess)
        refresh();
}

void WindowKDialog::RadioButton1_ValueChanged(int /*member*/)
{
    // Works from member 0's state. The style belongs to the last series.
    const bool first = RadioButton1[0]->isChecked();
    dlc(no) = first ? -1 : 1;
    const Integer before = itype;
    choosePlotStyle(first, {{25}, {27}});
    if (itype != before)
        showNumberColumn(first);
    if (doprocess)
        process();
}

void WindowKDialog::CheckboxExp_ValueChanged()
{
    // The typed constants stay; the next store reads them the new way.
    Kslog(no2) = CheckboxExp->isChecked() ? 1 : 0;
    if (doprocess)
        refresh();
}

void WindowKDialog::Checkboxf_ValueChanged()
{
    activity_.toggled(*this);
}

// ---- Command buttons ----

void WindowKDialog::PushButton1_Pressed()
{
    close();
}

void WindowKDialog::PushButton2_Pressed()
{
    stepSeries(-1);
}

void WindowKDialog::PushButton3_Pressed()
{
    stepSeries(+1);
}

void WindowKDialog::PushButton4_Pressed()
{
    process();
}

void WindowKDialog::PushButton6_Pressed()
{
    process();
    if (!windowFractionisopen)
        bringUp(partners::reach(Partner::Fraction));
}

void WindowKDialog::BevelButtonKeep_Pressed()
{
    process();
    textfile(itype);
}

void WindowKDialog::emptyRows()
{
    for (int r = 0; r < 10; ++r)
        for (QLineEdit* e : {EditField1[r], EditField2[r], EditField3[r], EditField4[r], EditField8[r]})
            e->setText(QString());
}

void WindowKDialog::BevelButtonClear_Pressed()
{
    doprocess = false;
    emptyRows();
    // Storing passes over rows without a constant: the numbers go here.
    for (Integer r = 0; r <= 9; ++r) {
        speciesname(r, no2).clear();
        for (Integer k = 0; k <= 3; ++k)
            Ks(k, r, no2) = 0;
    }
    EditField6->setText(QString());
    EditField7->setText(QString());
    EditField10->setText(QString());
    name(2).clear();
    mytitle(2).clear();
    doprocess = true;
    process();
    refresh();
}

void WindowKDialog::BevelButtonExample_Pressed()
{
    nameleft(2) = BevelButtonExample->x() + 2;
    doprocess = false;
    emptyRows();
    EditField5->setText(QStringLiteral("Cl-"));
    EditField6->setText(QString());
    EditField7->setText(QString());
    Editfield9->setText(QStringLiteral("0.1"));
    EditField10->setText(QStringLiteral("2"));
    const bool logMode = CheckboxExp->isChecked();
    int r = 0;
    for (const ExampleRow& row : kExample) {
        EditField1[r]->setText(QString::fromLatin1(row.number));
        EditField2[r]->setText(QString::fromLatin1(row.species));
        EditField4[r]->setText(QString::fromLatin1(row.n));
        EditField3[r]->setText(QString::fromLatin1(logMode ? row.logK : row.K));
        ++r;
    }
    name(2) = QStringLiteral("AgCl(s) with 0.01 M K+");
    mytitle(2) = name(2);
    doprocess = true;
    refresh();
    process();
}
