// The solubility constant window: its form, handlers, store and retrieve.
#include "windows/calculators/windowks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/shell.h"
#include "keep/keep.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "plot/precipitation.h"
#include "windows/common/partners.h"
#include "windows/common/wiring.h"

using namespace Module1;
using partners::Partner;

namespace {

using namespace look;

// The one dialog object; the QPointer clears itself when the dialog is deleted.
QPointer<WindowKsDialog> instance;

// paintFace also uses kHeight to place the example name near the bottom edge.
constexpr int kHeight = 275;

// The overlay navigator, the initial-volume row and Label9 start hidden and are shown later by
// overlay(), the mL box and refreshState. The right-aligned "s" label is 8 px wider and 3 px lower
// than "K", so it sits after K as its subscript.
std::vector<ControlRow> formTable(WindowKsDialog& w)
{
    return {
        group("GroupBox2", {220, 205, 140, 28}, "").hidden().as(w.GroupBox2),
        button("PushButton2", {222, 206, 30, 22}, "<").hidden().in("GroupBox2").as(w.PushButton2),
        field("EditField1", {145, 66, 80, 22}).tabAt(1).as(w.EditField1),
        field("EditField8", {145, 98, 80, 22}).tabAt(2).as(w.EditField8),
        field("EditField12", {145, 130, 80, 22}).hidden().tabAt(3).as(w.EditField12),
        field("EditField2", {145, 35, 80, 22}).tabAt(0).as(w.EditField2),
        label("StaticText1", {5, 67, 130, 60}, "Total analyte, mol/L")
            .styled(RightAligned | MultiLine)
            .as(w.StaticText1),
        checkBox("CheckboxLogK", {15, 163, 80, 20}, "Log K").as(w.CheckboxLogK),
        label("StaticText9", {5, 99, 130, 20}, "Titrant, mol/L").styled(RightAligned).as(w.StaticText9),
        checkBox("CheckboxmL", {100, 163, 50, 20}, "mL").as(w.CheckboxmL),
        label("StaticText15", {5, 131, 130, 20}, "Initial volume, mL").hidden().styled(RightAligned).as(w.StaticText15),
        checkBox("CheckboxAnalyte", {248, 67, 117, 20}, "Plot analyte").as(w.CheckboxAnalyte),
        checkBox("CheckboxTitrant", {248, 99, 117, 20}, "Plot titrant").as(w.CheckboxTitrant),
        label("StaticText3", {232, 35, 100, 20}, "for 1:1 reaction"),
        button("BevelButtonClear", {226, 237, 45, 20}, "clear").as(w.BevelButtonClear),
        button("BevelButtonExample", {161, 237, 65, 20}, "example").as(w.BevelButtonExample),
        label("StaticText8", {15, 3, 350, 20}, "K values (may use E notation)").as(w.StaticText8),
        label("LabelOverlay", {255, 206, 72, 30}, "Overlay\nseries x of x")
            .hidden()
            .size(10)
            .styled(Centred | MultiLine)
            .as(w.LabelOverlay),
        button("PushButton3", {327, 206, 30, 22}, ">").hidden().as(w.PushButton3),
        button("PushButton1", {251, 130, 80, 20}, "Close").as(w.PushButton1),
        button("PushButton4", {251, 161, 80, 20}, "Apply").styled(Default).as(w.PushButton4),
        label("LabelEnter", {238, 181, 109, 15}, "(keyboard = enter)").size(10).styled(Centred).as(w.LabelEnter),
        button("BevelButtonHelp", {271, 237, 45, 20}, "help").as(w.BevelButtonHelp),
        button("BevelButtonKeep", {316, 237, 45, 20}, "keep").as(w.BevelButtonKeep),
        label("Label9", {20, 132, 204, 15}, "Graph shows fraction titrated").hidden().size(12).as(w.Label9),
        label("StaticText4", {5, 38, 130, 19}, "s").styled(RightAligned),
        label("StaticText2", {5, 35, 122, 19}, "K").styled(RightAligned).as(w.StaticText2),
    };
}

} // namespace

WindowKsDialog::WindowKsDialog() : SatelliteWindow(QStringLiteral("Solubility Constant"), 370, kHeight)
{
    build(formTable(*this));
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    // The navigator ties the overlay label, group and arrow buttons together; overlay() shows or
    // hides it by overlay mode.
    navigator_ = SeriesNavigator(LabelOverlay, GroupBox2, PushButton2, PushButton3, QStringLiteral("Overlay series "));
    const Wiring<WindowKsDialog> on(this);
    on.pressed(PushButton2, &WindowKsDialog::PushButton2_Pressed);
    on.toggled(CheckboxLogK, &WindowKsDialog::CheckboxLogK_ValueChanged);
    on.toggled(CheckboxmL, &WindowKsDialog::CheckboxmL_ValueChanged);
    on.toggled(CheckboxAnalyte, &WindowKsDialog::CheckboxAnalyte_ValueChanged);
    on.toggled(CheckboxTitrant, &WindowKsDialog::CheckboxTitrant_ValueChanged);
    on.pressed(BevelButtonClear, &WindowKsDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonExample, &WindowKsDialog::BevelButtonExample_Pressed);
    on.pressed(PushButton3, &WindowKsDialog::PushButton3_Pressed);
    on.pressed(PushButton1, &WindowKsDialog::PushButton1_Pressed);
    on.pressed(PushButton4, &WindowKsDialog::PushButton4_Pressed);
    on.pressed(BevelButtonHelp, &WindowKsDialog::BevelButtonHelp_Pressed);
    on.pressed(BevelButtonKeep, &WindowKsDialog::BevelButtonKeep_Pressed);
}

void WindowKsDialog::opening()
{
    trace(QStringLiteral("WindowKs.Opening"));
    windowKsisopen = true;
    placeBesideMain();
    // retrieve sets doprocess back to true at its end, so it is set false again before the check
    // boxes are set.
    retrieve(no2);
    mytitle(4) = name(4);
    doprocess = false;
    // The log box follows series no2's own Kspreclog flag.
    CheckboxLogK->setChecked(Kspreclog(no2) == 1);
    CheckboxLogK_ValueChanged(); // the box may already hold this value
    CheckboxmL->setChecked(imL == 1);
    // Called directly for the same reason as the log box; with doprocess false it only shows or
    // hides the volume row.
    CheckboxmL_ValueChanged();
    // These boxes are only ever checked here, never cleared, so a box already checked stays
    // checked when its flag is 0.
    if (ianalyte == 1)
        CheckboxAnalyte->setChecked(true);
    if (ititrant == 1)
        CheckboxTitrant->setChecked(true);
    // For type 24 the analyte and titrant rows are hidden and StaticText1 explains why; other
    // types show them.
    const bool stacked = itype == 24;
    if (stacked)
        StaticText1->setText(QStringLiteral("Titrant and analyte") + CR + QStringLiteral("will have same mol/L") + CR +
                             QStringLiteral("(see key on plot)"));
    setShown({EditField1, StaticText9, EditField8}, !stacked);
    doprocess = true;
    // One process at the end stores every field into series no2.
    process();
}

void WindowKsDialog::closing()
{
    windowKsisopen = false;
}

void WindowKsDialog::store(Integer s)
{
    trace(QStringLiteral("WindowKs.store, ") + str(s));
    // The raw texts go into Kstext slots 0 to 4 so retrieve can restore them exactly; the parsed
    // values go into the numeric arrays. The series' ionic strength is always stored as 0.
    Kstext(0, s) = name(4);
    Kstext(1, s) = EditField1->text();
    Kstext(2, s) = EditField8->text();
    Kstext(3, s) = EditField12->text();
    Kstext(4, s) = EditField2->text();
    ionicstrength(s) = 0;
    Ks(1, 1, s) = 0;
    const QString K = EditField2->text();
    // Empty K leaves Ks at 0. In log mode the text is an exponent: -9.7 gives 10^-9.7, about
    // 2.0e-10.
    if (!K.isEmpty())
        Ks(1, 1, s) = Kspreclog(s) == 1 ? static_cast<Single>(std::pow(10.0, val(K))) : valSingle(K);
    // The concentrations and the volume are parsed even when their fields are hidden.
    C(s) = valSingle(EditField1->text());
    B(s) = valSingle(EditField8->text());
    mL(s) = valSingle(EditField12->text());
}

void WindowKsDialog::retrieve(Integer s)
{
    trace(QStringLiteral("WindowKs.retrieve, ") + str(s));
    doprocess = false;
    // Restores the example name and field texts of series s; the log and mL boxes are not touched
    // here.
    name(4) = Kstext(0, s);
    EditField1->setText(Kstext(1, s));
    EditField8->setText(Kstext(2, s));
    EditField12->setText(Kstext(3, s));
    EditField2->setText(Kstext(4, s));
    refresh();
    doprocess = true;
}

void WindowKsDialog::process()
{
    trace(QStringLiteral("WindowKs.process"));
    // Whatever the fields hold is stored into series no2 before the refresh, so every change
    // reaches the plot.
    store(no2);
    refreshAfterProcess();
}

void WindowKsDialog::overlay()
{
    navigator_.show(SeriesNavigator::overlayMode());
}

void WindowKsDialog::refreshState()
{
    // For types 23 and 24, Label9 shows only while the mL box is off.
    if (itype == 23 || itype == 24)
        setShown(Label9, imL == 0);
    overlay();
}

void WindowKsDialog::paintFace(Graphics& g)
{
    if (darkAppearance())
        g.setColor(Qt::white);
    trace(QStringLiteral("WindowKs.Paint"));
    // Nothing is drawn until an example name exists.
    if (name(4).isEmpty())
        return;
    // The name is drawn two points smaller and the size restored afterwards, so later drawing
    // keeps the normal size.
    const double e = std::trunc(g.textSize());
    g.setTextSize(e - 2);
    drawExampleName(g, name(4), 163, kHeight - 0.5 * g.textHeight());
    g.setTextSize(e);
}

void WindowKsDialog::CheckboxLogK_ValueChanged()
{
    const bool on = CheckboxLogK->isChecked();
    // The flag belongs to series no2; the captions switch between K and log K.
    Kspreclog(no2) = on ? 1 : 0;
    StaticText8->setText(on ? QStringLiteral("Log K values") : QStringLiteral("K values (may use E notation)"));
    StaticText2->setText(on ? QStringLiteral("Log K") : QStringLiteral("K"));
    processOrRefresh();
}

void WindowKsDialog::CheckboxmL_ValueChanged()
{
    const bool on = CheckboxmL->isChecked();
    imL = on ? 1 : 0;
    setShown(StaticText15, on);
    setShown(EditField12, on);
    // The doprocess guard keeps calls made during opening or retrieve from storing a half-filled
    // series.
    if (doprocess)
        process();
}

void WindowKsDialog::CheckboxAnalyte_ValueChanged()
{
    ianalyte = CheckboxAnalyte->isChecked() ? 1 : 0;
    if (doprocess)
        process();
}

void WindowKsDialog::CheckboxTitrant_ValueChanged()
{
    ititrant = CheckboxTitrant->isChecked() ? 1 : 0;
    if (doprocess)
        process();
}

void WindowKsDialog::BevelButtonClear_Pressed()
{
    // All four fields and the example name are emptied, then one process stores the empty series,
    // with Ks 0 from the empty K.
    doprocess = false;
    for (QLineEdit* e : {EditField1, EditField2, EditField8, EditField12})
        e->setText(QString());
    name(4) = QString();
    mytitle(4) = QString();
    doprocess = true;
    process();
}

void WindowKsDialog::BevelButtonExample_Pressed()
{
    // The example name is drawn starting 2 px right of the Example button.
    nameleft(4) = BevelButtonExample->x() + 2;
    doprocess = false;
    EditField12->setText(QStringLiteral("50"));
    iscale = 0;
    const bool logK = CheckboxLogK->isChecked();
    // Only types 23 and 24 have examples; any other type gets just the 50 mL volume and keeps its
    // current name. Type 24 sets only K, because its concentration rows are hidden.
    if (itype == 23) {
        // Silver chloride, log Ks -9.7 (Ks 1.8e-10 at 25 °C, Harris, Quantitative Chemical Analysis, appendix F).
        EditField1->setText(QStringLiteral("0.1"));
        EditField8->setText(QStringLiteral("0.1"));
        EditField2->setText(logK ? QStringLiteral("-9.7") : QStringLiteral("1.8e-10"));
        name(4) = QStringLiteral("0.1 M Ag+ titrated with 0.1 M Cl-");
    } else if (itype == 24) {
        // Silver iodide, log Ks -16.08 (Ks 8.3e-17 at 25 °C, Harris, appendix F).
        EditField2->setText(logK ? QStringLiteral("-16.08") : QStringLiteral("8.3e-17"));
        name(4) = QStringLiteral("Ag+ with I-");
    }
    mytitle(4) = name(4);
    // The analyte box is checked so the example's analyte is plotted.
    CheckboxAnalyte->setChecked(true);
    doprocess = true;
    process();
}

void WindowKsDialog::PushButton1_Pressed()
{
    close();
}

void WindowKsDialog::PushButton2_Pressed()
{
    // The arrows step through the overlay series, backwards here and forwards in
    // PushButton3_Pressed.
    stepSeries(-1);
}

void WindowKsDialog::PushButton3_Pressed()
{
    stepSeries(+1);
}

void WindowKsDialog::PushButton4_Pressed()
{
    process();
}

void WindowKsDialog::BevelButtonHelp_Pressed()
{
    // Opens the message window as help, reopening it first if it is closed.
    bringUp(partners::reach(Partner::Message));
}

void WindowKsDialog::BevelButtonKeep_Pressed()
{
    // Stores the fields first, so the file written matches what the window shows.
    process();
    textfile(itype);
}

WindowKsDialog& WindowKs()
{
    return windowInstance(instance);
}
