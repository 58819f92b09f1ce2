// The species fraction window's operations: opening (placement beside its
// partner, footnote, first fill), closing, retrieve and process, the live
// edits mirrored with the acid and metal-ligand windows, the captions of
// the mode and the painted row labels.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/shell.h"
#include "keep/keep.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "plot/fractiontable.h"
#include "windows/common/fitting.h"
#include "windows/common/partners.h"
#include "windows/common/placement.h"
#include "windows/fractions/windowalpha.h"

using namespace Module1;
using partners::Partner;

namespace {

// A species name in the gap between the fraction and the concentration
// columns (x 171 to 225): at its given x where it fits there, else pulled
// left, and drawn smaller when the platform font is too wide for the gap.
void speciesLabel(Graphics& g, const QString& text, double x, double y)
{
    // The gap is 54 points wide. Any name wider than that is scaled down to fit it.
    constexpr double gapLeft = 171, gapRight = 225;
    const double size = g.textSize();
    double width = formulaWidth(g, text);
    // The size shrinks in proportion and is rounded down. For example, size 12 and width 72 give
    // floor(12 × 54 / 72) = 9. The width is then measured again, because the rounded size and the
    // formula layout need not scale exactly.
    if (width > gapRight - gapLeft) {
        g.setTextSize(std::floor(size * (gapRight - gapLeft) / width));
        width = formulaWidth(g, text);
    }
    // The start is pulled left so that the name ends at 225, but never further left than 171. For
    // example, x 190 and width 40 give min(190, 185) = 185. If a name is still too wide, it starts
    // at 171 and runs past the gap.
    x = std::max(gapLeft, std::min(x, gapRight - width));
    subscript(g, text, static_cast<Single>(x), static_cast<Single>(y));
    // Restores the caller's size, so that the α and δ symbols painted after the names keep the
    // original size.
    g.setTextSize(size);
}

} // namespace

// ---- Life ----

void WindowAlphaDialog::opening()
{
    trace(QStringLiteral("WindowAlpha.Opening"));
    // Set before the first fill and compute, so anything testing windowAlphaisopen from here on
    // sees the window as open. closing clears it.
    windowAlphaisopen = true;
    placeAndLabel();
    // retrieve writes the fields with doprocess false, so the edit handlers neither mirror nor
    // recompute. process then computes the table once.
    retrieve(no2);
    process();
}

void WindowAlphaDialog::placeAndLabel()
{
    // Left of the partner by the partner's own width; the two are equally
    // wide, so the table ends windowgapside left of it.
    auto leftOfPartner = [this](const QWidget* partner) {
        // The partner's rectangle is read inside the function handed to placeBy, when that
        // function runs, not when it is built here.
        placeBy([partnerAt = partnerPlace(partner)]() mutable {
            const QRect at = partnerAt();
            return placement::leftOf(at, at.width(), static_cast<int>(windowgapside));
        });
    };
    // The metal-ligand window is tested first, so when both partners are open it decides the
    // placement and the footnote.
    if (SatelliteWindow* kf = partners::open(Partner::Kf)) {
        leftOfPartner(kf);
        LabelExample->setText(QStringLiteral("See menu Definitions/Metal ligand fractions for details."));
    } else if (SatelliteWindow* ka = partners::open(Partner::Ka)) {
        leftOfPartner(ka);
        LabelExample->setText(QStringLiteral("See menu Definitions/Acid alpha fractions for details."));
    } else {
        // With no partner, the footnote is emptied so that a text from an earlier opening does not
        // stay.
        placeBesideMain();
        LabelExample->setText(QString());
    }
}

void WindowAlphaDialog::closing()
{
    // Only the flag is cleared; the fields keep their texts for the next opening, which fills them
    // again.
    windowAlphaisopen = false;
}

// ---- Filling and computing ----

void WindowAlphaDialog::retrieve(Integer s)
{
    trace(QStringLiteral("WindowAlpha.retrieve, ") + str(s));
    doprocess = false;
    // cursor_pos is the chosen-value text shared with the partners, the same string
    // EditField3_TextChanged stores.
    EditField3->setText(cursor_pos);
    Editfield10->setText(str(ionicstrength(s)));
    // The total comes from C for an acid and from CM for a metal. In None mode, EditField4 keeps
    // whatever it held.
    switch (speciesTableMode(itype)) {
    case TableMode::Acid:
        EditField4->setText(str(C(s)));
        break;
    case TableMode::Metal:
        EditField4->setText(str(CM(s)));
        break;
    case TableMode::None:
        break;
    }
    // The handlers are re-armed only after all three fields are written. retrieve itself never
    // computes.
    doprocess = true;
}

void WindowAlphaDialog::process()
{
    trace(QStringLiteral("WindowAlpha.process"));
    // The table is built from the chosen-value text as it stands, before any field is touched.
    const SpeciesTable table = speciesTable(EditField3->text());
    doprocess = false;
    // Every row is emptied first, so rows past this series' species count do not keep values from
    // a series with more species.
    for (int r = 0; r < 8; ++r) {
        EditField1[r]->setText(QString());
        EditField2[r]->setText(QString());
    }
    // Bounded by both the table's rows and the eight fields, so any rows past the eighth are not
    // shown.
    for (std::size_t r = 0; r < table.rows.size() && r < EditField1.size(); ++r) {
        showNumber(EditField1[r], table.rows[r].fraction, kTableDigits);
        showNumber(EditField2[r], table.rows[r].concentration, kTableDigits);
    }
    if (table.mode == TableMode::Acid) {
        showNumber(EditField5, table.function, kTableDigits);
        showNumber(EditField6, table.gained);
        // Written only when the table carries an activity pH. Otherwise EditField8 keeps its old
        // text; refreshState hides it when the series is not corrected.
        if (table.activitypH)
            showNumber(EditField8, table.pHactivity);
    } else if (table.mode == TableMode::Metal) {
        showNumber(EditField5, table.function, kTableDigits);
        showNumber(EditField6, table.gained);
        showNumber(EditField7, table.totalL, kTableDigits);
        showNumber(EditField8, table.uncomplexedL, kTableDigits);
        showNumber(EditField9, table.freeL);
        setShown(StaticText11, table.fullyDeprotonatedNote);
    }
    doprocess = true;
    // Runs after doprocess is back on, then repaints the main window with the new values.
    refresh();
    shell::refreshMain();
}

// ---- Live edits ----

void WindowAlphaDialog::EditField3_TextChanged()
{
    // Returns at once while retrieve or process write the field, so the window's own writes are
    // neither mirrored nor recomputed.
    if (!doprocess)
        return;
    const QString text = EditField3->text();
    // Stored before mirroring, so a later retrieve in any window of the group reads the new text.
    cursor_pos = text;
    switch (speciesTableMode(itype)) {
    case TableMode::Acid:
        partners::mirror(Partner::Ka, QStringLiteral("EditField11"), text);
        break;
    // If pLog(no2) is not 1, a typed pL of 3 reaches the metal-ligand window as 10^-3 = 0.001.
    case TableMode::Metal:
        // The table always holds pL; the metal-ligand window may take [L].
        if (pLog(no2) == 1)
            partners::mirror(Partner::Kf, QStringLiteral("EditField13"), text);
        else if (SatelliteWindow* kf = partners::open(Partner::Kf))
            showNumber(kf->control<QLineEdit>(QStringLiteral("EditField13")), std::pow(10.0, -val(text)));
        break;
    case TableMode::None:
        break;
    }
    // Recomputes on every keystroke, in every mode, including None.
    process();
}

void WindowAlphaDialog::EditField4_TextChanged()
{
    if (!doprocess)
        return;
    const QString text = EditField4->text();
    switch (speciesTableMode(itype)) {
    case TableMode::Acid:
        // The model total changes on each keystroke, held as a 32-bit value, before the text goes
        // to the acid window.
        C(no2) = valSingle(text);
        partners::mirror(Partner::Ka, QStringLiteral("EditField1"), text);
        break;
    case TableMode::Metal:
        CM(no2) = valSingle(text);
        partners::mirror(Partner::Kf, QStringLiteral("EditField1"), text);
        break;
    case TableMode::None:
        break;
    }
    process();
}

void WindowAlphaDialog::Editfield10_TextChanged()
{
    if (!doprocess)
        return;
    const QString text = Editfield10->text();
    // The ionic strength is offered to both partners whatever the mode, unlike the total, which
    // goes only to the partner of the mode.
    ionicstrength(no2) = valSingle(text);
    partners::mirror(Partner::Kf, QStringLiteral("EditField16"), text);
    partners::mirror(Partner::Ka, QStringLiteral("EditField13"), text);
    process();
}

void WindowAlphaDialog::PushButton1_Pressed()
{
    close();
}

void WindowAlphaDialog::BevelButtonKeep_Pressed()
{
    // Writes the keep record of the current plot type, with the acid species names that
    // refreshState stored.
    textfile(itype);
}

// ---- Mode and painted labels ----

void WindowAlphaDialog::refreshState()
{
    const Integer s = no2;
    const TableMode mode = speciesTableMode(itype);
    // In None mode no caption, title or visibility is changed.
    if (mode == TableMode::None)
        return;
    // Only an iDavies value of 1 counts as corrected; every other value shows the uncorrected
    // captions.
    const bool corrected = iDavies(s) == 1;
    setControlText(QStringLiteral("StaticText3"), chosenValueCaption(itype, iDavies(s)));
    if (mode == TableMode::Acid) {
        // The acid branch returns here, so the metal captions and the metal-only fields below are
        // left as they are.
        storeAcidSpeciesNames(s);
        // The activity pH itself is written by process, with the
        // coefficients of this series (the work array f is shared).
        setShown({Editfield10, StaticText10, Label3, EditField8, StaticText8}, corrected);
        if (corrected)
            setControlText(QStringLiteral("StaticText8"), QStringLiteral("pH"));
        return;
    }
    // The title is set only when it differs from the current one.
    if (windowTitle() != QLatin1String("Metal Ligand Formation"))
        setWindowTitle(QStringLiteral("Metal Ligand Formation"));
    setShown({Editfield10, StaticText10, Label3}, corrected);
    setControlText(QStringLiteral("StaticText4"), QStringLiteral("Total M, mol/L"));
    setControlText(QStringLiteral("StaticText5"), QStringLiteral("Formation Function, Fo"));
    setControlText(QStringLiteral("StaticText6"), QStringLiteral("Ligands gained"));
    setControlText(QStringLiteral("StaticText8"), QStringLiteral("Uncomplexed L"));
    // In metal mode these six controls are shown whatever the correction state.
    setShown({StaticText7, EditField7, StaticText8, EditField8, EditField9, StaticText9}, true);
}

void WindowAlphaDialog::paintFace(Graphics& g)
{
    trace(QStringLiteral("WindowAlpha.Paint"));
    // Each row's baseline lies one text height below the top of its fields.
    const double y0 = static_cast<double>(static_cast<Integer>(g.textHeight() + 77));
    switch (speciesTableMode(itype)) {
    case TableMode::Acid:
        paintAcidRows(g, y0);
        break;
    case TableMode::Metal:
        paintMetalRows(g, y0);
        break;
    case TableMode::None:
        break;
    }
}

void WindowAlphaDialog::paintAcidRows(Graphics& g, double y0)
{
    const Integer s = no2;
    const Integer n = constantsOf(s);
    // A series with n constants has n + 1 species in rows 0..n, 30 points apart. Row i takes
    // species n − i, while the α index runs with the row: for n = 2, rows 0..2 show species 2, 1,
    // 0 beside α0, α1, α2.
    for (Integer i = 0; i <= n; ++i)
        speciesLabel(g, QStringLiteral("[") + acidSpeciesName(n - i, s) + QStringLiteral("]"), 178,
                     y0 + 30.0 * static_cast<double>(i));
    for (Integer j = 0; j <= n; ++j)
        subscript(g, symbol_alpha + str(j), 27, static_cast<Single>(y0 + 30.0 * static_cast<double>(j)));
}

void WindowAlphaDialog::paintMetalRows(Graphics& g, double y0)
{
    const Integer s = no2;
    const Integer n = constantsOf(s);
    for (Integer i = 0; i <= n; ++i)
        speciesLabel(g, metalSpeciesLabel(i), 190, y0 + 30.0 * static_cast<double>(i));
    // An extra row, one below the last species, appears only when F0prime of the series exceeds 1.
    const bool otherRow = F0prime(s) > 1;
    const double otherY = y0 + 30.0 * static_cast<double>(n + 1);
    // "[MBuffer]" starts left of the species column so that it fits.
    if (otherRow)
        speciesLabel(g, QStringLiteral("[MBuffer]"), 190 - g.textWidth(QStringLiteral("fer]")), otherY);
    for (Integer j = 0; j <= n; ++j)
        subscript(g, symbol_delta + str(j), 27, static_cast<Single>(y0 + 30.0 * static_cast<double>(j)));
    if (otherRow)
        subscript(g, symbol_delta, 27, static_cast<Single>(otherY));
}
