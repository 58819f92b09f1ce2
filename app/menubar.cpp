// The menu bar: every item with its name, caption, shortcut and handler in
// one table, the item accessors, the enabling rule and the check marks.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "app/menuenabling.h"
#include "app/shell.h"
#include "app/window1.h"

using namespace Module1;

namespace {

using Handler = void (forms::Window1::*)();

enum class Kind {
    Command,   // a handler of the main window
    Checkable, // a handler of the main window; the item carries a mark
    Separator,
    Edit, // the platform's text editing on the focused field
    Quit,
};

struct ItemRow {
    Kind kind;
    const char* name;
    const char* caption;
    const char* shortcut; // "Cmd+R": Cmd is Ctrl here; empty for none
    Handler handler;
    const char* editSlot; // Edit items: the focused field's slot
};

struct MenuRow {
    const char* name;
    const char* caption;
    const ItemRow* items;
    int count;
};

using W = forms::Window1;

// clang-format off
const ItemRow kFile[] = {
    {Kind::Command,   "FileRun",           "Run same type",        "Cmd+R", &W::_FileRun_Action, nullptr},
    {Kind::Command,   "FileOverlay",       "Overlay same type",    "Cmd+O", &W::_FileOverlay_Action, nullptr},
    {Kind::Command,   "FileClose",         "Close dialog windows", "Cmd+W", &W::_FileClose_Action, nullptr},
    {Kind::Checkable, "FileClearCanvas",   "Toggle canvas",        "Cmd+K", &W::_FileClearCanvas_Action, nullptr},
    {Kind::Separator, "UntitledSeparator", "-",                    "",      nullptr, nullptr},
    {Kind::Command,   "FileSavepng",       "Save plot as png",     "Cmd+S", &W::_FileSavepng_Action, nullptr},
    {Kind::Command,   "FileSavepdf",       "Save plot as pdf",     "Cmd+N", &W::_FileSavepdf_Action, nullptr},
    {Kind::Command,   "FilePrint",         "Print...",             "Cmd+P", &W::_FilePrint_Action, nullptr},
    {Kind::Quit,      "FileQuit",          "&Quit",                "Cmd+Q", &W::_FileQuit_Action, nullptr},
};

const ItemRow kEdit[] = {
    {Kind::Edit,      "EditCut",       "Cut",   "Cmd+X", nullptr, "cut"},
    {Kind::Edit,      "EditCopy",      "Copy",  "Cmd+C", nullptr, "copy"},
    {Kind::Edit,      "EditPaste",     "Paste", "Cmd+V", nullptr, "paste"},
    {Kind::Separator, "EditSeparator", "-",     "",      nullptr, nullptr},
    {Kind::Edit,      "EditUndo",      "Undo",  "Cmd+Z", nullptr, "undo"},
};

const ItemRow kPlot[] = {
    {Kind::Checkable, "LogConcKa",                 "Log[CONC] vs pH for acid Ka",         "Cmd+1", &W::_LogConcKa_Action, nullptr},
    {Kind::Checkable, "DistributionKa",            "Distribution vs pH for acid Ka",      "Cmd+2", &W::_DistributionKa_Action, nullptr},
    {Kind::Checkable, "TitrateAcid",               "pH titration",                        "Cmd+3", &W::_TitrateAcid_Action, nullptr},
    {Kind::Checkable, "TitrateDistributionAcid",   "Distribution during titration",       "",      &W::_TitrateDistributionAcid_Action, nullptr},
    {Kind::Checkable, "TitrateLogCONCacid",        "Log[CONC] during titration",          "",      &W::_TitrateLogCONCacid_Action, nullptr},
    {Kind::Checkable, "StackedTitrationpH",        "Stacked pH titration (M)",            "",      &W::_StackedTitrationpH_Action, nullptr},
    {Kind::Separator, "UntitledItem",              "-",                                   "",      nullptr, nullptr},
    {Kind::Checkable, "LogConc",                   "Log[CONC] vs pX (with Ks)",           "",      &W::_LogConc_Action, nullptr},
    {Kind::Checkable, "Distribution",              "Distribution vs pX (with Ks)",        "",      &W::_Distribution_Action, nullptr},
    {Kind::Checkable, "TitrateKs",                 "Precipitation titration",             "",      &W::_TitrateKs_Action, nullptr},
    {Kind::Checkable, "StackedTitrateKs",          "Stacked precipitation titration (M)", "",      &W::_StackedTitrateKs_Action, nullptr},
    {Kind::Separator, "UntitledItem",              "-",                                   "",      nullptr, nullptr},
    {Kind::Checkable, "LogConcKf",                 "Log[CONC] vs pL for metal Kf",        "Cmd+4", &W::_LogConcKf_Action, nullptr},
    {Kind::Checkable, "DistributionKf",            "Distribution vs pL for metal Kf",     "Cmd+5", &W::_DistributionKf_Action, nullptr},
    {Kind::Checkable, "TitrateKf",                 "pMetal titration",                    "Cmd+6", &W::_TitrateKf_Action, nullptr},
    {Kind::Checkable, "TitrateDistributionLigand", "Distribution during titration",       "",      &W::_TitrateDistributionLigand_Action, nullptr},
    {Kind::Checkable, "StackedTitrateKf",          "Stacked pMetal titration (M)",        "",      &W::_StackedTitrateKf_Action, nullptr},
    {Kind::Separator, "UntitledItem",              "-",                                   "",      nullptr, nullptr},
    {Kind::Checkable, "LogConcE",                  "Log[CONC] vs E for redox",            "",      &W::_LogConcE_Action, nullptr},
    {Kind::Checkable, "DistributionE",             "Distribution vs E for redox",         "",      &W::_DistributionE_Action, nullptr},
    {Kind::Checkable, "TitrateE",                  "Redox titration",                     "Cmd+7", &W::_TitrateE_Action, nullptr},
    {Kind::Checkable, "TitrateDistributionVolts",  "Distribution during titration",       "",      &W::_TitrateDistributionVolts_Action, nullptr},
    {Kind::Checkable, "StackedTitrateE",           "Stacked redox titration (pH)",        "",      &W::_StackedTitrateE_Action, nullptr},
    {Kind::Checkable, "CyclicVoltammetry",         "Cyclic voltammetry",                  "Cmd+8", &W::_CyclicVoltammetry_Action, nullptr},
    {Kind::Checkable, "Frost",                     "Frost oxidation state diagram",       "Cmd+9", &W::_Frost_Action, nullptr},
    {Kind::Checkable, "Pourbaix",                  "E vs pH (Pourbaix)",                  "",      &W::_Pourbaix_Action, nullptr},
};

const ItemRow kSolve[] = {
    {Kind::Checkable, "SolveAlpha",    "Alpha fractions",            "Cmd+A", &W::_SolveAlpha_Action, nullptr},
    {Kind::Checkable, "SolveHydrogen", "Hydrogen ion concentration", "Cmd+J", &W::_SolveHydrogen_Action, nullptr},
    {Kind::Separator, "UntitledItem",  "-",                          "",      nullptr, nullptr},
    {Kind::Checkable, "SolveSpecies",  "Species concentrations",     "Cmd+G", &W::_SolveSpecies_Action, nullptr},
    {Kind::Checkable, "SolveMaster",   "Master ion concentration",   "Cmd+M", &W::_SolveMaster_Action, nullptr},
    {Kind::Separator, "UntitledItem",  "-",                          "",      nullptr, nullptr},
    {Kind::Checkable, "SolveDelta",    "Delta fractions",            "Cmd+D", &W::_SolveDelta_Action, nullptr},
    {Kind::Checkable, "SolveLigand",   "Ligand concentration",       "Cmd+L", &W::_SolveLigand_Action, nullptr},
    {Kind::Separator, "UntitledItem",  "-",                          "",      nullptr, nullptr},
    {Kind::Checkable, "SolveRho",      "Redox fractions",            "Cmd+E", &W::_SolveRho_Action, nullptr},
};

const ItemRow kOptions[] = {
    {Kind::Checkable, "OptionTitle",           "Title",                     "Cmd+T", &W::_OptionTitle_Action, nullptr},
    {Kind::Checkable, "OptionIndicatorRange",  "Show indicator range",      "Cmd+I", &W::_OptionIndicatorRange_Action, nullptr},
    {Kind::Checkable, "OptionDavies",          "Davies f (ionic strength)", "Cmd+F", &W::_OptionDavies_Action, nullptr},
    {Kind::Checkable, "OptionBaseSaturation",  "Base saturation",           "Cmd+B", &W::_OptionBaseSaturation_Action, nullptr},
    {Kind::Checkable, "OptionPreferences",     "Settings Preferences",      "Cmd+Y", &W::_OptionPreferences_Action, nullptr},
    {Kind::Separator, "UntitledSeparator0",    "-",                         "",      nullptr, nullptr},
    {Kind::Command,   "Aboutthisprogram",      "About this program",        "",      &W::_Aboutthisprogram_Action, nullptr},
    {Kind::Command,   "OptionCheckforupdates", "Check for updates...",      "Cmd+U", &W::_OptionCheckforupdates_Action, nullptr},
};

const ItemRow kDefinitions[] = {
    {Kind::Checkable, "DefinitionLogC",           "Log concentration diagrams",     "", &W::_DefinitionLogC_Action, nullptr},
    {Kind::Checkable, "DefinitionAlpha",          "Acid alpha fractions",           "", &W::_DefinitionAlpha_Action, nullptr},
    {Kind::Checkable, "DefinitionSolvepH",        "Solving for pH using alpha",     "", &W::_DefinitionSolvepH_Action, nullptr},
    {Kind::Checkable, "DefinitionTitration",      "pH titrations using alpha",      "", &W::_DefinitionTitration_Action, nullptr},
    {Kind::Checkable, "DefinitionBuffer",         "Buffer capacity",                "", &W::_DefinitionBuffer_Action, nullptr},
    {Kind::Separator, "Definitions",              "-",                              "", nullptr, nullptr},
    {Kind::Checkable, "DefinitionDelta",          "Metal ligand delta fractions",   "", &W::_DefinitionDelta_Action, nullptr},
    {Kind::Checkable, "DefinitionKfTable",        "Kf Table",                       "", &W::_DefinitionKfTable_Action, nullptr},
    {Kind::Separator, "UntitledItem01",           "-",                              "", nullptr, nullptr},
    {Kind::Checkable, "DefinitionRedox",          "Redox fractions",                "", &W::_DefinitionRedox_Action, nullptr},
    {Kind::Checkable, "DefinitionCyclic",         "Cyclic voltammetry",             "", &W::_DefinitionCyclic_Action, nullptr},
    {Kind::Checkable, "DefinitionFrost",          "Frost oxidation state diagrams", "", &W::_DefinitionFrost_Action, nullptr},
    {Kind::Checkable, "DefinitionEHpH",           "E vs pH (Pourbaix)",             "", &W::_DefinitionEHpH_Action, nullptr},
    {Kind::Separator, "UntitledItem02",           "-",                              "", nullptr, nullptr},
    {Kind::Checkable, "DefinitionBaseSaturation", "Base saturation",                "", &W::_DefinitionBaseSaturation_Action, nullptr},
    {Kind::Checkable, "DefinitionIonicStrength",  "Ionic strength",                 "", &W::_DefinitionIonicStrength_Action, nullptr},
    {Kind::Separator, "UntitledItem03",           "-",                              "", nullptr, nullptr},
    {Kind::Checkable, "DefinitionRozaDraw",       "RozaDraw labelling",             "", &W::_DefinitionRozaDraw_Action, nullptr},
};

const MenuRow kMenus[] = {
    {"FileMenu",        "File",           kFile,        int(std::size(kFile))},
    {"EditMenu",        "Edit  ",         kEdit,        int(std::size(kEdit))},
    {"PlotMenu",        "Plot   ",        kPlot,        int(std::size(kPlot))},
    {"SolveMenu",       "Solve   ",       kSolve,       int(std::size(kSolve))},
    {"OptionsMenu",     "Options   ",     kOptions,     int(std::size(kOptions))},
    {"DefinitionsMenu", "Definitions   ", kDefinitions, int(std::size(kDefinitions))},
};

// The marks clearmenucheck removes, in its order.
const char* const kMarked[] = {
    "DistributionKa", "LogConcKa", "TitrateAcid", "TitrateDistributionAcid", "TitrateLogCONCacid", "StackedTitrationpH",
    "LogConc", "Distribution", "TitrateKs", "StackedTitrateKs",
    "DistributionKf", "LogConcKf", "TitrateKf", "TitrateDistributionLigand", "StackedTitrateKf",
    "DistributionE", "LogConcE", "TitrateE", "StackedTitrateE", "TitrateDistributionVolts", "CyclicVoltammetry", "Frost", "Pourbaix",
    "SolveAlpha", "SolveHydrogen", "SolveMaster", "SolveSpecies", "SolveDelta", "SolveLigand", "SolveRho",
    "OptionTitle", "OptionIndicatorRange", "OptionDavies", "OptionBaseSaturation",
    "FileClearCanvas",
    "DefinitionLogC", "DefinitionAlpha", "DefinitionSolvepH", "DefinitionTitration", "DefinitionBuffer", "DefinitionDelta",
    "DefinitionRedox", "DefinitionCyclic", "DefinitionFrost", "DefinitionEHpH", "DefinitionBaseSaturation",
    "DefinitionIonicStrength", "DefinitionRozaDraw", "DefinitionKfTable",
};
// clang-format on

// "Cmd+R" -> Ctrl+R: the command key is Control here.
QKeySequence keyOf(const char* shortcut)
{
    QString text = QString::fromLatin1(shortcut);
    if (text.isEmpty())
        return {};
    text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

QAction* findItem(const QMenuBar* bar, const QString& name)
{
    QAction* found = bar != nullptr ? bar->findChild<QAction*>(name) : nullptr;
    if (found == nullptr)
        throw std::runtime_error("menu item not found: " + name.toStdString());
    return found;
}

bool isTextField(const QObject* o)
{
    return qobject_cast<const QLineEdit*>(o) != nullptr || qobject_cast<const QTextEdit*>(o) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(o) != nullptr;
}

// A widget that takes typed text: a text field, or a spin box, whose own
// line edit the typing goes through.
bool takesTyping(const QObject* o)
{
    return isTextField(o) || qobject_cast<const QAbstractSpinBox*>(o) != nullptr;
}

// The menu item whose shortcut the key is, or null.
QAction* itemOfKey(const QMenuBar* bar, const QKeyEvent* key)
{
    const QKeySequence pressed(key->keyCombination());
    for (QAction* a : bar->findChildren<QAction*>())
        if (!a->isSeparator() && !a->shortcut().isEmpty() && a->shortcut() == pressed)
            return a;
    return nullptr;
}

// The widget taking typed text that a key is for: the one it is sent to,
// else the focused one; null while a modal dialog (a file dialog, a
// message) holds the keyboard, whose keys are Qt's affair alone.
QWidget* typingFocus(QObject* to)
{
    if (QApplication::activeModalWidget() != nullptr)
        return nullptr;
    if (takesTyping(to))
        return static_cast<QWidget*>(to);
    QWidget* w = QApplication::focusWidget();
    return takesTyping(w) ? w : nullptr;
}

// Menu items whose shortcut the main window's commands own (not Edit).
bool isCommand(const QAction* a)
{
    return a->property("velmoCommand").toBool();
}

} // namespace

namespace forms {

void Window1::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Menu"));
    for (const MenuRow& m : kMenus) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(m.name));
        connect(menu, &QMenu::aboutToShow, this, [this] { shell::guarded([this] { MenuBarSelected(); }); });
        for (int k = 0; k < m.count; ++k) {
            const ItemRow& row = m.items[k];
            const QString name = QString::fromLatin1(row.name);
            if (row.kind == Kind::Separator) {
                menu->addSeparator()->setObjectName(name);
                continue;
            }
            auto* a = new QAction(QString::fromUtf8(row.caption), menu);
            a->setObjectName(name);
            a->setShortcut(keyOf(row.shortcut));
            // Menu commands act whichever of the program's windows is in front.
            a->setShortcutContext(Qt::ApplicationShortcut);
            a->setCheckable(row.kind == Kind::Checkable);
            a->setVisible(name != QLatin1String("EditCut"));
            if (row.kind == Kind::Quit)
                a->setMenuRole(QAction::QuitRole);
            menu->addAction(a);
            if (row.kind == Kind::Edit) {
                const char* slot = row.editSlot;
                // Only a text field has these slots; with the focus on a
                // button or the menu bar the item does nothing.
                connect(a, &QAction::triggered, this, [slot] {
                    if (QWidget* field = QApplication::focusWidget(); isTextField(field))
                        QMetaObject::invokeMethod(field, slot);
                });
                continue;
            }
            a->setProperty("velmoCommand", true);
            const Handler handler = row.handler;
            connect(a, &QAction::triggered, this, [this, a, handler](bool checked) {
                // Qt flips a checkable item's mark before this runs; the
                // commands read the mark as it was and set it themselves.
                if (a->isCheckable())
                    a->setChecked(!checked);
                shell::guarded([this, handler] { (this->*handler)(); });
            });
        }
    }
}

QAction* Window1::item(const QString& name) const
{
    return findItem(menuBar(), name);
}

void Window1::MenuBarSelected()
{
    const shell::MenuEnabling e = shell::menuEnabling(itype, shell::anyWindowOpen());
    item(QStringLiteral("OptionIndicatorRange"))->setEnabled(e.indicatorRange);
    item(QStringLiteral("FileOverlay"))->setEnabled(e.overlay);
    item(QStringLiteral("FileRun"))->setEnabled(e.run);
    item(QStringLiteral("OptionTitle"))->setEnabled(e.title);
    item(QStringLiteral("FileSavepng"))->setEnabled(e.saveImage);
    item(QStringLiteral("FileSavepdf"))->setEnabled(e.saveImage);
    item(QStringLiteral("FilePrint"))->setEnabled(e.print);
    item(QStringLiteral("FileClose"))->setEnabled(e.close);
}

bool Window1::eventFilter(QObject* watched, QEvent* event)
{
    // A key that is a menu shortcut. With a field focused, the field has the
    // first say: it gets the key as a key press, and the menu command runs
    // only if the field does not use it. Which keys a field uses is the
    // platform's affair (Ctrl+E, Ctrl+U, Ctrl+D and Ctrl+K edit a line on
    // X11, not on other platforms), so the field itself is asked, never a
    // list of keys. With no field focused the shortcut acts as usual, after
    // the enabled states are brought up to date.
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (offeringKey_) {
        // Qt first tries a key press it is given as a shortcut: the key
        // offered to a field stays the field's, used or not.
        if (override) {
            event->accept();
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (override || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        QAction* item = itemOfKey(menuBar(), key);
        if (item == nullptr)
            return QMainWindow::eventFilter(watched, event);
        // The field the key is for: the one it is sent to, or the focus.
        QWidget* field = typingFocus(watched);
        if (override) {
            if (field != nullptr) {
                event->accept(); // no shortcut: the key comes as a key press
                return true;
            }
            if (!isCommand(item)) // an Edit item: nothing to bring up to date
                return QMainWindow::eventFilter(watched, event);
            shell::guarded([this] { MenuBarSelected(); });
            event->ignore();
            return true;
        }
        // A real key's press reaches the focused field first.
        if (field != nullptr && watched == field) {
            if (!offerToField(field, key))
                runShortcut(item);
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Window1::offerToField(QWidget* field, const QKeyEvent* key)
{
    const std::unique_ptr<QEvent> offered(key->clone());
    offered->setAccepted(true);
    struct Offering {
        bool& on;
        explicit Offering(bool& flag) : on(flag) { on = true; }
        ~Offering() { on = false; }
    } offering(offeringKey_);
    QApplication::sendEvent(field, offered.get());
    // A field ignores a key it has no use for; its window passes it on too.
    return offered->isAccepted();
}

void Window1::runShortcut(QAction* item)
{
    if (isCommand(item))
        shell::guarded([this] { MenuBarSelected(); });
    if (item->isEnabled() && item->isVisible())
        item->trigger();
}

} // namespace forms

namespace shell {

MenuEnabling menuEnabling(Integer t, bool anyOpen)
{
    auto in = [t](std::initializer_list<Integer> set) {
        for (Integer v : set)
            if (v == t)
                return true;
        return false;
    };
    MenuEnabling e{};
    e.indicatorRange = in({3, 4, 9, 10, 13, 14, 19, 23, 24, 33, 34, 40});
    e.overlay = in({1, 2, 3, 4, 6, 11, 12, 13, 14, 21, 22, 23, 26, 31, 32, 33, 34, 35, 36});
    // The Kf table page (54) has no window and no title slot either.
    e.run = !(t == 0 || t == 29 || t == 30 || (t >= 41 && t <= 54));
    e.title = e.run;
    e.saveImage = t >= 1 && t <= 40;
    e.print = t != 0;
    e.close = anyOpen;
    return e;
}

bool anyWindowOpen()
{
    for (Boolean flag : {windowAlphaisopen, windowBaseSaturationisopen, windowBufferKfisopen, windowColorisopen,
                         windowCyclicisopen, windowDaviesisopen, WindowEDataisopen, windowEisopen, windowFractionisopen,
                         windowIndicatorisopen, windowKaisopen, windowKfisopen, windowKisopen, windowKsisopen,
                         windowMessageisopen, windowPisopen, windowPreferencesisopen, windowRisopen, windowTitleisopen})
        if (flag)
            return true;
    return false;
}

QAction* menuItem(const QString& name)
{
    return findItem(Window1()->menuBar(), name);
}

} // namespace shell

namespace Module1 {

void clearmenucheck(QAction* item, bool before)
{
    if (item == nullptr)
        throw std::runtime_error("clearmenucheck: no menu item");
    iscale = 0;
    for (const char* name : kMarked)
        shell::menuItem(QString::fromLatin1(name))->setChecked(false);
    item->setChecked(!before);
    // The indicator band is drawn exactly while its item carries the mark.
    if (!shell::menuItem(QStringLiteral("OptionIndicatorRange"))->isChecked())
        ind = 0;
}

} // namespace Module1
