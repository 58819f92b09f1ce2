// The master-ion window's life: opening (width, placement, filling, the
// switches, the layout by plot type, a first process), closing, the state
// its paint shows (row fields placed along the equation text, the chosen-pX
// caption, the f box and the navigator) and the paint itself.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "platform/paintergraphics.h"
#include "plot/masterion.h"
#include "plot/plot.h"
#include "windows/master/windowk.h"

using namespace Module1;

namespace {

// Pixels of the row rules: the species field's top, the raised constant
// field's top in log K mode, the row pitch.
constexpr int kRowTop = 93;
constexpr int kRaisedTop = 82;
constexpr int kPitch = 35;
constexpr int kBracketLeft = 55;
constexpr int kSpeciesWidth = 90;

int truncated(double pixels)
{
    return static_cast<int>(pixels);
}

// Where the text after the species field begins: the end of a 90-pixel
// field after "[ ", plus one pixel.
int afterSpecies(Graphics& g)
{
    return truncated(kBracketLeft + g.textWidth(QStringLiteral("[ ")) + kSpeciesWidth + 1);
}

void placeField(QLineEdit* field, int left, int top, int width)
{
    const QRect r(left, top, width, field->height());
    if (field->geometry() != r)
        field->setGeometry(r);
}

} // namespace

void WindowKDialog::opening()
{
    trace(QStringLiteral("WindowK.Opening"));
    if (darkAppearance()) {
        QPalette p = Label1->palette();
        p.setColor(QPalette::WindowText, QColor(255, 225, 0));
        Label1->setPalette(p);
    }
    windowKisopen = true;
    setFaceWidth(kNarrow);
    placeBesideMain();

    wDavies(no2);
    retrieve(no2);
    mytitle(2) = name(2);

    doprocess = false;
    CheckboxExp->setChecked(Kslog(no2) == 1);
    RadioButton1[dlc(no2) == 1 ? 1 : 0]->setChecked(true);
    configureForPlotType();
    doprocess = true;
    process();
}

void WindowKDialog::showNumberColumn(bool shown)
{
    setShown(StaticText1, shown);
    setShown(Separator2, shown);
    for (QLineEdit* e : EditField1)
        setShown(e, shown);
}

void WindowKDialog::configureForPlotType()
{
    const bool solve = itype >= 25 && itype <= 28;
    const bool chosen = itype == 27 || itype == 28;
    if (itype != 21 && itype != 22 && !solve)
        return;
    showNumberColumn(itype == 21 || itype == 25 || itype == 27);
    if (solve) {
        setShown({GroupBox1, RadioButton1[0], RadioButton1[1]}, true);
    }
    if (chosen) {
        setShown(EditField10, true);
        setShown(StaticText40, true);
        setShown(PushButton6, true);
    }
}

void WindowKDialog::closing()
{
    windowKisopen = false;
}

void WindowKDialog::placeRows(Graphics& g)
{
    const bool logMode = Kslog(no2) == 1;
    const QString X = EditField5->text();
    const QString C = EditField6->text();
    const int x1 = afterSpecies(g);
    for (int r = 0; r < 10; ++r) {
        placeField(EditField2[r], EditField2[r]->x(), kRowTop + kPitch * r, kSpeciesWidth);
        if (logMode)
            placeField(EditField3[r], truncated(x1 + g.textWidth(QStringLiteral("] = 10 "))), kRaisedTop + kPitch * r,
                       65);
        else
            placeField(EditField3[r], truncated(x1 + g.textWidth(QStringLiteral("] = "))), kRowTop + kPitch * r, 70);
        const int x2 = EditField3[r]->x() + EditField3[r]->width();
        placeField(EditField4[r], truncated(x2 + g.textWidth(QStringLiteral(" x [") + X + QStringLiteral("] "))),
                   EditField4[r]->y(), EditField4[r]->width());
        if (C.isEmpty())
            continue;
        const int x3 = EditField4[r]->x() + EditField4[r]->width();
        placeField(EditField8[r], truncated(x3 + g.textWidth(QStringLiteral(" x [") + C + QStringLiteral("] "))),
                   EditField8[r]->y(), EditField8[r]->width());
    }
}

void WindowKDialog::refreshState()
{
    {
        // Measured in the font the paint draws with.
        QImage surface(1, 1, QImage::Format_ARGB32);
        QPainter painter(&surface);
        painter.setFont(font());
        PainterGraphics g(painter);
        g.setTextSize(kTextSize);
        placeRows(g);
    }

    const Integer s = no2;
    const QString stem = masterIonStem(EditField5->text());
    QString caption;
    if (masterCorrected(s))
        caption = QStringLiteral("Chosen -log[") + (masterion(s).isEmpty() ? QStringLiteral("X") : stem) + u']';
    else
        caption = QStringLiteral("Chosen p") + (masterion(s).isEmpty() ? QStringLiteral("X") : stem);
    setControlText(QStringLiteral("StaticText40"), caption);
    // Read as K, the stored constants of the series must be above 0.
    setShown(Label1, !masterConstantsUsable(s));

    const bool held = doprocess;
    // The f box follows the series shown, after < and > and an Overlay too.
    if (Checkboxf->isChecked() != (iDavies(s) == 1))
        wDavies(s);
    doprocess = false;
    overlay();
    doprocess = held;
}

void WindowKDialog::paintFace(Graphics& g)
{
    trace(QStringLiteral("WindowK.Paint"));
    const bool logMode = Kslog(no2) == 1;
    const QString X = EditField5->text();
    const QString C = EditField6->text();
    const int baseline = truncated(kRowTop + g.textHeight());
    const int x1 = afterSpecies(g);
    for (int r = 0; r < 10; ++r) {
        const auto y = static_cast<Single>(baseline + kPitch * r);
        subscript(g, QStringLiteral("["), kBracketLeft, y);
        subscript(g, logMode ? QStringLiteral(":] = 10") : QStringLiteral(":] ="), static_cast<Single>(x1), y);
        const int x2 = EditField3[r]->x() + EditField3[r]->width();
        subscript(g, QStringLiteral(" x [") + X + u']', static_cast<Single>(x2), y);
        if (!C.isEmpty()) {
            const int x3 = EditField4[r]->x() + EditField4[r]->width();
            subscript(g, QStringLiteral(" x [") + C + u']', static_cast<Single>(x3), y);
        }
    }
    if (!name(2).isEmpty()) {
        const auto size = static_cast<Integer>(g.textSize());
        g.setTextSize(static_cast<double>(size - 2));
        drawExampleName(g, name(2), static_cast<double>(nameleft(2)), height() - g.textHeight() / 2);
        g.setTextSize(static_cast<double>(size));
    }
}
