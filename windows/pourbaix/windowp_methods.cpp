// The Pourbaix window's behaviour: the window protocol, its life (opening,
// closing, the state its paint shows), the paint of names and half
// reactions, and the handlers of its fields and buttons.
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/shell.h"
#include "keep/keep.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "platform/seams.h"
#include "windows/common/partners.h"
#include "windows/common/titleslot.h"
#include "windows/pourbaix/windowp.h"

using namespace Module1;
using partners::Partner;

namespace {

// A series of the tables; the window never writes series 0.
Integer tableSeries(Integer s)
{
    return std::clamp<Integer>(s, 1, 20);
}

// The gaps of a row that painted texts must stay within, pixels: the
// element ends at the first "+" label, the species stops short of the
// separator and the half reaction short of the "E° =" labels.
constexpr double kElementEnd = 45;
constexpr double kElementRoom = 45;
constexpr double kSpeciesLeft = 290;
constexpr double kSpeciesRoom = 359 - 4 - kSpeciesLeft;
constexpr double kReactionLeft = 365;
constexpr double kReactionRoom = 642 - 8 - kReactionLeft;

// Text size at which a text fits its room: the current one, or smaller
// in whole pixels (fonts are sized in them) for a text too long.
double fittingSize(Graphics& g, const QString& text, double room)
{
    const double size = g.textSize();
    const double width = formulaWidth(g, text);
    return width > room ? std::max(1.0, std::floor(size * room / width)) : size;
}

// Draws text from left, or ending at `left` when rightEnd, within room.
// A long text is fitted as subscript draws it, elided.
void drawFitted(Graphics& g, const QString& typed, double left, Single y, double room, bool rightEnd = false)
{
    const QString text = platform::elideLongText(typed);
    const double size = g.textSize();
    g.setTextSize(fittingSize(g, text, room));
    const double x = rightEnd ? left - formulaWidth(g, text) : left;
    subscript(g, text, static_cast<Single>(x), y);
    g.setTextSize(size);
}

} // namespace

// ---- The window protocol ----

pourbaix::Form WindowPDialog::form() const
{
    pourbaix::Form f;
    for (int i = 0; i <= 9; ++i)
        f.names[i] = EditField1[i]->text();
    for (int r = 1; r <= pourbaix::kRows; ++r) {
        f.water[r] = EditField2[r]->text();
        f.master[r] = EditField3[r]->text();
        f.electrons[r] = EditField4[r]->text();
        f.potential[r] = EditField5[r]->text();
    }
    f.emax = EditField7->text();
    f.emin = EditField8->text();
    return f;
}

void WindowPDialog::fill(const pourbaix::Form& f)
{
    EditField1[0]->setText(f.names[0]);
    for (int r = 1; r <= pourbaix::kRows; ++r) {
        EditField1[r]->setText(f.names[r]);
        EditField2[r]->setText(f.water[r]);
        EditField3[r]->setText(f.master[r]);
        EditField4[r]->setText(f.electrons[r]);
        EditField5[r]->setText(f.potential[r]);
    }
    EditField1[pourbaix::kMasterIon]->setText(f.names[pourbaix::kMasterIon]);
    EditField1[pourbaix::kOther]->setText(f.names[pourbaix::kOther]);
    EditField7->setText(f.emax);
    EditField8->setText(f.emin);
}

void WindowPDialog::store(Integer series)
{
    trace(QStringLiteral("WindowP.store, ") + str(series));
    pourbaix::storeForm(form(), tableSeries(series));
}

void WindowPDialog::retrieve(Integer series)
{
    trace(QStringLiteral("WindowP.retrieve, ") + str(series));
    const Integer s = tableSeries(series);
    doprocess = false;
    name(3) = EHtext(0, 0, s);
    fill(pourbaix::formOf(s));
    doprocess = true;
}

void WindowPDialog::process()
{
    trace(QStringLiteral("WindowP.process"));
    store(no2);
    // The diagram is computed by the plot in the main window's paint.
    refreshAfterProcess();
}

void WindowPDialog::overlay()
{
    navigator_.show(SeriesNavigator::overlayMode());
}

// ---- Life ----

void WindowPDialog::opening()
{
    trace(QStringLiteral("WindowP.Opening"));
    windowPisopen = true;
    placeBesideMain();
    retrieve(no2);
    // A title an example wrote names the diagram shown, not the example
    // last chosen in another window of the name slot; a title the user
    // typed stays.
    titleslot::follow(7, name(3));
    process();
}

void WindowPDialog::closing()
{
    windowPisopen = false;
}

void WindowPDialog::refreshState()
{
    overlay();
}

void WindowPDialog::paintFace(Graphics& g)
{
    trace(QStringLiteral("WindowP.Paint"));
    const bool dark = darkAppearance();
    const QColor before = g.color();
    if (dark)
        g.setColor(QColor(255, 255, 255));

    // Each row's names beside its fields and, for rows in use, the element,
    // the species and the row as a reduction half reaction.
    // A name is elided before it joins a half reaction, so that the
    // reaction keeps each of its names' ends.
    pourbaix::Form f = form();
    for (QString& name : f.names)
        name = platform::elideLongText(name);
    const double top = std::trunc(g.textHeight() + 23);
    for (int i = 1; i <= pourbaix::kRows; ++i) {
        const auto y = static_cast<Single>(top + 35.0 * i);
        // Each name ends a blank before the "+" that follows it (at 126 and
        // 203), so the sign never reads as the name's charge ("H2O+").
        const double blank = g.textWidth(QStringLiteral(" "));
        drawFitted(g, f.names[pourbaix::kOther], 97, y, 126 - 97 - blank);
        drawFitted(g, f.names[pourbaix::kMasterIon], 176, y, 203 - 176 - blank);
        subscript(g, QStringLiteral("e-"), 253, y);
        if (f.names[i].isEmpty() && i != 1)
            continue;
        drawFitted(g, f.names[0], kElementEnd, y, kElementRoom, true);
        drawFitted(g, f.names[i], kSpeciesLeft, y, kSpeciesRoom);
        drawFitted(g, pourbaix::halfReaction(f, i), kReactionLeft, y, kReactionRoom);
    }

    // The example name near the bottom edge, two points smaller.
    if (!name(3).isEmpty()) {
        const double size = std::trunc(g.textSize());
        g.setTextSize(size - 2);
        drawExampleName(g, name(3), static_cast<double>(nameleft(3)), height() - 0.5 * g.textHeight());
        g.setTextSize(size);
    }
    g.setColor(before);
}

// ---- Handlers ----

void WindowPDialog::repaintWhileTyping()
{
    if (doprocess)
        refresh();
}

void WindowPDialog::EditField1_TextChanged()
{
    repaintWhileTyping();
}
void WindowPDialog::EditField2_TextChanged()
{
    repaintWhileTyping();
}
void WindowPDialog::EditField3_TextChanged()
{
    repaintWhileTyping();
}
void WindowPDialog::EditField4_TextChanged()
{
    repaintWhileTyping();
}

void WindowPDialog::BevelButtonClear_Pressed()
{
    doprocess = false;
    pourbaix::Form cleared = form();
    for (int r = 0; r <= pourbaix::kRows; ++r)
        cleared.names[r].clear();
    for (int r = 1; r <= pourbaix::kRows; ++r) {
        cleared.water[r].clear();
        cleared.master[r].clear();
        cleared.electrons[r].clear();
        cleared.potential[r].clear();
    }
    cleared.emax = QStringLiteral("2");
    cleared.emin = QStringLiteral("-2");
    fill(cleared);
    name(3).clear();
    titleslot::write(7, QString());
    doprocess = true;
    process();
}

void WindowPDialog::BevelButtonExample1_Pressed()
{
    example(1, BevelButtonExample1);
}
void WindowPDialog::BevelButtonExample2_Pressed()
{
    example(2, BevelButtonExample2);
}

void WindowPDialog::example(int number, const QPushButton* pressed)
{
    nameleft(3) = pressed->x() + 2;
    doprocess = false;
    const pourbaix::Example& e = pourbaix::example(number);
    fill(e.form);
    name(3) = e.name;
    titleslot::write(7, name(3));
    doprocess = true;
    process();
}

void WindowPDialog::BevelButtonHelp_Pressed()
{
    bringUp(partners::reach(Partner::Message));
}

void WindowPDialog::BevelButtonKeep_Pressed()
{
    process();
    textfile(itype);
}

void WindowPDialog::PushButton1_Pressed()
{
    close();
}

void WindowPDialog::PushButton2_Pressed()
{
    stepSeries(-1);
}

void WindowPDialog::PushButton3_Pressed()
{
    stepSeries(+1);
}

void WindowPDialog::PushButton4_Pressed()
{
    process();
}
