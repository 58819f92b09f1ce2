// The indicator window: its form, handlers and labels by plot type.
#include "windows/calculators/windowindicator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "app/shell.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "windows/common/partners.h"
#include "windows/common/placement.h"
#include "windows/common/wiring.h"

using namespace Module1;
using partners::Partner;

namespace {

using namespace look;

// The one dialog object; the QPointer clears itself when the dialog is deleted.
QPointer<WindowIndicatorDialog> instance;

constexpr int kWidth = 250;
// kHeight is also handed to placeBelow as the height to leave for this window.
constexpr int kHeight = 80;

std::vector<ControlRow> formTable(WindowIndicatorDialog& w)
{
    return {
        label("StaticText3", {187, 6, 36, 36}, "Live Edit").styled(MultiLine).size(11),
        label("StaticText1", {8, 13, 94, 20}, "Indicator pKa").styled(RightAligned).as(w.StaticText1),
        field("EditField1", {107, 13, 70, 22}).tabAt(0).as(w.EditField1),
        label("StaticText2", {21, 45, 134, 20}, "range = ±1 p-unit").as(w.StaticText2),
        button("PushButton1", {168, 44, 60, 20}, "Close").styled(Default).as(w.PushButton1),
        label("LabelEnter", {156, 66, 94, 15}, "(keyboard = enter)").size(10).as(w.LabelEnter),
    };
}

// The input window the indicator window stands under, by plot type.
std::optional<Partner> partnerOf(Integer t)
{
    // Plot types outside these groups have no partner, and opening then leaves the window where it
    // is.
    switch (t) {
    case 3:
    case 4:
    case 9:
    case 10:
        return Partner::Ka;
    case 13:
    case 14:
    case 19:
        return Partner::Kf;
    case 23:
    case 24:
        return Partner::Ks;
    case 33:
    case 34:
    case 40:
        return Partner::R;
    default:
        return std::nullopt;
    }
}

// The slot of Module1::ndicator of plot type t (10 shares 13's slot).
Integer slotOf(Integer t)
{
    // Integer division groups the types: 3, 4 and 9 give slot 0; 10, 13, 14 and 19 give 1; 23 and
    // 24 give 2; 33 and 34 give 3; 40 gives 4. The clamp keeps larger types within ndicator's
    // bound.
    return std::clamp<Integer>(t / 10, 0, ndicator.bound(0));
}

} // namespace

WindowIndicatorDialog::WindowIndicatorDialog() : SatelliteWindow(QStringLiteral("Indicator"), kWidth, kHeight)
{
    build(formTable(*this));
    control<QLabel>(QStringLiteral("StaticText3"))->setEnabled(false);
    // Enter presses Close, which LabelEnter tells the user.
    setDefaultButton(PushButton1);
    setEnterHint(LabelEnter);
    const Wiring<WindowIndicatorDialog> on(this);
    on.edited(EditField1, &WindowIndicatorDialog::EditField1_TextChanged);
    on.pressed(PushButton1, &WindowIndicatorDialog::PushButton1_Pressed);
}

void WindowIndicatorDialog::opening()
{
    trace(QStringLiteral("WindowIndicator.Opening"));
    windowIndicatorisopen = true;
    // The partner is reached even when closed: it opens again first.
    if (const auto partner = partnerOf(itype)) {
        // When reach returns null the window is not moved.
        if (SatelliteWindow* p = partners::reach(*partner)) {
            placeBelow(
                p,
                [](const QRect&) {
                    const QRect main = shell::mainFrame();
                    return std::min(main.x() + main.width(), placement::firstDisplay().width() - kWidth);
                },
                kHeight);
        }
    }
    // Shows the value kept for the current plot family's slot.
    EditField1->setText(str(ndicator(slotOf(itype))));
}

void WindowIndicatorDialog::closing()
{
    windowIndicatorisopen = false;
    // ind 1 becomes 2 on closing; 0 and 2 are left as they are.
    if (ind == 1)
        ind = 2;
}

void WindowIndicatorDialog::process()
{
    trace(QStringLiteral("WindowIndicator.process"));
    shell::refreshMain();
}

void WindowIndicatorDialog::EditField1_TextChanged()
{
    const QString text = EditField1->text();
    // Empty text sets ind to 0 and leaves the stored value untouched, so it comes back when the
    // window reopens.
    if (text.isEmpty()) {
        ind = 0;
    } else {
        ind = 1;
        ndicator(slotOf(itype)) = valSingle(text);
    }
    process();
}

void WindowIndicatorDialog::PushButton1_Pressed()
{
    close();
}

void WindowIndicatorDialog::refreshState()
{
    QString kind;
    // The groups match partnerOf; for any other type both labels keep their current text.
    if (itype == 3 || itype == 4 || itype == 9 || itype == 10)
        kind = QStringLiteral("pH");
    else if (itype == 13 || itype == 14 || itype == 19)
        kind = QStringLiteral("pM");
    else if (itype == 23 || itype == 24)
        kind = QStringLiteral("pX");
    else if (itype == 33 || itype == 34 || itype == 40)
        kind = QStringLiteral("E");
    if (kind.isEmpty())
        return;
    setControlText(QStringLiteral("StaticText1"), QStringLiteral("Indicator ") + kind);
    // Potential plots give a band in volts, all others in p-units.
    setControlText(QStringLiteral("StaticText2"), kind == QLatin1String("E") ? QStringLiteral("range = ±0.06 volts")
                                                                             : QStringLiteral("range = ±1 p-units"));
}

WindowIndicatorDialog& WindowIndicator()
{
    return windowInstance(instance);
}
