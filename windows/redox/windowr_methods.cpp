// The redox titration window's operations and handlers: store and
// retrieve of one series, process, the series navigator, the role
// pop-ups, clear, the examples and the buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/shell.h"
#include "keep/keep.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "windows/common/partners.h"
#include "windows/common/titleslot.h"
#include "windows/redox/windowr.h"
#include "windows/redox/windowr_series.h"

using namespace Module1;
using partners::Partner;

void WindowRDialog::store(Integer s)
{
    trace(QStringLiteral("WindowR.store, ") + str(s));
    redoxr::RedoxForm form;
    for (int i = 1; i <= 8; ++i)
        form.species[static_cast<std::size_t>(i)] = EditField1[i]->text();
    for (int r = 1; r <= 6; ++r)
        form.rows[static_cast<std::size_t>(r)] = {EditField2[r]->text(), EditField3[r]->text(), EditField10[r]->text(),
                                                  EditField4[r]->text()};
    form.pH = EditField5->text();
    form.reference = EditField6->text();
    form.reductantConcentration = EditField7->text();
    form.oxidantConcentration = EditField8->text();
    form.initialmL = EditField9->text();
    redoxr::storeSeries(form, s);
}

void WindowRDialog::retrieve(Integer s)
{
    trace(QStringLiteral("WindowR.retrieve, ") + str(s));
    doprocess = false;
    name(3) = ERtext(0, 0, s);
    const redoxr::RedoxForm form = redoxr::retrievedSeries(s);
    for (int i = 1; i <= 8; ++i)
        EditField1[i]->setText(form.species[static_cast<std::size_t>(i)]);
    for (int r = 1; r <= 6; ++r) {
        const redoxr::HalfReactionTexts& row = form.rows[static_cast<std::size_t>(r)];
        EditField2[r]->setText(row.electrons);
        EditField3[r]->setText(row.hplus);
        EditField4[r]->setText(row.potential);
        EditField10[r]->setText(row.water);
    }
    EditField5->setText(form.pH);
    EditField6->setText(form.reference);
    EditField7->setText(form.reductantConcentration);
    EditField8->setText(form.oxidantConcentration);
    EditField9->setText(form.initialmL);
    // Equal rows of the two pop-ups show complementary roles.
    const int role = ior(s) != 0 ? 1 : 0;
    PopupMenu1->setCurrentIndex(role);
    PopupMenu2->setCurrentIndex(role);
    refresh();
    doprocess = true;
}

void WindowRDialog::process()
{
    trace(QStringLiteral("WindowR.process"));
    store(no2);
    setShown(Label3, false);
    // A notice only: the series is stored and drawn all the same.
    if (imL == 1 && mL(no2) == 0)
        setShown(Label3, true);
    refreshAfterProcess();
}

void WindowRDialog::overlay()
{
    navigator_.show(SeriesNavigator::overlayMode());
}

// ---- Species, roles and clear ----

void WindowRDialog::EditField1_TextChanged()
{
    // The half-reactions show the new species at once; nothing is stored.
    if (doprocess)
        refresh();
}

void WindowRDialog::PopupMenu1_SelectionChanged()
{
    changeRole(PopupMenu2, PopupMenu1->currentIndex());
}

void WindowRDialog::PopupMenu2_SelectionChanged()
{
    changeRole(PopupMenu1, PopupMenu2->currentIndex());
}

// Setting the other pop-up raises its handler, which runs this once more
// with the same row inside this one; the nesting ends there, since the
// first pop-up already shows that row.
void WindowRDialog::changeRole(QComboBox* other, int row)
{
    if (!doprocess)
        return;
    other->setCurrentIndex(row);
    ior(no2) = row;
    name(3) = redoxr::titrationName(EditField1[1]->text(), EditField1[5]->text(), ior(no2));
    titleslot::write(5, name(3));
    process();
}

void WindowRDialog::BevelButtonClear_Pressed()
{
    doprocess = false;
    for (int i = 1; i <= 6; ++i)
        for (QLineEdit* e : {EditField1[i], EditField2[i], EditField3[i], EditField4[i], EditField10[i]})
            e->clear();
    EditField1[7]->clear();
    EditField1[8]->clear();
    EditField5->setText(QStringLiteral("0"));
    for (QLineEdit* e : {EditField7, EditField8, EditField9})
        e->clear();
    name(3).clear();
    titleslot::write(5, QString());
    doprocess = true;
    process();
}

// ---- Examples ----

void WindowRDialog::BevelButtonExample1_Pressed()
{
    example(1, BevelButtonExample1);
}
void WindowRDialog::BevelButtonExample2_Pressed()
{
    example(2, BevelButtonExample2);
}
void WindowRDialog::BevelButtonExample3_Pressed()
{
    example(3, BevelButtonExample3);
}

void WindowRDialog::example(int number, const QPushButton* pressed)
{
    const redoxr::RedoxExample& e = redoxr::example(number);
    nameleft(3) = pressed->x() + 2;
    doprocess = false;
    // Each species field, then the half-reaction row typed after it: the
    // reductant's row i after species i, the oxidant's row i - 1 after
    // species i.
    for (int i = 1; i <= 8; ++i) {
        EditField1[i]->setText(e.form.species[static_cast<std::size_t>(i)]);
        const int r = i <= 3 ? i : (i >= 5 && i <= 7 ? i - 1 : 0);
        if (r == 0)
            continue;
        const redoxr::HalfReactionTexts& row = e.form.rows[static_cast<std::size_t>(r)];
        EditField2[r]->setText(row.electrons);
        EditField3[r]->setText(row.hplus);
        EditField10[r]->setText(row.water);
        EditField4[r]->setText(row.potential);
    }
    EditField5->setText(e.form.pH);
    EditField6->setText(e.form.reference);
    EditField7->setText(e.form.reductantConcentration);
    EditField8->setText(e.form.oxidantConcentration);
    EditField9->setText(e.form.initialmL);
    name(3) = ior(no2) == 0 ? e.reductantFirst : e.oxidantFirst;
    titleslot::write(5, name(3));
    doprocess = true;
    process();
}

// ---- Buttons and the mL box ----

void WindowRDialog::PushButton1_Pressed()
{
    close();
}

void WindowRDialog::PushButton2_Pressed()
{
    stepSeries(-1);
}

void WindowRDialog::PushButton3_Pressed()
{
    stepSeries(+1);
}

void WindowRDialog::PushButton4_Pressed()
{
    process();
}

void WindowRDialog::BevelButtonHelp_Pressed()
{
    bringUp(partners::reach(Partner::Message));
}

void WindowRDialog::BevelButtonKeep_Pressed()
{
    // The record is written from the model: the form is stored first.
    process();
    textfile(itype);
}

void WindowRDialog::CheckboxmL_ValueChanged()
{
    const bool on = CheckboxmL->isChecked();
    imL = on ? 1 : 0;
    setShown(StaticText60, on);
    setShown(EditField9, on);
    if (!on)
        setShown(Label3, false);
    if (doprocess)
        process();
}
