// The reduction window's life: opening (placement, plot style, the mode of
// the plot type, a first process), closing, the state its paint shows and
// the paint itself (the ladder's words, equilibrium signs and the example
// name).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>

#include "model/formula.h"
#include "model/trace.h"
#include "windows/common/titleslot.h"
#include "windows/redox/windowe.h"

using namespace Module1;

namespace {

bool fractionSolve(Integer t)
{
    return t == 37 || t == 38;
}

} // namespace

void WindowEDialog::opening()
{
    trace(QStringLiteral("WindowE.Opening"));
    if (darkAppearance()) {
        QPalette p = Label7->palette();
        p.setColor(QPalette::WindowText, QColor(255, 225, 0));
        Label7->setPalette(p);
    }
    windowEisopen = true;
    placeBesideMain();
    doprocess = false;
    configureForPlotType();
    doprocess = true;
    retrieve(no2);
    // A title an example wrote names the series shown, not the example last
    // chosen for another series; a title the user typed stays.
    titleslot::follow(3, name(3));
    process();
}

void WindowEDialog::configureForPlotType()
{
    // The plot style of the edited series. The redox-fraction solve draws
    // what the selected style says, so the radio button, the mol/L pair and
    // the plot type agree from the start.
    const bool logStyle = dlc(no2) == 1;
    RadioButton1[logStyle ? 1 : 0]->setChecked(true);
    if (fractionSolve(itype))
        itype = logStyle ? 38 : 37;
    setShown(Label6, logStyle);
    setShown(EditField7, logStyle);

    switch (itype) {
    case 31:
    case 32:
        setShown(Label5, false);
        setShown(EditField6, false);
        break;
    case 35:
        setShown(Label5, false);
        setShown(EditField6, false);
        Label1->setText(
            QStringLiteral("List species from lowest to highest oxidation state and select the element to be (0,0)."));
        for (QRadioButton* r : RadioButton2)
            setShown(r, true);
        break;
    case 37:
    case 38:
        setShown(Label5, true);
        setShown(EditField6, true);
        setShown(GroupBox1, true);
        setShown(RadioButton1[0], true);
        setShown(RadioButton1[1], true);
        setShown(PushButton6, true);
        break;
    default:
        break;
    }
    // Hidden outside the Frost mode, the element radio still follows the
    // edited series, so a later Frost opening or example starts from it.
    selectElement(iel(no2));
    showConcentration(no2);
}

void WindowEDialog::showConcentration(Integer s)
{
    showConcentration(!ladderUnitCoefficients(s));
}

void WindowEDialog::showConcentration(bool ladderNeedsConcentration)
{
    bool shown = false;
    switch (itype) {
    case 32:
    case 38:
        shown = true;
        break;
    case 31:
    case 37:
        // 0.5 Cl2 + e- = Cl-: how the element is shared depends on C.
        shown = ladderNeedsConcentration;
        break;
    case 35:
        break;
    default:
        return;
    }
    setShown(Label6, shown);
    setShown(EditField7, shown);
}

void WindowEDialog::closing()
{
    windowEisopen = false;
}

void WindowEDialog::refreshState()
{
    overlay();
}

namespace {

// A species name from left within room pixels, never running into what
// follows it: drawn smaller when it is wider, down to 6 px, and below that
// with its middle left out.
void fittedName(Graphics& g, const QString& name, double left, Single y, double room)
{
    const double size = g.textSize();
    const FittedFormula fitted = fitFormula(g, name, room, 6);
    g.setTextSize(fitted.size);
    subscript(g, fitted.text, static_cast<Single>(left), y);
    g.setTextSize(size);
}

} // namespace

void WindowEDialog::paintFace(Graphics& g)
{
    trace(QStringLiteral("WindowE.Paint"));

    // Row i reads: species i+1, e-, H+, the sign, species i, H2O.
    const auto rowBase = static_cast<Integer>(g.textHeight() + 34);
    for (int i = 1; i <= kRows; ++i) {
        const auto y = static_cast<Single>(35 * i + rowBase);
        subscript(g, QStringLiteral("e-"), 131, y);
        subscript(g, QStringLiteral("H+"), 194, y);
        subscript(g, QStringLiteral("H2O"), 353, y);
        if (!EditField1[static_cast<std::size_t>(i + 1)]->text().isEmpty() || i == 1) {
            // Each name ends before the "+" after it (a long name drawn
            // smaller), so that its charge never reads as doubled.
            const double blank = g.textWidth(QStringLiteral(" "));
            fittedName(g, EditField1[static_cast<std::size_t>(i + 1)]->text(), 32, y, 89 - 32 - blank);
            fittedName(g, EditField1[static_cast<std::size_t>(i)]->text(), 259, y, 311 - 259 - blank);
        }
    }

    // The equilibrium sign: two half-arrows, after "H+ ", wholly before the
    // next field (at 231) whatever the font.
    const double x0 = std::min(194.0 + static_cast<Integer>(g.textWidth(QStringLiteral("H+ "))), 231.0 - 14.0);
    for (int j = 1; j <= kRows; ++j) {
        const double m = 35 * j + 44;
        g.drawLine(x0, m - 1, x0 + 12, m - 1);
        g.drawLine(x0 + 8, m - 5, x0 + 12, m - 1);
        g.drawLine(x0, m + 1, x0 + 12, m + 1);
        g.drawLine(x0, m + 1, x0 + 4, m + 5);
    }

    if (!name(3).isEmpty()) {
        const auto s = static_cast<Integer>(g.textSize());
        g.setTextSize(static_cast<double>(s - 2));
        drawExampleName(g, name(3), static_cast<double>(nameleft(3)), height() - 0.5 * g.textHeight());
        g.setTextSize(static_cast<double>(s));
    }
}
