// The dialog windows as the shell sees them: one line per window, with the
// hooks made from its instance accessor.
#include "app/inputwindows.h"

#include <QAction>
#include <QWidget>

#include "app/shell.h"
#include "model/trace.h"
#include "windows/acid/windowka.h"
#include "windows/calculators/windowbasesaturation.h"
#include "windows/calculators/windowdavies.h"
#include "windows/calculators/windowfraction.h"
#include "windows/calculators/windowindicator.h"
#include "windows/calculators/windowks.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/cyclic/windowedata.h"
#include "windows/fractions/windowalpha.h"
#include "windows/fractions/windowbufferkf.h"
#include "windows/help/windowdownload.h"
#include "windows/help/windowmessage.h"
#include "windows/master/windowk.h"
#include "windows/metal/windowkf.h"
#include "windows/pourbaix/windowp.h"
#include "windows/redox/windowe.h"
#include "windows/redox/windowr.h"
#include "windows/settings/windowcolor.h"
#include "windows/settings/windowpreferences.h"
#include "windows/settings/windowtitle.h"

namespace shell {

namespace {

// The three operations the shell needs for each dialog, held as plain function pointers so that
// every table row can carry them. hooksOf fills all three from one accessor.
struct Hooks {
    void (*show)() = nullptr;
    void (*close)() = nullptr;
    void (*refresh)() = nullptr;
};

// Accessors return either a pointer or a reference to their window. These two overloads turn both
// into the QWidget that the show, close and update calls need.
template <class W> QWidget* widgetOf(W* w)
{
    return w;
}
template <class W> QWidget* widgetOf(W& w)
{
    return &w;
}

// A window with a refresh step of its own sets its state before repainting.
template <class W> void refreshOf(W& w)
{
    // Chosen at compile time: a window type with a refresh member has it called, and any other
    // type gets a plain update, which only schedules a repaint.
    if constexpr (requires { w.refresh(); })
        w.refresh();
    else
        widgetOf(w)->update();
}
template <class W> void refreshOf(W* w)
{
    refreshOf(*w);
}

// An accessor opens a closed window and returns it; show brings it forward.
template <auto accessor> void showWindow()
{
    // auto&& binds whatever the accessor returns, pointer or reference, and binding a reference
    // does not copy the window.
    auto&& window = accessor();
    QWidget* w = widgetOf(window);
    w->show();
    w->raise();
    w->activateWindow();
    // Refreshing last lets a window with its own refresh step set its state once it is shown,
    // which bringUpInputWindow relies on so the series navigator follows.
    refreshOf(window);
}
template <auto accessor> void closeWindow()
{
    // The open flag is not tested here. closeOpenDialogs tests it before calling, so only windows
    // marked open are closed through that path.
    widgetOf(accessor())->close();
}
template <auto accessor> void refreshWindow()
{
    refreshOf(accessor());
}
// Each accessor is a template argument, so every window gets its own three functions and the table
// rows can be built as constants.
template <auto accessor> constexpr Hooks hooksOf()
{
    return {&showWindow<accessor>, &closeWindow<accessor>, &refreshWindow<accessor>};
}

struct Entry {
    Dialog id;
    const char* name;
    // Only the download row has no flag, so closeOpenDialogs always passes over it.
    Module1::Boolean* isopen; // null: the window keeps no open flag
    // False only for the message and download windows, which closeOpenDialogs skips.
    bool closedByCloseWindows;
    const char* markItem; // Options item whose mark closewindows removes after the close
    Hooks hooks;
};

// clang-format off
// The first eighteen rows are in the order closewindows closes them.
const Entry kDialogs[] = {
    {Dialog::Ka,             "WindowKa",             &Module1::windowKaisopen,             true,  nullptr,                hooksOf<WindowKa>()},
    {Dialog::Kf,             "WindowKf",             &Module1::windowKfisopen,             true,  nullptr,                hooksOf<WindowKf>()},
    {Dialog::Alpha,          "WindowAlpha",          &Module1::windowAlphaisopen,          true,  nullptr,                hooksOf<WindowAlpha>()},
    {Dialog::BufferKf,       "WindowBufferKf",       &Module1::windowBufferKfisopen,       true,  nullptr,                hooksOf<WindowBufferKf>()},
    {Dialog::BaseSaturation, "WindowBaseSaturation", &Module1::windowBaseSaturationisopen, true,  "OptionBaseSaturation", hooksOf<WindowBaseSaturation>()},
    {Dialog::K,              "WindowK",              &Module1::windowKisopen,              true,  nullptr,                hooksOf<WindowK>()},
    {Dialog::Title,          "WindowTitle",          &Module1::windowTitleisopen,          true,  nullptr,                hooksOf<WindowTitle>()},
    {Dialog::Indicator,      "WindowIndicator",      &Module1::windowIndicatorisopen,      true,  "OptionIndicatorRange", hooksOf<WindowIndicator>()},
    {Dialog::Davies,         "WindowDavies",         &Module1::windowDaviesisopen,         true,  "OptionDavies",         hooksOf<WindowDavies>()},
    {Dialog::Fraction,       "WindowFraction",       &Module1::windowFractionisopen,       true,  nullptr,                hooksOf<WindowFraction>()},
    {Dialog::Ks,             "WindowKs",             &Module1::windowKsisopen,             true,  nullptr,                hooksOf<WindowKs>()},
    {Dialog::E,              "WindowE",              &Module1::windowEisopen,              true,  nullptr,                hooksOf<WindowE>()},
    {Dialog::R,              "WindowR",              &Module1::windowRisopen,              true,  nullptr,                hooksOf<WindowR>()},
    {Dialog::Cyclic,         "WindowCyclic",         &Module1::windowCyclicisopen,         true,  nullptr,                hooksOf<WindowCyclic>()},
    {Dialog::EData,          "WindowEData",          &Module1::WindowEDataisopen,          true,  nullptr,                hooksOf<WindowEData>()},
    {Dialog::P,              "WindowP",              &Module1::windowPisopen,              true,  nullptr,                hooksOf<WindowP>()},
    {Dialog::Preferences,    "WindowPreferences",    &Module1::windowPreferencesisopen,    true,  "OptionPreferences",    hooksOf<WindowPreferences>()},
    {Dialog::Color,          "WindowColor",          &Module1::windowColorisopen,          true,  nullptr,                hooksOf<WindowColor>()},
    // Closed by their own commands, never by closewindows.
    {Dialog::Message,        "WindowMessage",        &Module1::windowMessageisopen,        false, nullptr,                hooksOf<WindowMessage>()},
    {Dialog::Download,       "WindowDownload",       nullptr,                              false, nullptr,                hooksOf<WindowDownload>()},
};
// clang-format on

const Entry* entry(Dialog d)
{
    // A linear search over the twenty rows. Dialog::None and any id without a row give null, so
    // showDialog, closeDialog and refreshDialog then do nothing.
    for (const Entry& e : kDialogs)
        if (e.id == d)
            return &e;
    return nullptr;
}

} // namespace

void showDialog(Dialog d)
{
    if (const Entry* e = entry(d))
        e->hooks.show();
}

void closeDialog(Dialog d)
{
    if (const Entry* e = entry(d))
        e->hooks.close();
}

void refreshDialog(Dialog d)
{
    if (const Entry* e = entry(d))
        e->hooks.refresh();
}

// Plot types are grouped by input window: for example, 14 gives Kf and 39 gives P. Types with no
// input window, such as 20, 29, 30 or 41 and above, give None.
Dialog runWindowFor(Module1::Integer t)
{
    if ((t >= 1 && t <= 10))
        return Dialog::Ka;
    if (t >= 11 && t <= 19)
        return Dialog::Kf;
    if (t == 21 || t == 22 || (t >= 25 && t <= 28))
        return Dialog::K;
    if (t == 23 || t == 24)
        return Dialog::Ks;
    if (t == 31 || t == 32 || t == 35 || t == 37 || t == 38)
        return Dialog::E;
    if (t == 33 || t == 34 || t == 40)
        return Dialog::R;
    if (t == 36)
        return Dialog::Cyclic;
    if (t == 39)
        return Dialog::P;
    return Dialog::None;
}

// These four types still open a window on Run (9 gives Ka, 40 gives R) but none on Overlay.
Dialog overlayWindowFor(Module1::Integer t)
{
    // The stacked titrations draw their curves from series 1 alone.
    if (t == 9 || t == 19 || t == 24 || t == 40)
        return Dialog::None;
    return runWindowFor(t);
}

void bringUpInputWindow(bool overlay)
{
    // Reads the current plot type Module1::itype when called. A type that maps to None brings up
    // nothing.
    const Dialog d = overlay ? overlayWindowFor(Module1::itype) : runWindowFor(Module1::itype);
    if (d != Dialog::None)
        showDialog(d);
}

void closeOpenDialogs()
{
    // Walks the table in its order, so dialogs close in the order of its first eighteen rows.
    for (const Entry& e : kDialogs) {
        // Skips rows marked not to be closed here, the flagless download row, and every window
        // whose flag says it is closed.
        if (!e.closedByCloseWindows || e.isopen == nullptr || !*e.isopen)
            continue;
        closeDialog(e.id);
        // Only four rows carry a mark item. shell::menuItem throws when no menu item has that
        // name, which would end the walk and leave the remaining windows open.
        if (e.markItem != nullptr)
            menuItem(QString::fromLatin1(e.markItem))->setChecked(false);
    }
}

} // namespace shell

namespace Module1 {

void closewindows()
{
    trace(QStringLiteral("Module1.closewindows"));
    // Cleared before any window closes, and set back by restore's destructor when closewindows
    // returns or a close throws.
    doprocess = false;
    // Recomputation comes back on whatever happens in a window's closing.
    struct Restore {
        ~Restore() { doprocess = true; }
    } restore;
    shell::closeOpenDialogs();
}

} // namespace Module1
