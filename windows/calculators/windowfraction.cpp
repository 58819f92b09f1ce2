// The species table: its form, the recomputation, the partner links and
// the painted row labels.
#include "windows/calculators/windowfraction.h"

#include "windows/common/fitting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/shell.h"
#include "keep/keep.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "plot/masterion.h"
#include "plot/redox.h"
#include "windows/common/wiring.h"
#include "windows/master/windowk.h"
#include "windows/redox/windowe.h"

using namespace Module1;

namespace {

using namespace look;

QPointer<WindowFractionDialog> instance;

constexpr int kWidth = 250;

// Plot types 27 and 28 are the species-concentration table; redoxTypes below covers 37 and 38, the
// redox fractions.
bool masterTypes()
{
    return itype == 27 || itype == 28;
}
bool redoxTypes()
{
    return itype == 37 || itype == 38;
}

// StaticText1 and EditField1 start hidden; refreshState shows them only where the plot type needs
// them.
std::vector<ControlRow> formTable(WindowFractionDialog& w)
{
    std::vector<ControlRow> t = {
        button("PushButton1", {14, 405, 80, 20}, "Close").as(w.PushButton1),
        button("BevelButtonKeep", {194, 410, 50, 20}, "keep").as(w.BevelButtonKeep),
        label("StaticText1", {158, 13, 91, 20}, "Chosen pH").hidden().as(w.StaticText1),
        field("EditField1", {156, 37, 80, 22}).hidden().tabAt(1).as(w.EditField1),
        label("StaticText8", {112, 30, 36, 36}, "Live Edit").styled(MultiLine).size(11),
        field("EditField3", {14, 37, 80, 22}).tabAt(0).as(w.EditField3),
        label("StaticText3", {15, 13, 93, 20}, "Chosen pX").as(w.StaticText3),
    };
    // Rows are built from 10 down to 0, but the tab index stays 2 + i, so row 0 still tabs first;
    // row 0 sits at y = 74 and row 10 at y = 374.
    for (int i = 10; i >= 0; --i)
        t.push_back(field("EditField2", {100, 74 + 30 * i, 120, 22}).member(i).tabAt(2 + i).as(w.EditField2[i]));
    t.push_back(label("LabelExample", {0, 437, 245, 12}, "See menu Definitions/fractions for details.")
                    .size(10)
                    .styled(RightAligned)
                    .as(w.LabelExample));
    return t;
}

} // namespace

WindowFractionDialog::WindowFractionDialog() : SatelliteWindow(QStringLiteral("Species Concentrations"), kWidth, 450)
{
    build(formTable(*this));
    control<QLabel>(QStringLiteral("StaticText8"))->setEnabled(false);
    const Wiring<WindowFractionDialog> on(this);
    on.pressed(PushButton1, &WindowFractionDialog::PushButton1_Pressed);
    on.pressed(BevelButtonKeep, &WindowFractionDialog::BevelButtonKeep_Pressed);
    on.edited(EditField1, &WindowFractionDialog::EditField1_TextChanged);
    on.edited(EditField3, &WindowFractionDialog::EditField3_TextChanged);
}

void WindowFractionDialog::opening()
{
    trace(QStringLiteral("WindowFraction.Opening"));
    windowFractionisopen = true;
    // The master-ion window K is preferred as a neighbour, then the redox window E, else the main
    // window; only the redox case shows an example hint.
    if (windowKisopen) {
        placeLeftOf(&WindowK());
        LabelExample->setText(QString());
    } else if (windowEisopen) {
        placeLeftOf(&WindowE());
        LabelExample->setText(QStringLiteral("See menu Definitions/Redox fractions for details."));
    } else {
        placeBesideMain();
        LabelExample->setText(QString());
    }
    // retrieve fills the inputs with doprocess false so no handler recomputes; one process then
    // follows.
    retrieve(no2);
    process();
}

void WindowFractionDialog::closing()
{
    windowFractionisopen = false;
}

void WindowFractionDialog::retrieve(Integer s)
{
    trace(QStringLiteral("WindowFraction.retrieve, ") + str(s));
    doprocess = false;
    // The chosen value is the shared cursor_pos string, not a value kept per series.
    EditField3->setText(cursor_pos);
    // For other plot types EditField1 keeps whatever text it had.
    if (masterTypes())
        EditField1->setText(str(ionicstrength(s)));
    else if (redoxTypes())
        EditField1->setText(str(pH(s)));
    doprocess = true;
}

void WindowFractionDialog::process()
{
    trace(QStringLiteral("WindowFraction.process"));
    // Series no is clamped to 1..20 before indexing; davies(n) refreshes its activity coefficients
    // before any row is computed.
    const Integer n = std::clamp<Integer>(no, 1, 20);
    davies(n);
    doprocess = false;
    // All eleven rows are blanked first, so rows past the end of the returned table stay empty.
    for (QLineEdit* e : EditField2)
        e->setText(QString());
    // An empty chosen value leaves every row blank.
    if (!cursor_pos.isEmpty()) {
        if (masterTypes()) {
            const std::vector<MasterTableRow> rows = masterSpeciesTable(cursor_pos);
            // Stops at the shorter of the table and the eleven fields; rows marked not shown leave
            // their field empty.
            for (std::size_t k = 0; k < rows.size() && k < EditField2.size(); ++k)
                if (rows[k].shown)
                    showNumber(EditField2[k], static_cast<Single>(rows[k].concentration));
        } else if (redoxTypes()) {
            // rhoE fills only the dissolved species; the rest must not keep
            // an earlier ladder's fractions.
            p.fill(0);
            const std::vector<String> rows = redoxFractionRows(n, cursor_pos);
            for (std::size_t k = 0; k < rows.size() && k < EditField2.size(); ++k) {
                // Numeric rows are formatted by showNumber; any other row text is shown as it is.
                if (holdsNumber(rows[k]))
                    showNumber(EditField2[k], val(rows[k]));
                else
                    EditField2[k]->setText(rows[k]);
            }
        }
    }
    doprocess = true;
    // refresh redraws this window's labels; refreshMain updates the plot's read-out.
    refresh();
    shell::refreshMain();
}

// Returns every one of the eleven rows, blank ones included, with the current caption and chosen
// value.
Module1::SpeciesTableText WindowFractionDialog::shown() const
{
    SpeciesTableText table;
    table.caption = StaticText3->text();
    table.chosen = EditField3->text();
    for (const QLineEdit* e : EditField2)
        table.rows << e->text();
    return table;
}

void WindowFractionDialog::EditField3_TextChanged()
{
    // Ignores text changes made by retrieve and process themselves.
    if (!doprocess)
        return;
    // The chosen value is mirrored into the open partner window's matching field, E for redox
    // types and K for master types.
    cursor_pos = EditField3->text();
    if (redoxTypes() && windowEisopen)
        WindowE().EditField6->setText(EditField3->text());
    if (masterTypes() && windowKisopen)
        WindowK().EditField10->setText(EditField3->text());
    process();
}

void WindowFractionDialog::EditField1_TextChanged()
{
    if (!doprocess)
        return;
    if (masterTypes()) {
        // Writes the ionic strength of series no2, and copies the text to the master-ion window
        // when it is open.
        ionicstrength(no2) = valSingle(EditField1->text());
        if (windowKisopen)
            WindowK().Editfield9->setText(EditField1->text());
        // The constants follow the new ionic strength at once, not only at
        // the master-ion window's next Apply.
        if (iDavies(no2) == 1)
            correctMasterSeries(no2, false);
    } else if (redoxTypes()) {
        pH(no2) = valSingle(EditField1->text());
        if (windowEisopen)
            WindowE().EditField5->setText(EditField1->text());
    }
    process();
}

void WindowFractionDialog::PushButton1_Pressed()
{
    close();
}

void WindowFractionDialog::BevelButtonKeep_Pressed()
{
    textfile(itype);
}

void WindowFractionDialog::refreshState()
{
    trace(QStringLiteral("WindowFraction.Paint"));
    icursor = 1;
    const Integer s = std::clamp<Integer>(no2, 1, 20);
    // For master types the ionic-strength caption and field are shown only when series s has
    // iDavies equal to 1.
    if (masterTypes()) {
        const bool corrected = iDavies(s) == 1;
        if (corrected)
            setControlText(QStringLiteral("StaticText1"), QStringLiteral("Ionic strength"));
        setShown(StaticText1, corrected);
        setShown(EditField1, corrected);
        setControlText(QStringLiteral("StaticText3"), masterChosenCaption());
    } else if (redoxTypes()) {
        setShown(StaticText1, true);
        setShown(EditField1, true);
        setControlText(QStringLiteral("StaticText3"), QStringLiteral("Chosen E"));
        // The title is set only when it differs, so repeated refreshes leave it alone.
        if (windowTitle() != QLatin1String("Species Fractions"))
            setWindowTitle(QStringLiteral("Species Fractions"));
    }
}

void WindowFractionDialog::paintFace(Graphics& g)
{
    if (darkAppearance())
        g.setColor(Qt::white);
    const Integer n = std::clamp<Integer>(no, 1, 20);
    // last is clamped to -1..9: -1 draws no constant labels. With nK = 3, rows 0 to 3 get constant
    // labels and the master ion goes on row 4; at most it lands on row 10, the last field.
    const Integer last = std::clamp<Integer>(nK(n), -1, 9);
    if (masterTypes()) {
        // Adding the text height puts each label beside its field at y = 74 + 30·k.
        const int y0 = static_cast<int>(g.textHeight() + 76);
        Integer k = 0;
        for (; k <= last; ++k)
            subscript(g, u'[' + Ktext(2, k, n) + u']', 10, y0 + 30 * k);
        subscript(g, u'[' + masterion(std::clamp<Integer>(no2, 1, 20)) + u']', 10, y0 + 30 * k);
    } else if (redoxTypes()) {
        const int y0 = static_cast<int>(g.textHeight() + 77);
        // Redox labels stop at row 8, so at most nine are drawn.
        for (Integer k = 0; k <= std::min<Integer>(last, 8); ++k)
            subscript(g, u'[' + speciesname(k, n) + u']', 15, y0 + 30 * k);
    }
}

WindowFractionDialog& WindowFraction()
{
    return windowInstance(instance);
}
