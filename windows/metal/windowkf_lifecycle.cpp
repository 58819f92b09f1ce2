// The metal-ligand window's life: opening (placement, filling, title,
// configuration by plot type, a first process), closing, the state its
// paint shows and the paint itself (constant rows and the example name).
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
#include "windows/metal/windowkf.h"

using namespace Module1;

namespace {

// True for plot types 13, 14 and 19, the same set that configureForPlotType gives the volume check
// box; refreshState uses it to decide whether Label10 follows imL.
bool pMetalTitration(Integer t)
{
    return t == 13 || t == 14 || t == 19;
}

} // namespace

void WindowKfDialog::opening()
{
    trace(QStringLiteral("WindowKf.Opening"));
    // Label4 and Label5 are the warnings that process shows when the total metal or total ligand
    // is not positive; in dark appearance they are recoloured yellow.
    if (darkAppearance()) {
        for (QLabel* warning : {Label4, Label5}) {
            QPalette p = warning->palette();
            p.setColor(QPalette::WindowText, QColor(255, 225, 0));
            warning->setPalette(p);
        }
    }
    windowKfisopen = true;
    placeBesideMain();

    wDavies(no2);
    // wDavies and retrieve fill the form from the edited series no2 before anything reads the
    // check boxes or the title.
    retrieve(no2);
    // The buffer role is used whatever the plot type; for types 11 and 12, process's followTitle
    // finds this composed title and recomposes it with " additional complexation".
    composeTitle(QStringLiteral(" buffer complexation"));

    // Setting the check boxes and radio pair fires their handlers; with doprocess false, those
    // that test it skip recomputation until the form is configured.
    doprocess = false;
    CheckboxLogK->setChecked(Kflog(no2) == 1);
    CheckboxpL->setChecked(pLog(no2) == 1);
    // A dlc of 1 selects the second member; any other value selects the first, which the radio
    // handler stores as -1.
    RadioButton1[dlc(no2) == 1 ? 1 : 0]->setChecked(true);
    configureForPlotType();
    doprocess = true;
    // Only this window's process: the partners' recomputation belongs to Apply.
    process();
}

// Title slot 1: the example name, and what protonates the ligand or holds
// the metal besides it, as last stored for the edited series.
void WindowKfDialog::composeTitle(const QString& otherLigandRole)
{
    // An aN below 1 adds the titrant-protonation part, and an F0prime above 1 adds the
    // other-ligand part. For example, aN 0.5 with F0prime 1 gives name(1) + ", " + name(0) + "
    // titrant protonation".
    mytitle(1) = titleFor(aN(no2) < 1, F0prime(no2) > 1, otherLigandRole);
}

QString WindowKfDialog::titleFor(bool protonated, bool otherLigand, const QString& otherLigandRole)
{
    QString title = name(1);
    if (protonated)
        title += QStringLiteral(", ") + name(0) + QStringLiteral(" titrant protonation");
    if (otherLigand)
        title += QStringLiteral(", ") + name(5) + otherLigandRole;
    return title;
}

QString WindowKfDialog::otherLigandRole()
{
    return itype == 11 || itype == 12 ? QStringLiteral(" additional complexation")
                                      : QStringLiteral(" buffer complexation");
}

// All eight composed forms (two switches by two roles) are built from the current name(1), name(0)
// and name(5); a mismatch with every one leaves mytitle(1) untouched.
void WindowKfDialog::followTitle()
{
    // Only a title this window composed follows the inputs: one typed in
    // the title editor stays.
    for (bool protonated : {false, true})
        for (bool otherLigand : {false, true})
            for (const QString& role :
                 {QStringLiteral(" additional complexation"), QStringLiteral(" buffer complexation")})
                if (mytitle(1) == titleFor(protonated, otherLigand, role)) {
                    composeTitle(otherLigandRole());
                    return;
                }
}

void WindowKfDialog::configureForPlotType()
{
    // An empty CR falls back to a newline for the three-line caption of type 19.
    const QString cr = CR.isEmpty() ? QStringLiteral("\n") : CR;
    auto totalMetal = [&] { setShown({StaticText1, EditField1}, true); };
    auto ligandField = [&] { setShown({StaticText9, EditField8}, true); };
    // Reads the pH text stored for the last series, no, not the edited one, and writes the
    // replacement back into the model.
    auto ligandProtonation = [&] {
        // A pH that is no number is shown as the pH 14 of a ligand that
        // holds no proton.
        if (Kftext(11, no).left(3).compare(QStringLiteral("NAN"), Qt::CaseInsensitive) == 0)
            Kftext(11, no) = QStringLiteral("14.000");
        setControlText(QStringLiteral("StaticText10"),
                       QStringLiteral("Fraction of free ligand fully deprotonated at pH ") + Kftext(11, no));
        setShown({StaticText10, EditField9, Label9, PushButton6, StaticText20}, true);
    };
    auto otherLigand = [&] { setShown({StaticText15, PushButton5}, true); };
    auto chosenpL = [&] { setShown({StaticText14, EditField13, CheckboxpL}, true); };
    auto plotStyle = [&] { setShown({GroupBox1, RadioButton1[0], RadioButton1[1]}, true); };
    auto volume = [&] {
        // With imL 1, the box is checked and the volume field shown. Otherwise the box is only
        // unchecked, and the field keeps whatever visibility it had.
        if (imL == 1) {
            CheckboxmL->setChecked(true);
            setShown({StaticText13, EditField12}, true);
        } else {
            CheckboxmL->setChecked(false);
        }
        setShown({CheckboxmL}, true);
    };

    // Each case only shows controls, except type 11, which hides the total-metal pair; types
    // outside 11 to 19 leave the form as built.
    switch (itype) {
    case 11:
        otherLigand();
        setShown(StaticText1, false);
        setShown(EditField1, false);
        setControlText(QStringLiteral("StaticText11"), QStringLiteral("Other formation function"));
        break;
    case 12:
        totalMetal();
        otherLigand();
        setControlText(QStringLiteral("StaticText11"), QStringLiteral("Other formation function"));
        break;
    case 13:
    case 14:
        totalMetal();
        ligandField();
        ligandProtonation();
        otherLigand();
        volume();
        setControlText(QStringLiteral("StaticText1"), QStringLiteral("Initial metal, mol/L"));
        break;
    case 19:
        // Type 19 shows the metal caption without its field, since the caption explains the shared
        // concentration.
        setShown({StaticText1}, true);
        ligandProtonation();
        otherLigand();
        volume();
        setControlText(QStringLiteral("StaticText1"), QStringLiteral("Titrant and analyte") + cr +
                                                          QStringLiteral("will have same mol/L") + cr +
                                                          QStringLiteral("(see key on plot)"));
        break;
    case 15:
    case 16:
        totalMetal();
        ligandField();
        ligandProtonation();
        otherLigand();
        plotStyle();
        setControlText(QStringLiteral("StaticText9"), QStringLiteral("Total ligand, mol/L"));
        break;
    case 17:
        ligandProtonation();
        otherLigand();
        chosenpL();
        plotStyle();
        setShown({PushButton7}, true);
        break;
    case 18:
        totalMetal();
        ligandProtonation();
        otherLigand();
        chosenpL();
        plotStyle();
        setShown({PushButton7}, true);
        break;
    default:
        break;
    }
}

void WindowKfDialog::closing()
{
    windowKfisopen = false;
}

void WindowKfDialog::refreshState()
{
    // With the pL switch clear the caption is "Chosen [L]"; with it set, it reads "Chosen -log[L]"
    // when iDavies(no2) is 1, else "Chosen pL".
    const bool pLform = pLog(no2) == 1;
    QString caption = QStringLiteral("Chosen [L]");
    if (pLform)
        caption = iDavies(no2) == 1 ? QStringLiteral("Chosen -log[L]") : QStringLiteral("Chosen pL");
    setControlText(QStringLiteral("StaticText14"), caption);
    // Only the titration types touch Label10; it is shown exactly while the volume check box is
    // off.
    if (pMetalTitration(itype))
        setShown(Label10, imL == 0);
    overlay();
}

void WindowKfDialog::paintFace(Graphics& g)
{
    trace(QStringLiteral("WindowKf.Paint"));

    // Constant rows: "Kf1".."Kf6", or with "Log " in front.
    Module1::label(g, QStringLiteral("Kf"), 6, QString(), 0, Kflog(no2));

    if (!name(1).isEmpty()) {
        // The name is drawn two sizes smaller at x nameleft(1), half a text height above the
        // bottom edge, then the size is restored.
        const auto l = static_cast<Integer>(g.textSize());
        g.setTextSize(static_cast<double>(l - 2));
        drawExampleName(g, name(1), static_cast<double>(nameleft(1)), height() - g.textHeight() / 2);
        g.setTextSize(static_cast<double>(l));
    }

}
