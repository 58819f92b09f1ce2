// The "Electrochemical Parameters" window's life and operations: opening and
// closing, store, retrieve, process, the navigator, the option handlers, the
// examples and Clear, and what its paint shows (captions, the warning, the
// example name).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/shell.h"
#include "keep/keep.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "model/voltammetryparameters.h"
#include "windows/common/partners.h"
#include "windows/common/titleslot.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/cyclic/windowedata.h"

using namespace Module1;
using partners::Partner;

// ---- Life ----

void WindowCyclicDialog::opening()
{
    trace(QStringLiteral("WindowCyclic.Opening"));
    // In a dark appearance the warning turns yellow and the shell's time slider label near black,
    // at each opening; in a light one both palettes are left as they are.
    if (darkAppearance()) {
        QPalette p = Label3->palette();
        p.setColor(QPalette::WindowText, QColor(255, 225, 0));
        Label3->setPalette(p);
        QPalette q = shell::timeSliderLabel()->palette();
        q.setColor(QPalette::WindowText, QColor(1, 1, 1));
        shell::timeSliderLabel()->setPalette(q);
    }
    // The flag is up before retrieve and process run; WindowEData's opening tests it to place
    // itself below this window.
    windowCyclicisopen = true;
    placeBesideMain();
    // The controls of the view follow the model from the start, also when
    // the view's button is already the selected one.
    showViewControls(static_cast<int>(icyclic));
    // retrieve fills the form from series no2 with doprocess down, so the radio handlers it fires
    // update the globals without processing.
    retrieve(no2);
    // A title an example wrote names the series shown, not the example last
    // chosen in another window of the name slot; a title the user typed
    // stays.
    titleslot::follow(6, name(3));
    process();
}

void WindowCyclicDialog::closing()
{
    // Only the profile view shows the shell's time slider, so only that view hides it again. With
    // species choice 3 (all three offset), the main window is refreshed as well.
    if (icyclic == 2) {
        shell::timeSlider()->hide();
        shell::timeSliderLabel()->hide();
        if (icxbutton == 3)
            shell::refreshMain();
    }
    windowCyclicisopen = false;
}

void WindowCyclicDialog::refreshState()
{
    // no2 is clamped to 1..20 before the lookup, so 0 asks for series 1 and 25 for series 20. The
    // label's text changes only when there is a warning; with none, the label is hidden and keeps
    // its last text.
    const QString warning = voltammetry::parameterWarning(std::clamp<Integer>(no2, 1, 20));
    if (!warning.isEmpty())
        setControlText(QStringLiteral("Label3"), warning);
    setShown(Label3, !warning.isEmpty());
    overlay();
}

void WindowCyclicDialog::paintFace(Graphics& g)
{
    trace(QStringLiteral("WindowCyclic.Paint"));
    const QString e = QStringLiteral("E") + QChar(0x00B0);
    // Each rate constant's caption twice: "k  1, ..." and, 3 pixels lower,
    // its e or c in the gap after the k, lowered like a subscript.
    const std::pair<int, QString> captions[] = {
        {54, QStringLiteral("mol/L")},
        {86, e + QStringLiteral("1, volts")},
        {118, QStringLiteral("n1")},
        {150, e + QStringLiteral("2, volts")},
        {182, QStringLiteral("n2")},
        {241, QStringLiteral("A, cm\u00B2")},
        {266, QStringLiteral("D, cm\u00B2/s")},
        {291, QStringLiteral("k  1, cm/s")},
        {294, QStringLiteral("  e")},
        {316, QStringLiteral("k  1, s-1")},
        {319, QStringLiteral("  c")},
        {341, QStringLiteral("k  2, cm/s")},
        {344, QStringLiteral("  e")},
        {366, QStringLiteral("k  2, s-1")},
        {369, QStringLiteral("  c")},
    };
    // Each caption is drawn at x 15. For the upper five, y is 15 below the top of the hidden label
    // it stands for, e.g. 39 becomes 54 for mol/L.
    for (const auto& [y, text] : captions)
        subscript(g, text, 15, static_cast<Single>(y));
    if (!name(3).isEmpty()) {
        // The name is drawn two points smaller at x 173, half a text height plus 2 above the
        // bottom. With height 520 and text height 12, y is 520 − 6 − 2 = 512. The size is then set
        // back for later painting.
        const auto size = static_cast<Integer>(g.textSize());
        g.setTextSize(static_cast<double>(size - 2));
        drawExampleName(g, name(3), 173, height() - g.textHeight() / 2 - 2);
        g.setTextSize(static_cast<double>(size));
    }
}

// ---- Protocol ----

void WindowCyclicDialog::store(Integer s)
{
    trace(QStringLiteral("WindowCyclic.store, ") + str(s));
    // Column 0 holds the series name, 1 to 15 the fields' text as typed, and 16 the direction.
    // View, species and IUPAC are globals set by the handlers, shared by all series.
    cyclic(0, s) = name(3);
    for (int k = 1; k <= 15; ++k)
        cyclic(k, s) = EditField[static_cast<std::size_t>(k)]->text();
    cyclic(16, s) = RadioButton1[1]->isChecked() ? QStringLiteral("falling") : QStringLiteral("rising");
}

void WindowCyclicDialog::retrieve(Integer s)
{
    trace(QStringLiteral("WindowCyclic.retrieve, ") + str(s));
    // doprocess is down while the form fills, so radio handlers fired by setChecked do not store a
    // half-filled form. The IUPAC box's handler processes without this test.
    doprocess = false;
    name(3) = cyclic(0, s);
    for (int k = 1; k <= 15; ++k)
        EditField[static_cast<std::size_t>(k)]->setText(cyclic(k, s));
    RadioButton1[cyclic(16, s) == QStringLiteral("falling") ? 1 : 0]->setChecked(true);
    CheckBoxIUPAC->setChecked(IUPAC == 1);
    // Both globals are clamped to the array bounds: icyclic 5 checks C(x), and −1 checks i(V).
    RadioButton2[static_cast<std::size_t>(std::clamp<Integer>(icyclic, 0, 2))]->setChecked(true);
    RadioButton3[static_cast<std::size_t>(std::clamp<Integer>(icxbutton, 0, 3))]->setChecked(true);
    refresh();
    doprocess = true;
}

void WindowCyclicDialog::process()
{
    trace(QStringLiteral("WindowCyclic.process"));
    store(no2);
    refreshAfterProcess();
}

void WindowCyclicDialog::overlay()
{
    const bool shown = SeriesNavigator::overlayMode();
    navigator_.show(shown);
    setShown(Label8, shown);
    GroupBox6->setTitle(shown ? QStringLiteral("Select series ") + str(no2) +
                                    QStringLiteral(" species to appear in concentration plot")
                              : QStringLiteral("Select species to appear in concentration plot"));
}

// ---- Options ----

void WindowCyclicDialog::showViewControls(int view)
{
    // View 2 is C(x), the profile set, together with the shell's time slider. Views 0 and 1 show
    // the note Label11 and the data button instead.
    const bool profiles = view == 2;
    setShown(Label5, profiles);
    setShown(GroupBox6, profiles);
    for (QRadioButton* b : RadioButton3)
        setShown(b, profiles);
    setShown(Label11, !profiles);
    setShown(PushButton7, !profiles);
    setShown(shell::timeSlider(), profiles);
    setShown(shell::timeSliderLabel(), profiles);
}

void WindowCyclicDialog::RadioButton1_ValueChanged(int)
{
    if (doprocess)
        process();
}

void WindowCyclicDialog::RadioButton2_ValueChanged(int member)
{
    // icyclic and the shown controls change even while doprocess is down; only the store and the
    // repaint wait for it. Choosing C(x) also closes an open data list.
    icyclic = member;
    showViewControls(member);
    if (member == 2) {
        shell::timeSlider()->setFocus();
        if (WindowEDataisopen)
            WindowEData().close();
    }
    if (doprocess)
        process();
}

void WindowCyclicDialog::RadioButton3_ValueChanged(int member)
{
    // As with the view, icxbutton changes even while doprocess is down, which is how the species
    // an example picks reaches the model.
    icxbutton = member;
    if (doprocess)
        process();
}

void WindowCyclicDialog::CheckBoxIUPAC_ValueChanged()
{
    IUPAC = CheckBoxIUPAC->isChecked() ? 1 : 0;
    process();
}

// ---- Buttons ----

void WindowCyclicDialog::PushButton1_Pressed()
{
    close();
}

void WindowCyclicDialog::PushButton2_Pressed()
{
    stepSeries(-1);
}

void WindowCyclicDialog::PushButton3_Pressed()
{
    stepSeries(+1);
}

void WindowCyclicDialog::PushButton4_Pressed()
{
    process();
}

void WindowCyclicDialog::PushButton7_Pressed()
{
    // The data list is opened before process, so the main window's refresh finds it open and fills
    // it.
    if (!WindowEDataisopen)
        bringUp(&WindowEData());
    process();
}

void WindowCyclicDialog::BevelButtonHelp_Pressed()
{
    bringUp(partners::reach(Partner::Message));
}

void WindowCyclicDialog::BevelButtonKeep_Pressed()
{
    if (icyclic < 2 && !WindowEDataisopen)
        bringUp(&WindowEData());
    process();
    // The record simulates the stored series itself: the list's repaint
    // has not run yet.
    textfile(itype);
}

void WindowCyclicDialog::BevelButtonClear_Pressed()
{
    // Cleared field k−1 goes to EditField k, so the array's field 0 fills EditField1. name(3)
    // becomes a single space, and title slot 6 is written empty as a program title. A single
    // process runs at the end.
    doprocess = false;
    const auto fields = voltammetry::clearedFields();
    for (int k = 1; k <= 15; ++k)
        EditField[static_cast<std::size_t>(k)]->setText(fields[static_cast<std::size_t>(k - 1)]);
    name(3) = QStringLiteral(" ");
    titleslot::write(6, QString());
    doprocess = true;
    process();
}

void WindowCyclicDialog::example(int number)
{
    // The example's fields depend on the IUPAC setting as well as on its number. Its direction and
    // species index the radio arrays directly. The title slot records the name as a program title,
    // so a later opening replaces it with the series' name.
    const voltammetry::Example e = voltammetry::example(number, IUPAC);
    doprocess = false;
    for (int k = 1; k <= 15; ++k)
        EditField[static_cast<std::size_t>(k)]->setText(e.fields[static_cast<std::size_t>(k - 1)]);
    name(3) = e.name;
    titleslot::write(6, name(3));
    RadioButton1[static_cast<std::size_t>(e.direction)]->setChecked(true);
    RadioButton3[static_cast<std::size_t>(e.species)]->setChecked(true);
    doprocess = true;
    process();
}

void WindowCyclicDialog::BevelButtonExample1_Pressed()
{
    example(1);
}
void WindowCyclicDialog::BevelButtonExample2_Pressed()
{
    example(2);
}
void WindowCyclicDialog::BevelButtonExample3_Pressed()
{
    example(3);
}
void WindowCyclicDialog::BevelButtonExample4_Pressed()
{
    example(4);
}
