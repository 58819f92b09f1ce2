// The redox titration window's life: opening (the mL box, configuration by
// plot type, placement, filling, a first process), closing, the state its
// paint shows, and the paint itself: the species, "e-", "H+" and "H2O" and
// an arrow in every half-reaction row, the ladder arrows between the
// species fields, and the titration name.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "model/formula.h"
#include "model/trace.h"
#include "windows/common/titleslot.h"
#include "windows/redox/windowr.h"

using namespace Module1;

void WindowRDialog::opening()
{
    trace(QStringLiteral("WindowR.Opening"));
    if (darkAppearance()) {
        QPalette p = Label3->palette();
        p.setColor(QPalette::WindowText, QColor(255, 225, 0));
        Label3->setPalette(p);
    }
    // The box's handler shows the initial-volume field; no processing yet.
    doprocess = false;
    CheckboxmL->setChecked(imL == 1);
    doprocess = true;
    const bool stacked = itype == 40;
    setShown(StaticText1, !stacked);
    setShown(StaticText4, stacked);
    setShown(EditField5, !stacked);
    windowRisopen = true;
    placeBesideMain();
    retrieve(no2);
    // A title the program wrote names the series shown, not the example
    // last chosen for another series or in another window of the name slot;
    // a title the user typed stays.
    titleslot::follow(5, name(3));
    process();
}

void WindowRDialog::closing()
{
    windowRisopen = false;
}

void WindowRDialog::refreshState()
{
    if (itype == 33 || itype == 34 || itype == 40)
        setShown(Label10, imL == 0);
    overlay();
}

void WindowRDialog::paintFace(Graphics& g)
{
    trace(QStringLiteral("WindowR.Paint"));
    const double H = g.textHeight();
    drawReductantRows(g, static_cast<int>(H + 42));
    drawOxidantRows(g, static_cast<int>(H + 220));
    drawArrows(g);

    if (!name(3).isEmpty()) {
        const auto size = static_cast<Integer>(g.textSize());
        g.setTextSize(static_cast<double>(size - 2));
        drawExampleName(g, name(3), static_cast<double>(nameleft(3)), height() - g.textHeight() / 2);
        g.setTextSize(static_cast<double>(size));
    }
}

namespace {

constexpr int kPitch = 35;
// Right end of the oxidised species, left end of the reduced species.
constexpr double kLeftSpeciesEnd = 49;
constexpr double kRightSpecies = 210;

void leftSpecies(Graphics& g, const QString& text, double y)
{
    subscript(g, text, static_cast<Single>(kLeftSpeciesEnd - formulaWidth(g, text)), static_cast<Single>(y));
}

void rightSpecies(Graphics& g, const QString& text, double y)
{
    subscript(g, text, static_cast<Single>(kRightSpecies), static_cast<Single>(y));
}

// "e-", "H+" and "H2O" to the right of their coefficient fields.
void symbols(Graphics& g, double y)
{
    subscript(g, QStringLiteral("e-"), 97, static_cast<Single>(y));
    subscript(g, QStringLiteral("H+"), 164, static_cast<Single>(y));
    subscript(g, QStringLiteral("H2O"), 312, static_cast<Single>(y));
}

} // namespace

void WindowRDialog::drawReductantRows(Graphics& g, int y0)
{
    // Row k reduces species k + 1 to species k; species 1 stands alone on
    // the right of row 1.
    for (int k = 1; k <= 3; ++k) {
        const double y = y0 + kPitch * k;
        const QString upper = EditField1[k + 1]->text();
        leftSpecies(g, upper, y);
        symbols(g, y);
        if (k == 1 || !upper.isEmpty())
            rightSpecies(g, EditField1[k]->text(), y);
    }
}

void WindowRDialog::drawOxidantRows(Graphics& g, int y1)
{
    for (int k = 1; k <= 3; ++k)
        symbols(g, y1 + kPitch * k);
    // The oxidant is typed from its highest state down, but its rows, like
    // the reductant's, start with the couple of the two lowest states.
    auto text = [this](int i) { return EditField1[i]->text(); };
    auto couple = [&](int row, int oxidised, int reduced) {
        const double y = y1 + kPitch * row;
        leftSpecies(g, text(oxidised), y);
        rightSpecies(g, text(reduced), y);
    };
    if (!text(8).isEmpty()) {
        couple(1, 7, 8);
        couple(2, 6, 7);
        couple(3, 5, 6);
    } else if (!text(7).isEmpty()) {
        couple(1, 6, 7);
        couple(2, 5, 6);
    } else if (!text(6).isEmpty()) {
        couple(1, 5, 6);
    } else {
        leftSpecies(g, text(5), y1 + kPitch);
    }
}

void WindowRDialog::drawArrows(Graphics& g)
{
    // Ladder arrows in the gaps between neighbouring species fields.
    for (const int x : {237, 310, 383}) {
        for (const int y : {27, 206}) {
            g.drawLine(x, y, x + 12, y);
            g.drawLine(x + 8, y - 4, x + 12, y);
            g.drawLine(x + 8, y + 4, x + 12, y);
        }
    }
    // An equilibrium arrow in every row, right of "H+ ".
    const int xa = static_cast<int>(164 + g.textWidth(QStringLiteral("H+ ")));
    for (const int b : {52, 230}) {
        for (int k = 1; k <= 3; ++k) {
            const int c = b + kPitch * k;
            g.drawLine(xa, c - 1, xa + 12, c - 1);
            g.drawLine(xa + 8, c - 5, xa + 12, c - 1);
            g.drawLine(xa, c + 1, xa + 12, c + 1);
            g.drawLine(xa, c + 1, xa + 4, c + 5);
        }
    }
}
