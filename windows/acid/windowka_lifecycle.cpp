// The acid window's life: opening (placement, filling, configuration by
// plot type, a first Apply), closing, the state its paint shows and the
// paint itself (constant rows, "Plot Kw", the charge key, the example name).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "windows/acid/windowka.h"
#include "windows/common/fitting.h"
#include "windows/common/partners.h"

using namespace Module1;
using partners::Partner;

namespace {

bool titration(Integer t)
{
    // These are the types whose radio pair chooses the titrant kind ab instead of the plot style.
    return t == 3 || t == 4 || t == 9 || t == 10;
}

// The charge key: a compound and the two charges to type, or the first one
// only where the window shows one charge field.
const char* const kKeyBoth[] = {"Examples",   "H3PO4: \\0,0",     "K2HPO4: \\0,2", "NH4Cl: \\1,-1",
                                "NH3: \\1,0", "H3NCH2COO: \\1,0", "HCl: \\0,-1",   "NaOH: \\0,1"};
// Each key has eight rows, and paintFace draws one row per line. The first-only rows go with types
// 7 and 8, where wDavies shows only EditField9 of the two charge fields.
const char* const kKeyFirst[] = {"Examples", "H3PO4: \\0",     "K2HPO4: \\0", "NH4Cl: \\1",
                                 "NH3: \\1", "H3NCH2COO: \\1", "HCl: \\0",    "NaOH: \\0"};

} // namespace

void WindowKaDialog::opening()
{
    trace(QStringLiteral("WindowKa.Opening"));
    if (darkAppearance()) {
        // In dark appearance the three warning labels Label3, Label4 and Label5 are recoloured
        // yellow.
        for (QLabel* warning : {Label3, Label4, Label5}) {
            QPalette p = warning->palette();
            p.setColor(QPalette::WindowText, QColor(255, 225, 0));
            warning->setPalette(p);
        }
    }
    windowKaisopen = true;

    SatelliteWindow* partner = nullptr;
    // The buffer-Kf window takes precedence over the Kf window; the dialog is placed left of
    // whichever one is reached. Label10 is shown only beside the buffer-Kf window.
    if (windowBufferKfisopen && (partner = partners::reach(Partner::BufferKf)) != nullptr) {
        placeLeftOf(partner);
        setShown(Label10, true);
    } else if (windowKfisopen && (partner = partners::reach(Partner::Kf)) != nullptr) {
        placeLeftOf(partner);
    } else {
        placeBesideMain();
    }

    wDavies(no2);
    retrieve(no2);
    mytitle(0) = name(0);
    // retrieve ends with doprocess set to true, so it is cleared again here. The Log K box and the
    // radio pair below then change without recomputing until the final Apply.
    doprocess = false;

    // The Kw text that retrieve restored is overwritten from the stored number, in the stored
    // form. For example, Kw 1e-14 with Kalog 1 shows -14.
    if (Kalog(no2) == 1) {
        CheckboxLogK->setChecked(true);
        showNumber(EditFieldKw, Module1::log10(Kw(no2)));
    } else {
        CheckboxLogK->setChecked(false);
        showNumber(EditFieldKw, Kw(no2));
    }
    if (titration(itype))
        RadioButton1[ab(no2) == -1 ? 0 : 1]->setChecked(true);
    else if (itype >= 5 && itype <= 8)
        RadioButton1[dlc(no2) == -1 ? 0 : 1]->setChecked(true);

    configureForPlotType();
    doprocess = true;
    PushButton4->click();
}

void WindowKaDialog::configureForPlotType()
{
    // An empty CR falls back to a newline, so the type-9 caption still breaks into three lines.
    const QString cr = CR.isEmpty() ? QStringLiteral("\n") : CR;
    auto charges = [&] { setShown({StaticText11, EditField9, StaticText10, EditField10}, true); };
    auto titrationSet = [&] {
        setShown(StaticText1, true);
        charges();
        setShown({StaticText13, EditField11}, false);
        setShown(CheckboxmL, true);
        // The titrant pair's box is 205 wide and the plot-style pair's box is 190 wide. Both
        // branches keep the box's current height.
        GroupBox1->resize(205, GroupBox1->height());
        setShown({GroupBox1, RadioButton1[0], RadioButton1[1]}, true);
        if (imL == 1) {
            CheckboxmL->setChecked(true);
            setShown({StaticText15, EditField12}, true);
        } else {
            CheckboxmL->setChecked(false);
        }
    };
    auto plotStyleSet = [&] {
        GroupBox1->resize(190, GroupBox1->height());
        setShown(GroupBox1, true);
        setControlText(QStringLiteral("GroupBox1"), QStringLiteral("Plot style"));
        setShown({RadioButton1[0], RadioButton1[1]}, true);
        setControlText(QStringLiteral("RadioButton1"), QStringLiteral("distribution"), 0);
        setControlText(QStringLiteral("RadioButton1"), QStringLiteral("log conc"), 1);
    };
    auto bufferBox = [&] { CheckboxBuffer->setChecked(ibuffercap == 1); };
    auto waterBox = [&] {
        setShown(CheckboxKw, true);
        CheckboxKw->setChecked(iKw == 1);
    };

    switch (itype) {
    case 1:
        setShown({StaticText13, EditField11, StaticText11, EditField9}, false);
        setShown({StaticText1, EditField1}, ibuffercap == 1);
        CheckboxBuffer->setChecked(ibuffercap == 1);
        break;
    case 2:
        setShown({StaticText13, EditField11, StaticText11, EditField9}, false);
        setShown({StaticText1, EditField1}, true);
        waterBox();
        bufferBox();
        break;
    case 10:
        waterBox();
        // Type 10 adds the water box and then runs the titration setup shared with types 3 and 4.
        [[fallthrough]];
    case 3:
    case 4:
        setControlText(QStringLiteral("StaticText1"), QStringLiteral("Initial analyte, mol/L"));
        setShown({EditField1, StaticText9, EditField8, BevelButtonKeep}, true);
        titrationSet();
        bufferBox();
        break;
    case 9:
        setControlText(QStringLiteral("StaticText1"), QStringLiteral("Titrant and analyte") + cr +
                                                          QStringLiteral("will have same mol/L") + cr +
                                                          QStringLiteral("(see key on plot)"));
        titrationSet();
        bufferBox();
        break;
    case 5:
    case 6:
        setShown({StaticText1, EditField1}, true);
        charges();
        setShown(StaticText13, false);
        plotStyleSet();
        bufferBox();
        break;
    case 7:
    case 8:
        setShown(PushButton6, true);
        setShown({StaticText1, StaticText11}, true);
        setControlText(QStringLiteral("StaticText13"), QStringLiteral("Chosen pH"));
        setShown(StaticText13, true);
        setShown({EditField1, EditField9, EditField11}, true);
        plotStyleSet();
        if (itype == 7)
            setShown({StaticText1, EditField1}, false);
        bufferBox();
        break;
    default:
        // Only the ligand types are retitled. Types 11 and 12, and any other unmatched value, keep
        // the form unchanged.
        if (itype >= 13 && itype <= 19) {
            setWindowTitle(QStringLiteral("Ligand Acid Dissociation Constants"));
            setControlText(QStringLiteral("StaticText13"), QStringLiteral("Fixed pH"));
            setShown({StaticText13, EditField11, StaticText14, Checkboxf}, true);
            setShown({BevelButtonHelp, CheckboxBuffer}, false);
        }
        break;
    }
}

void WindowKaDialog::closing()
{
    windowKaisopen = false;
}

void WindowKaDialog::refreshState()
{
    if (titration(itype))
        setShown(Label9, imL == 0);
    const bool chosen = itype == 7 || itype == 8;
    const bool fixed = itype >= 13 && itype <= 19;
    // When iDavies is 1, the caption is hidden and paintFace draws "Chosen" or "Fixed -log[H+]" at
    // the same place instead.
    if (chosen || fixed)
        setShown(StaticText13, iDavies(no2) != 1);
    overlay();
}

void WindowKaDialog::paintFace(Graphics& g)
{
    trace(QStringLiteral("WindowKa.Paint"));

    // Constant rows: "Ka1".."Ka6" and "Kw", or with "Log " in front.
    Module1::label(g, QStringLiteral("Ka"), 6, QStringLiteral("Kw"), 1, Kalog(no2));

    // "Plot Kw" is drawn only while the box shows. The "w" starts where "Plot K" ends and sits 3
    // pixels lower, as a subscript.
    if (!CheckboxKw->isHidden()) {
        subscript(g, QStringLiteral("Plot K"), 100, 292);
        subscript(g, QStringLiteral("w"), static_cast<Single>(100 + g.textWidth(QStringLiteral("Plot K"))), 295);
    }

    // The key is drawn two points smaller, one row per step of the line height plus 1. For
    // example, with step 13, rows fall at y 333 to 424. e keeps the base size so it can be
    // restored at the end.
    const auto e = static_cast<Integer>(g.textSize());
    g.setTextSize(static_cast<double>(e - 2));
    const auto step = static_cast<Integer>(g.textHeight() + 1);
    const char* const* key = nullptr;
    if (itype == 3 || itype == 4 || itype == 5 || itype == 6 || itype == 9 || itype == 10)
        key = kKeyBoth;
    else if (itype == 7 || itype == 8)
        key = kKeyFirst;
    if (key != nullptr)
        for (Integer k = 1; k <= 8; ++k)
            subscript(g, QString::fromLatin1(key[k - 1]), 214, static_cast<Single>(320 + k * step));

    if (!name(0).isEmpty())
        drawExampleName(g, name(0), static_cast<double>(nameleft(0)), height() - g.textHeight() / 2);

    // The Chosen or Fixed caption is drawn one point above the base size.
    g.setTextSize(static_cast<double>(e + 1));
    if (iDavies(no2) == 1) {
        if (itype == 7 || itype == 8)
            g.drawText(QStringLiteral("Chosen ") + symbol_minus + QStringLiteral("log[H+]"), 214, 169);
        else if (itype >= 13 && itype <= 19)
            g.drawText(QStringLiteral("Fixed ") + symbol_minus + QStringLiteral("log[H+]"), 214, 169);
    }
    g.setTextSize(static_cast<double>(e));
}
