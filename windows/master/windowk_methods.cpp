// The master-ion window's operations: store and retrieve of one series,
// process (correction, solve or chosen pX, the refresh of the dependent
// windows), the series navigator and the activity-correction inputs.
#include <QCheckBox>
#include <QLineEdit>

#include "app/shell.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "plot/masterion.h"
#include "windows/common/partners.h"
#include "windows/master/windowk.h"

using namespace Module1;
using partners::Partner;

void WindowKDialog::store(Integer s)
{
    trace(QStringLiteral("WindowK.store, ") + str(s));
    MasterForm form;
    for (int r = 0; r < 10; ++r)
        form.rows[r] = {EditField1[r]->text(), EditField2[r]->text(), EditField3[r]->text(), EditField4[r]->text(),
                        EditField8[r]->text()};
    form.masterion = EditField5->text();
    form.constantName = EditField6->text();
    form.constantValue = EditField7->text();
    form.ionicStrength = Editfield9->text();
    form.chosen = EditField10->text();

    // The open table shows the same ionic strength, without recomputing.
    doprocess = false;
    if (itype == 27 || itype == 28)
        partners::mirror(Partner::Fraction, QStringLiteral("EditField1"), Editfield9->text());
    doprocess = true;

    storeMasterSeries(s, form);
    // A row with a constant and no number in distribution counts once.
    for (int r = 0; r < 10; ++r)
        if (EditField1[r]->text() != form.rows[r][0])
            EditField1[r]->setText(form.rows[r][0]);
    // The solve mixes every series into one solution.
    if (itype == 25 || itype == 26)
        shareActivityAcrossSeries(s);
}

void WindowKDialog::retrieve(Integer s)
{
    trace(QStringLiteral("WindowK.retrieve, ") + str(s));
    doprocess = false;
    const MasterForm form = masterFormOf(s);
    name(2) = Ktext(0, 0, s);
    EditField5->setText(form.masterion);
    EditField6->setText(form.constantName);
    EditField7->setText(form.constantValue);
    Editfield9->setText(form.ionicStrength);
    EditField10->setText(form.chosen);
    for (int r = 0; r < 10; ++r) {
        EditField1[r]->setText(form.rows[r][0]);
        EditField2[r]->setText(form.rows[r][1]);
        EditField3[r]->setText(form.rows[r][2]);
        EditField4[r]->setText(form.rows[r][3]);
        EditField8[r]->setText(form.rows[r][4]);
    }
    refresh();
    doprocess = true;
}

void WindowKDialog::process()
{
    trace(QStringLiteral("WindowK.process"));
    store(no2);
    recomputeMasterIon();
    if (SatelliteWindow* w = partners::open(Partner::Fraction)) {
        w->retrieve(no2);
        w->process();
    }
    if (SatelliteWindow* w = partners::open(Partner::Title))
        w->refresh();
    shell::refreshMain();
}

void WindowKDialog::overlay()
{
    navigator_.show(SeriesNavigator::overlayMode());
}

void WindowKDialog::wDavies(Integer s)
{
    trace(QStringLiteral("WindowK.wDavies, ") + str(s));
    activity_.show(s);
}
