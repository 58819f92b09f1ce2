// The reduction window's operations: store and retrieve of one series,
// blanking the form, process (Apply) and the series navigator.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/shell.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "platform/seams.h"
#include "plot/redox.h"
#include "windows/common/partners.h"
#include "windows/common/titleslot.h"
#include "windows/redox/windowe.h"

using namespace Module1;
using partners::Partner;

namespace {

const QString kCoefficientsOutOfReach =
    QStringLiteral("Species coefficients from 0.01 to 100 are required, and the atoms they give the species may differ "
                   "at most 10000-fold: this ladder cannot be drawn.");

// The species names' column of the model's ladder table.
constexpr Integer kSpeciesColumn = 1;

} // namespace

void WindowEDialog::store(Integer s)
{
    trace(QStringLiteral("WindowE.store, ") + str(s));
    EEtext(0, 0, s) = name(3);
    for (int k = 1; k <= kSpecies; ++k)
        EEtext(kSpeciesColumn, k, s) = EditField1[static_cast<std::size_t>(k)]->text();
    for (int i = 1; i <= kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        ladderText(ee::Electrons, i, s) = EditField2[r]->text();
        ladderText(ee::Hydrogen, i, s) = EditField3[r]->text();
        ladderText(ee::Potential, i, s) = EditField4[r]->text();
        ladderText(ee::Water, i, s) = EditField8[r]->text();
        ladderText(ee::UpperCoefficient, i, s) = EditField9[r]->text();
        ladderText(ee::LowerCoefficient, i, s) = EditField10[r]->text();
    }
    pH(s) = valSingle(EditField5->text());
    cursor_pos = EditField6->text();
    C(s) = valSingle(EditField7->text());
    // Every row and all nine species take part in the calculations.
    readLadder(s);
}

void WindowEDialog::showTypedConcentration()
{
    // The rows as the calculations count them, up to the highest species
    // typed, with their coefficients as typed: nothing is stored before
    // Apply.
    int rows = 0;
    for (int i = 1; i <= kRows; ++i)
        if (!EditField1[static_cast<std::size_t>(i + 1)]->text().isEmpty())
            rows = i;
    bool unit = true;
    for (int i = 1; i <= rows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        unit = unit && unitCoefficient(valSingle(EditField9[r]->text())) &&
               unitCoefficient(valSingle(EditField10[r]->text()));
    }
    showConcentration(!unit);
}

void WindowEDialog::retrieve(Integer s)
{
    trace(QStringLiteral("WindowE.retrieve, ") + str(s));
    doprocess = false;
    name(3) = EEtext(0, 0, s);
    for (int k = 1; k <= kSpecies; ++k)
        EditField1[static_cast<std::size_t>(k)]->setText(EEtext(kSpeciesColumn, k, s));
    for (int i = 1; i <= kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        EditField2[r]->setText(ladderText(ee::Electrons, i, s));
        EditField3[r]->setText(ladderText(ee::Hydrogen, i, s));
        EditField4[r]->setText(ladderText(ee::Potential, i, s));
        EditField8[r]->setText(ladderText(ee::Water, i, s));
        EditField9[r]->setText(ladderText(ee::UpperCoefficient, i, s));
        EditField10[r]->setText(ladderText(ee::LowerCoefficient, i, s));
    }
    EditField5->setText(str(pH(s)));
    EditField7->setText(str(C(s)));
    EditField6->setText(cursor_pos);
    showConcentration(s);
    refresh();
    doprocess = true;
}

void WindowEDialog::emptyfields()
{
    doprocess = false;
    for (int i = 1; i <= kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        for (QLineEdit* e :
             {EditField1[r], EditField2[r], EditField3[r], EditField4[r], EditField8[r], EditField9[r], EditField10[r]})
            e->setText(QString());
    }
    EditField1[kSpecies]->setText(QString());
    selectElement(0);
    EditField5->setText(QStringLiteral("0"));
    EditField6->setText(QString());
    EditField7->setText(QString());
    name(3) = QString();
    titleslot::write(3, QString());
    doprocess = true;
}

void WindowEDialog::process()
{
    trace(QStringLiteral("WindowE.process"));
    if (itype == 37 || itype == 38) {
        cursor_pos = EditField6->text();
        icursor = 1;
    }
    store(no2);
    // A ladder shortened below the chosen element has species 1 as its
    // element; the radio says so, as the plot and the record do.
    selectElement(frostElement(no2));
    showConcentration(no2);
    // The series is kept as typed; the plots have nothing to draw of it.
    // Said once for each ladder: keep after an Apply of the same ladder
    // says nothing more, keep of a ladder not applied says it.
    if (ladderCoefficientsInReach(no2)) {
        refused_.clear();
    } else {
        QStringList ladder = storedLadder();
        if (!keeping_ || ladder != refused_)
            platform::showMessage(kCoefficientsOutOfReach);
        refused_ = std::move(ladder);
    }
    // Only a warning: the series is stored and drawn either way.
    setShown(Label7, C(no2) <= 0 && !EditField7->isHidden());
    if (SatelliteWindow* w = partners::open(Partner::Fraction)) {
        w->retrieve(no2);
        w->process();
    }
    refreshAfterProcess();
}

QStringList WindowEDialog::storedLadder() const
{
    QStringList ladder{QString::number(no2)};
    for (Integer r = 1; r <= kSpecies; ++r)
        ladder << EEtext(kSpeciesColumn, r, no2);
    for (Integer kind = ee::Potential; kind <= ee::LowerCoefficient; ++kind)
        for (Integer r = 1; r <= kSpecies; ++r)
            ladder << ladderText(kind, r, no2);
    return ladder;
}

void WindowEDialog::overlay()
{
    navigator_.show(SeriesNavigator::overlayMode());
}
