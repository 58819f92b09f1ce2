// The redox titration window: its form, opening by plot type and by the mL
// switch, store and retrieve, the role pop-ups and the titration name,
// clear, the examples, the initial-volume notice, the series navigator and
// the painted half-reactions.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "platform/testing/recordinggraphics.h"
#include "tests/support/windowtest.h"
#include "windows/redox/windowr.h"
#include "windows/redox/windowr_series.h"

using namespace Module1;

namespace {

class RTest : public WindowTest {
  protected:
    // Opens the window the way the Plot items do.
    WindowRDialog& openFor(Integer plotType)
    {
        // Closes every window first, so WindowR() opens afresh for the new plot type, with one
        // series that is also the edited one.
        closeAll();
        itype = plotType;
        no = no2 = 1;
        return WindowR();
    }
};

// Gathers the fields' texts in the given order, so several fields are checked in one comparison.
QStringList texts(std::initializer_list<QLineEdit*> fields)
{
    QStringList out;
    for (QLineEdit* f : fields)
        out << f->text();
    return out;
}

} // namespace

TEST_F(RTest, NewFormBeforeOpening)
{
    WindowRDialog w; // constructed, never opened
    EXPECT_EQ(w.size(), QSize(460, 505));
    EXPECT_EQ(w.windowTitle(), "Redox titration");
    EXPECT_EQ(w.EditField5->text(), "0");
    // EditField1 is indexed 1 to 8, one field per species slot.
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(w.EditField1[i]->text().isEmpty());
    EXPECT_EQ(w.PopupMenu1->currentText(), "analyte (flask)");
    EXPECT_EQ(w.PopupMenu2->currentText(), "titrant (buret)");
    EXPECT_FALSE(w.CheckboxmL->isChecked());
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.GroupBox2, w.PushButton2, w.PushButton3, w.LabelOverlay, w.StaticText60,
                                         w.EditField9, w.Label3, w.StaticText4, w.Label10, w.LabelExample})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    // 93 controls, 37 of them text fields.
    EXPECT_EQ(w.findChildren<QLineEdit*>().size(), 37);
    EXPECT_EQ(w.EditField1[5]->geometry(), QRect(177, 195, 60, 22));
    EXPECT_EQ(w.EditField2[4]->geometry(), QRect(68, 255, 25, 22));
    EXPECT_EQ(w.EditField3[3]->geometry(), QRect(136, 146, 25, 22));
    EXPECT_EQ(w.control("StaticText72")->geometry(), QRect(366, 255, 30, 20));
    EXPECT_TRUE(w.PushButton4->isDefault());
    EXPECT_FALSE(windowRisopen);

    // Tab runs through the species, the reductant's concentration, its rows
    // (e-, H+, H2O, E°), the oxidant likewise, then pH and the reference.
    QList<QLineEdit*> order;
    for (int i = 1; i <= 4; ++i)
        order << w.EditField1[i];
    order << w.EditField7;
    for (int r = 1; r <= 3; ++r)
        order << w.EditField2[r] << w.EditField3[r] << w.EditField10[r] << w.EditField4[r];
    for (int i = 5; i <= 8; ++i)
        order << w.EditField1[i];
    order << w.EditField8;
    for (int r = 4; r <= 6; ++r)
        order << w.EditField2[r] << w.EditField3[r] << w.EditField10[r] << w.EditField4[r];
    order << w.EditField5 << w.EditField6;
    // Follows the focus chain, skipping hidden widgets and those without tab focus. If nothing
    // qualifies, it returns the start widget.
    auto tabFrom = [](QWidget* from) {
        for (QWidget* n = from->nextInFocusChain(); n != from; n = n->nextInFocusChain())
            if ((n->focusPolicy() & Qt::TabFocus) != 0 && !n->isHidden())
                return n;
        return from;
    };
    // The modulo wraps the last field, EditField6, back to EditField1[1], so the order must be a
    // closed loop.
    for (int k = 0; k < order.size(); ++k)
        EXPECT_EQ(tabFrom(order[k]), order[(k + 1) % order.size()]) << order[k]->objectName().toStdString();
}

TEST_F(RTest, OpeningByPlotTypeAndVolumeSwitch)
{
    const struct {
        Integer type;
        Integer volume;
        // pH covers the pH field and its label, note is StaticText4, initial is the volume field,
        // notice is Label3 and fractionNote is Label10.
        bool pH, note, initial, notice, fractionNote;
    } cases[] = {
        {33, 0, true, false, false, false, true},
        {34, 1, true, false, true, true, false}, // series 1's volume is still 0
        {40, 0, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        // imL is set before opening so the checkbox and the volume field show it when the window
        // first appears.
        imL = c.volume;
        WindowRDialog& w = openFor(c.type);
        EXPECT_TRUE(windowRisopen);
        EXPECT_EQ(!w.EditField5->isHidden(), c.pH) << c.type;
        EXPECT_EQ(!w.StaticText1->isHidden(), c.pH) << c.type;
        EXPECT_EQ(!w.StaticText4->isHidden(), c.note) << c.type;
        EXPECT_EQ(w.CheckboxmL->isChecked(), c.volume == 1) << c.type;
        EXPECT_EQ(!w.EditField9->isHidden(), c.initial) << c.type;
        EXPECT_EQ(!w.Label3->isHidden(), c.notice) << c.type;
        EXPECT_EQ(!w.Label10->isHidden(), c.fractionNote) << c.type;
    }
    // Beside the main window, tops level, kept on the first display.
    const QRect m = main->geometry();
    // QRect::right() is left plus width minus one, so one is added to get the screen's outer edge.
    const int screenRight = QGuiApplication::screens().first()->geometry().right() + 1;
    // The window starts at the main window's right edge, moved left if needed so its 460-pixel
    // width fits on the screen.
    EXPECT_EQ(WindowR().geometry().left(), std::min(m.x() + m.width(), screenRight - 460));
    EXPECT_EQ(WindowR().geometry().top(), m.y());
    // PushButton1 closes the window and clears windowRisopen.
    WindowR().PushButton1->click();
    EXPECT_FALSE(windowRisopen);
}

// The counts, the solid flag and the species names by plot type, as the
// window stores them.
TEST_F(RTest, StoreCountsAndNames)
{
    const struct {
        const char* species1;
        Integer solid;
    } solids[] = {{"Fe(s)", 1}, {"Fe(S)", 1}, {"(s)Fe", 0}, {"Fe", 0}};
    for (const auto& c : solids) {
        redoxr::RedoxForm f;
        f.species[1] = c.species1;
        redoxr::storeSeries(f, 1);
        EXPECT_EQ(iMs(1), c.solid) << c.species1;
    }

    redoxr::RedoxForm f;
    f.species[1] = "V+2";
    f.species[4] = "VO2+";
    f.species[5] = "MnO4-";
    f.species[6] = "Mn+2";
    // Preset so the test can show that a type-33 store leaves index 8 untouched.
    speciesname(8, 1) = "kept";
    itype = 33;
    redoxr::storeSeries(f, 1);
    // Fields 1 and 4 are filled, so nK is 3: the count runs to the last filled field, and the
    // empty fields 2 and 3 still count.
    EXPECT_EQ(nK(1), 3) << "gaps are not looked for";
    EXPECT_EQ(nK2(1), 1);
    EXPECT_EQ(speciesname(4, 1), "MnO4-");
    EXPECT_EQ(speciesname(5, 1), "Mn+2");
    EXPECT_EQ(speciesname(8, 1), "kept");
    // Type 34 stores the oxidant lowest first and blanks the slots after it, including the preset
    // "kept".
    itype = 34;
    redoxr::storeSeries(f, 1);
    const QStringList lowestFirst = {"Mn+2", "MnO4-", "", "", "", ""};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(speciesname(4 + k, 1), lowestFirst[k]) << "index " << 4 + k;
    f.species[6].clear();
    f.species[8] = "Mn(s)";
    redoxr::storeSeries(f, 1);
    // The last filled oxidant field is 8, so nK2 is 3. The empty fields 6 and 7 stay as gaps in
    // the reversed list.
    EXPECT_EQ(nK2(1), 3);
    const QStringList withGaps = {"Mn(s)", "", "", "MnO4-"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(speciesname(4 + k, 1), withGaps[k]) << "index " << 4 + k;
    f.species[2] = " ";
    f.species[4].clear();
    redoxr::storeSeries(f, 1);
    // Field 2 holds a space, and clearing field 4 makes field 2 the last filled one, so nK drops
    // to 1.
    EXPECT_EQ(nK(1), 1) << "a blank counts as filled";
}

TEST_F(RTest, StoreAndRetrieveRoundTrip)
{
    WindowRDialog& w = openFor(33);
    w.BevelButtonExample3->click();
    w.EditField7->setText("0.10");
    w.EditField5->setText("7 units");
    w.EditField4[4]->setText(".7x");
    w.EditField1[8]->setText("Mn(s)");
    w.store(1);
    // The raw text is kept as typed, while ER takes the leading number, so ".7x" becomes 0.7.
    EXPECT_EQ(ERtext(4, 4, 1), ".7x");
    EXPECT_FLOAT_EQ(ER(0, 4, 1), 0.7f);

    // An untouched series empties the form; the single fields read "0".
    ior(2) = 1;
    w.retrieve(2);
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(w.EditField1[i]->text().isEmpty());
    EXPECT_EQ(texts({w.EditField5, w.EditField6, w.EditField7, w.EditField8, w.EditField9}),
              QStringList({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(w.PopupMenu1->currentText(), "titrant (buret)");
    EXPECT_EQ(w.PopupMenu2->currentText(), "analyte (flask)");
    EXPECT_EQ(ior(2), 1) << "showing a role runs no role change";
    EXPECT_TRUE(name(3).isEmpty());

    w.retrieve(1);
    EXPECT_EQ(w.EditField1[8]->text(), "Mn(s)");
    EXPECT_EQ(w.EditField4[4]->text(), ".7x");
    EXPECT_EQ(w.EditField10[3]->text(), "1");
    // Single fields come back from their stored numbers: "0.10" returns as "0.1" and "7 units" as
    // "7", unlike the E° text.
    EXPECT_EQ(w.EditField7->text(), "0.1");
    EXPECT_EQ(w.EditField5->text(), "7");
    EXPECT_EQ(w.EditField9->text(), "50");
    EXPECT_EQ(name(3), "Titration of V+2 with MnO4-");
    EXPECT_EQ(w.PopupMenu1->currentText(), "analyte (flask)");
}

TEST_F(RTest, RolePopupsNameTheTitration)
{
    WindowRDialog& w = openFor(33);
    w.BevelButtonExample1->click();
    // Changing one pop-up flips the other, sets ior(1) and rebuilds both name(3) and the title.
    w.PopupMenu1->setCurrentIndex(1); // "titrant (buret)"
    EXPECT_EQ(w.PopupMenu2->currentText(), "analyte (flask)");
    EXPECT_EQ(ior(1), 1);
    EXPECT_EQ(name(3), "Titration of Fe+3 with Sn+2");
    EXPECT_EQ(mytitle(5), name(3));
    w.PopupMenu2->setCurrentIndex(0); // "titrant (buret)" for the oxidant
    EXPECT_EQ(w.PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(ior(1), 0);
    EXPECT_EQ(name(3), "Titration of Sn+2 with Fe+3");

    // The examples name by the role and keep the pop-ups: example 3's
    // oxidant-first name has two blanks, a role change rebuilds it.
    w.PopupMenu1->setCurrentIndex(1);
    w.BevelButtonExample3->click();
    EXPECT_EQ(name(3), "Titration of MnO4- with V+2");
    EXPECT_EQ(mytitle(5), name(3));
    EXPECT_EQ(w.PopupMenu1->currentIndex(), 1);
    // This is the x at which PaintedHalfReactions looks for the name's first letter.
    EXPECT_EQ(nameleft(3), 245);
    w.PopupMenu1->setCurrentIndex(0);
    // Flipping the role away and back rebuilds the name, so example 3's two blanks collapse to
    // one.
    w.PopupMenu1->setCurrentIndex(1);
    EXPECT_EQ(name(3), "Titration of MnO4- with V+2");

    // Typing a species redraws but renames nothing.
    w.EditField1[1]->setText("V+3");
    EXPECT_EQ(name(3), "Titration of MnO4- with V+2");

    // Only the edited series changes role.
    io = 1;
    no = 3;
    ior(2) = 0;
    ior(3) = 1;
    no2 = 1;
    w.PopupMenu2->setCurrentIndex(0);
    EXPECT_EQ(ior(1), 0);
    EXPECT_EQ(ior(2), 0);
    EXPECT_EQ(ior(3), 1);
}

TEST_F(RTest, ClearEmptiesTheFormButKeepsRolesAndReference)
{
    WindowRDialog& w = openFor(33);
    w.PopupMenu1->setCurrentIndex(1);
    w.BevelButtonExample3->click();
    w.EditField6->setText("0.241");
    w.CheckboxmL->setChecked(true);
    w.BevelButtonClear->click();
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(w.EditField1[i]->text().isEmpty());
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(texts({w.EditField2[r], w.EditField3[r], w.EditField4[r], w.EditField10[r]}),
                  QStringList({"", "", "", ""}));
    EXPECT_EQ(w.EditField5->text(), "0");
    EXPECT_EQ(w.EditField6->text(), "0.241");
    EXPECT_EQ(w.PopupMenu1->currentIndex(), 1);
    EXPECT_EQ(ior(1), 1);
    EXPECT_TRUE(name(3).isEmpty());
    EXPECT_TRUE(mytitle(5).isEmpty());
    EXPECT_FALSE(w.Label3->isHidden()) << "the emptied initial volume";
    EXPECT_EQ(nK(1), 0);
    // Clear keeps the reference field, and the store that follows writes its 0.241 into series 1.
    EXPECT_FLOAT_EQ(ref(1), 0.241f);
    // A role change on the empty form: the literals meet.
    w.PopupMenu1->setCurrentIndex(0);
    // With every species empty, only the fixed words of the name are left.
    EXPECT_EQ(name(3), "Titration of  with ");
}

TEST_F(RTest, InitialVolumeNotice)
{
    WindowRDialog& w = openFor(33);
    w.CheckboxmL->setChecked(true);
    EXPECT_EQ(imL, 1);
    EXPECT_FALSE(w.EditField9->isHidden());
    EXPECT_FALSE(w.Label3->isHidden()) << "checking with an empty field";
    const struct {
        const char* text;
        bool notice;
    } cases[] = {{"", true}, {"0", true}, {"mL", true}, {"50", false}};
    for (const auto& c : cases) {
        w.EditField9->setText(c.text);
        w.PushButton4->click();
        EXPECT_EQ(!w.Label3->isHidden(), c.notice) << "'" << c.text << "'";
    }
    w.EditField9->setText("");
    w.PushButton4->click();
    // Unchecking hides the notice even though the field is still empty.
    w.CheckboxmL->setChecked(false);
    EXPECT_EQ(imL, 0);
    EXPECT_TRUE(w.Label3->isHidden());
    EXPECT_TRUE(w.EditField9->isHidden());
    w.PushButton4->click();
    EXPECT_TRUE(w.Label3->isHidden()) << "no notice with the box off";
    EXPECT_FALSE(w.Label10->isHidden()) << "the fraction-titrated note";
}

TEST_F(RTest, SeriesNavigator)
{
    WindowRDialog& w = openFor(33);
    // Three series but io not yet 1, so the label stays hidden.
    no = 3;
    w.refresh();
    EXPECT_TRUE(w.LabelOverlay->isHidden()) << "outside overlay mode";
    io = 1;
    const struct {
        Integer edited;
        bool previous, next;
    } cases[] = {{1, false, true}, {2, true, true}, {3, true, false}};
    for (const auto& c : cases) {
        // Series 1 has no previous button, series 3 no next button, and the middle series has
        // both.
        no2 = c.edited;
        w.refresh();
        EXPECT_EQ(w.LabelOverlay->text(), QStringLiteral("Overlay series %1 of 3").arg(c.edited));
        EXPECT_EQ(!w.PushButton2->isHidden(), c.previous);
        EXPECT_EQ(!w.PushButton3->isHidden(), c.next);
    }
    // An edit survives > and < without Apply.
    no2 = 1;
    w.BevelButtonExample2->click();
    w.EditField7->setText("0.05");
    // ">" stores the edited form into series 1 before showing series 2, and "<" brings the
    // unapplied edit back.
    w.PushButton3->click();
    EXPECT_EQ(no2, 2);
    EXPECT_TRUE(w.EditField1[1]->text().isEmpty());
    w.PushButton2->click();
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(w.EditField7->text(), "0.05");
    EXPECT_EQ(w.EditField1[1]->text(), "U+4");
}

// The face after example 3: each row's couple, lowest first in both
// ladders, the reduced species at x 210 and the oxidised one ending at 49.
TEST_F(RTest, PaintedHalfReactions)
{
    WindowRDialog& w = openFor(33);
    w.BevelButtonExample3->click();
    RecordingGraphics g;
    g.setTextSize(SatelliteWindow::kTextSize);
    w.drawFace(g);
    // Truncated to int, matching the painted baselines. The oxidant ladder starts 178 pixels
    // lower.
    const double y0 = static_cast<int>(g.textHeight() + 42);
    const double y1 = static_cast<int>(g.textHeight() + 220);
    // The first letter of a species is drawn on the baseline.
    auto drawnAt = [&](const QString& first, double x, double y) {
        // A match needs the same text within 0.01 pixel in both x and y.
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Text && op.text == first && std::abs(op.x - x) < 0.01 && std::abs(op.y - y) < 0.01)
                return true;
        return false;
    };
    const struct {
        QString left, right;
        double y;
    } rows[] = {
        {"V+3", "V+2", y0 + 35}, {"VO+2", "V+3", y0 + 70}, {"VO2+", "VO+2", y0 + 105}, {"MnO4-", "Mn+2", y1 + 35}};
    for (const auto& r : rows) {
        // Oxidised species are drawn right-aligned to end at x 49, so each one starts at 49 minus
        // its width.
        EXPECT_TRUE(drawnAt(r.left.left(1), 49 - g.textWidth(r.left), r.y)) << r.left.toStdString();
        EXPECT_TRUE(drawnAt(r.right.left(1), 210, r.y)) << r.right.toStdString();
    }
    // Example 3's oxidant has a single couple, so its second and third rows draw no reduced
    // species.
    for (const double y : {y1 + 70, y1 + 105})
        EXPECT_FALSE(drawnAt("M", 210, y));
    // "e-", "H+" and "H2O" in all six rows; 6 ladder arrows and 6
    // equilibrium arrows.
    int lines = 0;
    for (const DrawOp& op : g.ops())
        lines += op.kind == DrawOp::Line;
    // Six rows, at three and four lines apiece for their two arrows, make 42 lines.
    EXPECT_EQ(lines, 6 * 3 + 6 * 4);
    // Each of the six rows gets "e-", "H+" and "H2O", including the two empty oxidant rows.
    for (const double y : {y0 + 35, y0 + 70, y0 + 105, y1 + 35, y1 + 70, y1 + 105}) {
        EXPECT_TRUE(drawnAt("e", 97, y));
        EXPECT_TRUE(drawnAt("H", 164, y));
        EXPECT_TRUE(drawnAt("H", 312, y));
    }
    // The name at the foot, two sizes smaller, from the button's left + 2.
    EXPECT_TRUE(drawnAt("T", 245, w.height() - 1.25 * (SatelliteWindow::kTextSize - 2) / 2));
}
