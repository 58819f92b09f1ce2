// The base-saturation calculator: its form, handlers and painted results.
#include "windows/calculators/windowbasesaturation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "app/shell.h"
#include "keep/keep.h"
#include "model/calculators.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "windows/common/wiring.h"
#include "windows/help/bundle.h"

using namespace Module1;

namespace {

using namespace look;

// The QPointer becomes null when the window object is destroyed, so WindowBaseSaturation gets a
// new window through windowInstance.
QPointer<WindowBaseSaturationDialog> instance;

const QString kSeeDefinitions = QStringLiteral("See menu Definitions/Base saturation for details.");

std::vector<ControlRow> formTable(WindowBaseSaturationDialog& w)
{
    // Rectangles are x, y, width, height. The tab order runs EditField3, EditField4, EditField1,
    // then EditField5.
    return {
        button("PushButton1", {302, 279, 65, 20}, "Close").as(w.PushButton1),
        label("StaticText8", {9, 5, 357, 20}, "Log K values (leave blank if no value)").as(w.StaticText8),
        field("EditField1", {216, 70, 80, 22}).tabAt(2).as(w.EditField1),
        field("EditField3", {90, 35, 80, 22}).tabAt(0).as(w.EditField3),
        field("EditField4", {90, 70, 80, 22}).tabAt(1).as(w.EditField4),
        field("EditField5", {90, 105, 80, 22}).tabAt(3).as(w.EditField5),
        label("StaticText1", {216, 46, 120, 20}, "Base Saturation"),
        label("StaticText22", {323, 311, 36, 36}, "Live Edit").styled(MultiLine).size(11),
        label("ImageWell1", {2, 134, 300, 220}, "").as(w.ImageWell1),
        button("BevelButtonClear", {266, 385, 50, 20}, "clear").as(w.BevelButtonClear),
        button("BevelButtonExample", {201, 385, 65, 20}, "example").as(w.BevelButtonExample),
        button("BevelButtonKeep", {316, 385, 50, 20}, "keep").as(w.BevelButtonKeep),
        label("LabelExample", {9, 406, 356, 12}, kSeeDefinitions).size(10).styled(RightAligned).as(w.LabelExample),
        label("StaticText26", {216, 25, 150, 20}, "Use decimal not %.").hidden().styled(Bold | Red).as(w.StaticText26),
        checkBox("CheckboxLogK", {216, 106, 64, 20}, "Log K").as(w.CheckboxLogK),
        label("LabelX", {308, 190, 60, 50}, "X is an ion exchange site").size(10).styled(MultiLine),
    };
}

} // namespace

WindowBaseSaturationDialog::WindowBaseSaturationDialog() : SatelliteWindow(QStringLiteral("Base Saturation"), 370, 420)
{
    build(formTable(*this));
    // The "Live Edit" note is disabled, so it shows dimmed.
    control<QLabel>(QStringLiteral("StaticText22"))->setEnabled(false);
    StaticText26->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ImageWell1->setPixmap(QPixmap::fromImage(eqnCaPNG()));
    const Wiring<WindowBaseSaturationDialog> on(this);
    on.pressed(PushButton1, &WindowBaseSaturationDialog::PushButton1_Pressed);
    // All four fields share one handler, which recomputes on every edit.
    for (QLineEdit* e : {EditField1, EditField3, EditField4, EditField5})
        on.edited(e, &WindowBaseSaturationDialog::EditField_TextChanged);
    on.pressed(BevelButtonClear, &WindowBaseSaturationDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonExample, &WindowBaseSaturationDialog::BevelButtonExample_Pressed);
    on.pressed(BevelButtonKeep, &WindowBaseSaturationDialog::BevelButtonKeep_Pressed);
    on.toggled(CheckboxLogK, &WindowBaseSaturationDialog::CheckboxLogK_ValueChanged);
}

void WindowBaseSaturationDialog::opening()
{
    trace(QStringLiteral("WindowBaseSaturation.Opening"));
    if (darkAppearance())
        StaticText26->setStyleSheet(QStringLiteral("color: rgb(255, 225, 0)"));
    windowBaseSaturationisopen = true;
    placeBottomAligned();
    retrieve(no2);
    // retrieve ends with doprocess true, so it is cleared again here. setChecked fires no toggle
    // when the box already holds the value, hence the direct call. With doprocess cleared, that
    // call only updates KBSlog and the heading, and the process call that follows computes once.
    doprocess = false;
    CheckboxLogK->setChecked(KBSlog == 1);
    CheckboxLogK_ValueChanged(); // the box may already hold this value
    doprocess = true;
    process();
}

void WindowBaseSaturationDialog::closing()
{
    windowBaseSaturationisopen = false;
    if (QAction* item = shell::menuItem(QStringLiteral("OptionBaseSaturation")))
        item->setChecked(false);
    // The fields are saved at close, so the next opening's retrieve gets them back.
    store(no2);
}

// The series index is ignored: a single KBStext set serves every series.
void WindowBaseSaturationDialog::store(Integer)
{
    KBStext(0) = EditField1->text();
    KBStext(1) = EditField3->text();
    KBStext(2) = EditField4->text();
    KBStext(3) = EditField5->text();
}

void WindowBaseSaturationDialog::retrieve(Integer)
{
    doprocess = false;
    EditField1->setText(KBStext(0));
    EditField3->setText(KBStext(1));
    EditField4->setText(KBStext(2));
    EditField5->setText(KBStext(3));
    doprocess = true;
}

void WindowBaseSaturationDialog::process()
{
    trace(QStringLiteral("WindowBaseSaturation.process"));
    baseSaturation(EditField1->text(), EditField3->text(), EditField4->text(), EditField5->text(), KBSlog == 1);
    // The decimal warning shows whenever CaX(0), as computed just above, exceeds 1.
    setShown(StaticText26, CaX(0) > 1);
    refresh();
}

void WindowBaseSaturationDialog::EditField_TextChanged()
{
    process();
}

void WindowBaseSaturationDialog::CheckboxLogK_ValueChanged()
{
    const bool on = CheckboxLogK->isChecked();
    KBSlog = on ? 1 : 0;
    StaticText8->setText(on ? QStringLiteral("Log K values (leave blank if no value)")
                            : QStringLiteral("K values (may use E notation, leave blank if no value)"));
    // Toggling changes KBSlog and the heading only. The typed values are not converted, unlike the
    // acid window's Kw.
    if (doprocess)
        process();
    else
        refresh();
}

void WindowBaseSaturationDialog::BevelButtonClear_Pressed()
{
    doprocess = false;
    for (QLineEdit* e : {EditField1, EditField3, EditField4, EditField5})
        e->setText(QString());
    LabelExample->setText(kSeeDefinitions);
    doprocess = true;
    process();
}

void WindowBaseSaturationDialog::BevelButtonExample_Pressed()
{
    // Peat soil, O horizon.
    doprocess = false;
    EditField1->setText(QStringLiteral(".5"));
    const bool logK = CheckboxLogK->isChecked();
    // Each constant has a log form and a plain form, chosen by the Log K box, so the example suits
    // either setting.
    EditField3->setText(logK ? QStringLiteral("6.5") : QStringLiteral("3e6"));
    EditField4->setText(logK ? QStringLiteral("0.98") : QStringLiteral("9.6"));
    EditField5->setText(logK ? QStringLiteral("4.62") : QStringLiteral("4.2e4"));
    LabelExample->setText(QStringLiteral("Peat soil, O Horizon. See menu Definitions/Base saturation for details."));
    doprocess = true;
    process();
}

void WindowBaseSaturationDialog::BevelButtonKeep_Pressed()
{
    textfile(30);
}

void WindowBaseSaturationDialog::PushButton1_Pressed()
{
    close();
}

void WindowBaseSaturationDialog::paintFace(Graphics& g)
{
    if (darkAppearance())
        g.setColor(Qt::white);
    const int h = static_cast<int>(g.textHeight());
    const bool logK = KBSlog == 1;
    const QString head = logK ? QStringLiteral("Log K") : QStringLiteral("K");
    // The padding is longer under the wider "Log K" heading. Each pair name is drawn 3 pixels
    // below its heading as a subscript, and rows are 35 pixels apart.
    const QString pad = logK ? QStringLiteral("          ") : QStringLiteral("   ");
    const char* pairs[] = {"H/Al", "Al/Ca", "H/Ca"};
    for (int i = 0; i < 3; ++i) {
        subscript(g, head, 15, h + 35 + 35 * i);
        subscript(g, pad + QLatin1String(pairs[i]), 15, h + 38 + 35 * i);
    }
    subscript(g, QStringLiteral(" = CaX2"), 300, h + 70);
    // HX and AlX3 come from CaX(1) and CaX(2), shown with three decimals.
    subscript(g, QStringLiteral("HX = ") + calculatorText(CaX(1), QStringLiteral("0.000")), 15, h + 356);
    subscript(g, QStringLiteral("AlX3 = ") + calculatorText(CaX(2), QStringLiteral("0.000")), 140, h + 356);

    const double size = g.textSize();
    g.setBold(true);
    // Bold at the window's own size: two pixels larger, the relation would
    // run under the example button at this system font.
    g.setTextSize(static_cast<int>(size));
    // The exponent piece is drawn 5 pixels higher, with "+0.000" forcing its sign. Each x position
    // comes from the width, in the bold font, of the text before it.
    subscript(g, QStringLiteral("[Ca+2] = \\10"), 10, h + 385);
    subscript(g, QStringLiteral("\\") + calculatorText(CaX(3), QStringLiteral("+0.000")),
              g.textWidth(QStringLiteral("[Ca+2] = 10")) + 10, h + 380);
    subscript(g, QStringLiteral(" [H+]2"), g.textWidth(QStringLiteral("[Ca+2] = 10+0.000 ")) + 10, h + 385);
    g.setBold(false);
    // The same size is set again after bold is turned off, so later drawing keeps the window's
    // size.
    g.setTextSize(static_cast<int>(size));
}

WindowBaseSaturationDialog& WindowBaseSaturation()
{
    return windowInstance(instance);
}
