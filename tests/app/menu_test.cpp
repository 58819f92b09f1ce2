// The menu bar as built: every item in order with its caption and shortcut,
// the enabling rule, and keys that a menu command owns.
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/menuenabling.h"
#include "shellfixture.h"

namespace {

// One expected menu item, in the order the menu shows it; a caption of "-" marks a separator,
// whose shortcut is left empty.
struct Expected {
    const char* name;
    const char* caption;
    const char* shortcut; // as the user presses it here; "" none
};

// One expected menu title with its items in on-screen order; the test matches items by position,
// so the vector order is the expected menu order.
struct ExpectedMenu {
    const char* name;
    const char* caption;
    std::vector<Expected> items;
};

// The menu bar as the user sees it, written out independently of the code.
const std::vector<ExpectedMenu>& expectedMenus()
{
    // A function-local static is built once on the first call, and every later call returns a
    // reference to the same table, so the repeated calls in the loops below cost nothing.
    static const std::vector<ExpectedMenu> menus = {
        {"FileMenu",
         "File",
         {{"FileRun", "Run same type", "Ctrl+R"},
          {"FileOverlay", "Overlay same type", "Ctrl+O"},
          {"FileClose", "Close dialog windows", "Ctrl+W"},
          {"FileClearCanvas", "Toggle canvas", "Ctrl+K"},
          {"UntitledSeparator", "-", ""},
          {"FileSavepng", "Save plot as png", "Ctrl+S"},
          {"FileSavepdf", "Save plot as pdf", "Ctrl+N"},
          {"FilePrint", "Print...", "Ctrl+P"},
          {"FileQuit", "&Quit", "Ctrl+Q"}}},
        {"EditMenu",
         "Edit  ",
         {{"EditCut", "Cut", "Ctrl+X"},
          {"EditCopy", "Copy", "Ctrl+C"},
          {"EditPaste", "Paste", "Ctrl+V"},
          {"EditSeparator", "-", ""},
          {"EditUndo", "Undo", "Ctrl+Z"}}},
        {"PlotMenu",
         "Plot   ",
         {{"LogConcKa", "Log[CONC] vs pH for acid Ka", "Ctrl+1"},
          {"DistributionKa", "Distribution vs pH for acid Ka", "Ctrl+2"},
          {"TitrateAcid", "pH titration", "Ctrl+3"},
          {"TitrateDistributionAcid", "Distribution during titration", ""},
          {"TitrateLogCONCacid", "Log[CONC] during titration", ""},
          {"StackedTitrationpH", "Stacked pH titration (M)", ""},
          {"UntitledItem", "-", ""},
          {"LogConc", "Log[CONC] vs pX (with Ks)", ""},
          {"Distribution", "Distribution vs pX (with Ks)", ""},
          {"TitrateKs", "Precipitation titration", ""},
          {"StackedTitrateKs", "Stacked precipitation titration (M)", ""},
          {"UntitledItem", "-", ""},
          {"LogConcKf", "Log[CONC] vs pL for metal Kf", "Ctrl+4"},
          {"DistributionKf", "Distribution vs pL for metal Kf", "Ctrl+5"},
          {"TitrateKf", "pMetal titration", "Ctrl+6"},
          {"TitrateDistributionLigand", "Distribution during titration", ""},
          {"StackedTitrateKf", "Stacked pMetal titration (M)", ""},
          {"UntitledItem", "-", ""},
          {"LogConcE", "Log[CONC] vs E for redox", ""},
          {"DistributionE", "Distribution vs E for redox", ""},
          {"TitrateE", "Redox titration", "Ctrl+7"},
          {"TitrateDistributionVolts", "Distribution during titration", ""},
          {"StackedTitrateE", "Stacked redox titration (pH)", ""},
          {"CyclicVoltammetry", "Cyclic voltammetry", "Ctrl+8"},
          {"Frost", "Frost oxidation state diagram", "Ctrl+9"},
          {"Pourbaix", "E vs pH (Pourbaix)", ""}}},
        {"SolveMenu",
         "Solve   ",
         {{"SolveAlpha", "Alpha fractions", "Ctrl+A"},
          {"SolveHydrogen", "Hydrogen ion concentration", "Ctrl+J"},
          {"UntitledItem", "-", ""},
          {"SolveSpecies", "Species concentrations", "Ctrl+G"},
          {"SolveMaster", "Master ion concentration", "Ctrl+M"},
          {"UntitledItem", "-", ""},
          {"SolveDelta", "Delta fractions", "Ctrl+D"},
          {"SolveLigand", "Ligand concentration", "Ctrl+L"},
          {"UntitledItem", "-", ""},
          {"SolveRho", "Redox fractions", "Ctrl+E"}}},
        {"OptionsMenu",
         "Options   ",
         {{"OptionTitle", "Title", "Ctrl+T"},
          {"OptionIndicatorRange", "Show indicator range", "Ctrl+I"},
          {"OptionDavies", "Davies f (ionic strength)", "Ctrl+F"},
          {"OptionBaseSaturation", "Base saturation", "Ctrl+B"},
          {"OptionPreferences", "Settings Preferences", "Ctrl+Y"},
          {"UntitledSeparator0", "-", ""},
          {"Aboutthisprogram", "About this program", ""},
          {"OptionCheckforupdates", "Check for updates...", "Ctrl+U"}}},
        {"DefinitionsMenu",
         "Definitions   ",
         {{"DefinitionLogC", "Log concentration diagrams", ""},
          {"DefinitionAlpha", "Acid alpha fractions", ""},
          {"DefinitionSolvepH", "Solving for pH using alpha", ""},
          {"DefinitionTitration", "pH titrations using alpha", ""},
          {"DefinitionBuffer", "Buffer capacity", ""},
          {"Definitions", "-", ""},
          {"DefinitionDelta", "Metal ligand delta fractions", ""},
          {"DefinitionKfTable", "Kf Table", ""},
          {"UntitledItem01", "-", ""},
          {"DefinitionRedox", "Redox fractions", ""},
          {"DefinitionCyclic", "Cyclic voltammetry", ""},
          {"DefinitionFrost", "Frost oxidation state diagrams", ""},
          {"DefinitionEHpH", "E vs pH (Pourbaix)", ""},
          {"UntitledItem02", "-", ""},
          {"DefinitionBaseSaturation", "Base saturation", ""},
          {"DefinitionIonicStrength", "Ionic strength", ""},
          {"UntitledItem03", "-", ""},
          {"DefinitionRozaDraw", "RozaDraw labelling", ""}}},
    };
    return menus;
}

// The items that can carry a mark: the 30 type items, the 14 definition
// items, Toggle canvas and five Options items.
bool markable(const QString& name)
{
    // Checkable items that lie outside the Plot, Solve and Definitions menus; every non-separator
    // item in those three menus is markable by the loop below.
    static const QStringList others = {"FileClearCanvas",      "OptionTitle",  "OptionIndicatorRange",
                                       "OptionBaseSaturation", "OptionDavies", "OptionPreferences"};
    // A listed name is markable without looking at the menus at all.
    if (others.contains(name))
        return true;
    // The three menus are looked up by object name on each call, so the answer follows the menu
    // bar as built rather than the expected table.
    QMenu* plot = Window1()->menuBar()->findChild<QMenu*>("PlotMenu");
    QMenu* solve = Window1()->menuBar()->findChild<QMenu*>("SolveMenu");
    QMenu* defs = Window1()->menuBar()->findChild<QMenu*>("DefinitionsMenu");
    // A name matches only a non-separator action, so repeated separator names such as
    // "UntitledItem" never make an item markable.
    for (QMenu* m : {plot, solve, defs})
        for (QAction* a : m->actions())
            if (a->objectName() == name && !a->isSeparator())
                return true;
    // Items in the File and Edit menus, and Options items not listed above, fall through to here
    // and are not checkable.
    return false;
}

} // namespace

TEST_F(ShellTest, MenuBarHoldsEveryItemInOrderWithCaptionAndShortcut)
{
    const QList<QAction*> titles = w->menuBar()->actions();
    // Stops the test if there are not six titles, because the loop indexes titles by position for
    // each of the six expected menus.
    ASSERT_EQ(titles.size(), 6);
    // Running totals checked after the loop: 76 items, 13 of them separators, and 34 shortcuts
    // across the six menus.
    int items = 0, separators = 0, shortcuts = 0;
    QStringList keys;
    for (std::size_t m = 0; m < expectedMenus().size(); ++m) {
        const ExpectedMenu& em = expectedMenus()[m];
        SCOPED_TRACE(em.name);
        // The n-th menu-bar action must be the n-th expected menu, so this checks order as well as
        // presence.
        QAction* title = titles[static_cast<int>(m)];
        EXPECT_EQ(title->objectName(), em.name);
        // Captions such as "Edit  " and "Plot   " are compared exactly, trailing spaces included.
        EXPECT_EQ(title->text(), em.caption); // trailing blanks kept
        EXPECT_TRUE(title->isEnabled());
        const QList<QAction*> actual = title->menu()->actions();
        // A size mismatch ends the test here, because the inner loop reads actual[k] for every
        // expected index.
        ASSERT_EQ(actual.size(), static_cast<qsizetype>(em.items.size()));
        for (std::size_t k = 0; k < em.items.size(); ++k) {
            const Expected& e = em.items[k];
            SCOPED_TRACE(e.name);
            QAction* a = actual[static_cast<int>(k)];
            ++items;
            EXPECT_EQ(a->objectName(), e.name);
            // Separators are checked only for name and separator state; the caption, shortcut,
            // lookup and check-state tests below are skipped for them.
            if (QString(e.caption) == "-") {
                EXPECT_TRUE(a->isSeparator());
                ++separators;
                continue;
            }
            EXPECT_EQ(a->text(), e.caption);
            // An empty string gives an empty QKeySequence, so an item listed with no shortcut must
            // have none at all.
            EXPECT_EQ(a->shortcut(), QKeySequence(QString(e.shortcut)));
            if (*e.shortcut != '\0') {
                ++shortcuts;
                // The key texts are collected so that the duplicate check after the loop can show
                // each of the 34 shortcuts is distinct.
                keys << a->shortcut().toString();
                // An application-wide context lets the shortcut fire while any window of the
                // application is active, such as a dialog, and not only the main window.
                EXPECT_EQ(a->shortcutContext(), Qt::ApplicationShortcut);
            }
            // Found by name through both accessors, as the same object.
            EXPECT_EQ(w->item(e.name), a);
            EXPECT_EQ(shell::menuItem(e.name), a);
            // "EditCut" is the only item expected hidden; every other non-separator item must be
            // visible.
            EXPECT_EQ(a->isVisible(), QString(e.name) != "EditCut");
            EXPECT_EQ(a->isCheckable(), markable(e.name));
            // No item, markable or not, starts checked.
            EXPECT_FALSE(a->isChecked());
        }
    }
    EXPECT_EQ(items, 76);
    EXPECT_EQ(separators, 13);
    EXPECT_EQ(shortcuts, 34);
    // If two items shared a key, removing duplicates would leave fewer than 34 entries and the
    // next check would fail.
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 34);
    // The Quit item carries Qt's quit role, which marks it to Qt as the application's quit
    // command.
    EXPECT_EQ(w->item("FileQuit")->menuRole(), QAction::QuitRole);
}

TEST_F(ShellTest, MissingMenuItemIsAMissingObject)
{
    // Both lookups throw std::runtime_error for an unknown name rather than returning null.
    EXPECT_THROW(w->item("FileOpen"), std::runtime_error);
    EXPECT_THROW(shell::menuItem("NoSuchItem"), std::runtime_error);
}

// Checks the pure enabling function for every plot type from 0 to 60; each type appears in exactly
// one row.
TEST(MenuEnabling, FollowsThePlotTypeTable)
{
    // indicator, overlay, run and title, save png and pdf, print
    struct Row {
        std::vector<int> types;
        bool indicator, overlay, run, save, print;
    };
    // Type 0 enables nothing. Types 41 to 54 allow only printing. Types 55 to 60 run but cannot
    // save an image, and types 29 and 30 save but do not run.
    const Row rows[] = {
        {{0}, false, false, false, false, false},
        {{1, 2}, false, true, true, true, true},
        {{3, 4}, true, true, true, true, true},
        {{5}, false, false, true, true, true},
        {{6}, false, true, true, true, true},
        {{7, 8}, false, false, true, true, true},
        {{9, 10}, true, false, true, true, true},
        {{11, 12}, false, true, true, true, true},
        {{13, 14}, true, true, true, true, true},
        {{15, 16, 17, 18}, false, false, true, true, true},
        {{19}, true, false, true, true, true},
        {{21, 22}, false, true, true, true, true},
        {{23}, true, true, true, true, true},
        {{24}, true, false, true, true, true},
        {{25}, false, false, true, true, true},
        {{26}, false, true, true, true, true},
        {{27, 28}, false, false, true, true, true},
        {{31, 32}, false, true, true, true, true},
        {{33, 34}, true, true, true, true, true},
        {{35, 36}, false, true, true, true, true},
        {{37, 38, 39}, false, false, true, true, true},
        {{40}, true, false, true, true, true},
        {{41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53}, false, false, false, false, true},
        // The Kf table page: disabled like the other pages (no window, no title slot).
        {{54}, false, false, false, false, true},
        {{20}, false, false, true, true, true},
        {{55, 56, 57, 58, 59}, false, false, true, false, true},
        {{29, 30}, false, false, false, true, true},
        {{60}, false, false, true, false, true},
    };
    // Each type is tried with the window flag both off and on. Only close follows that flag; every
    // other state depends on the type alone.
    for (const Row& r : rows)
        for (int t : r.types)
            for (bool open : {false, true}) {
                SCOPED_TRACE(t);
                const shell::MenuEnabling e = shell::menuEnabling(t, open);
                EXPECT_EQ(e.indicatorRange, r.indicator);
                EXPECT_EQ(e.overlay, r.overlay);
                EXPECT_EQ(e.run, r.run);
                // The title state has no column of its own: it must equal run in every row.
                EXPECT_EQ(e.title, r.run);
                EXPECT_EQ(e.saveImage, r.save);
                EXPECT_EQ(e.print, r.print);
                EXPECT_EQ(e.close, open);
            }
}

TEST_F(ShellTest, CloseIsEnabledByAnyOfTheNineteenWindowFlags)
{
    using namespace Module1;
    // The flags are held as pointers so each one can be set alone and then cleared before the next
    // is tried.
    Boolean* flags[] = {&windowAlphaisopen,       &windowBaseSaturationisopen,
                        &windowBufferKfisopen,    &windowColorisopen,
                        &windowCyclicisopen,      &windowDaviesisopen,
                        &WindowEDataisopen,       &windowEisopen,
                        &windowFractionisopen,    &windowIndicatorisopen,
                        &windowKaisopen,          &windowKfisopen,
                        &windowKisopen,           &windowKsisopen,
                        &windowMessageisopen,     &windowPisopen,
                        &windowPreferencesisopen, &windowRisopen,
                        &windowTitleisopen};
    // With every flag clear, Close starts disabled; the loop then shows that each flag alone is
    // enough to enable it.
    w->MenuBarSelected();
    EXPECT_FALSE(item("FileClose")->isEnabled());
    for (Boolean* flag : flags) {
        *flag = true;
        w->MenuBarSelected();
        EXPECT_TRUE(item("FileClose")->isEnabled());
        *flag = false;
    }
    // The introduction window has no flag: it does not count.
    Module1::about();
    // The introduction window is open at this point, yet Close stays disabled because it is
    // counted by no flag.
    w->MenuBarSelected();
    EXPECT_FALSE(item("FileClose")->isEnabled());
}

TEST_F(ShellTest, MenuBarSelectedSetsTheEightItemsBothWays)
{
    const char* eight[] = {"FileRun",     "FileOverlay", "FileClose",   "FileSavepng",
                           "FileSavepdf", "FilePrint",   "OptionTitle", "OptionIndicatorRange"};
    // Plot type 0 together with no open window turns off all eight items, Close included.
    Module1::itype = 0;
    w->MenuBarSelected();
    for (const char* name : eight)
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    // Every other item stays enabled.
    for (QAction* a : w->menuBar()->findChildren<QAction*>()) {
        // Separators, hidden items (Edit Cut) and the eight controlled items are skipped; every
        // remaining item must stay enabled.
        if (a->isSeparator() || !a->isVisible() || std::find_if(std::begin(eight), std::end(eight), [a](const char* n) {
                                                       return a->objectName() == n;
                                                   }) != std::end(eight))
            continue;
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    // Type 3 enables every table state, and the open acid-constants window enables Close, so all
    // eight items come on.
    Module1::itype = 3;
    Module1::windowKaisopen = true;
    w->MenuBarSelected();
    for (const char* name : eight)
        EXPECT_TRUE(item(name)->isEnabled()) << name;

    // A disabled command cannot be chosen: Run at plot type 0 does nothing.
    Module1::itype = 0;
    Module1::windowKaisopen = false;
    // `no` is given a known value so that any change to it would show that Run was carried out.
    Module1::no = 4;
    w->MenuBarSelected();
    // Choosing a disabled command must neither run it nor raise a message dialog.
    choose("FileRun");
    EXPECT_EQ(Module1::no, 4);
    EXPECT_TRUE(fake.dialogs.messages.isEmpty());
}

TEST_F(ShellTest, OpeningAMenuRunsTheEnablingFirst)
{
    Module1::itype = 3;
    // The item is disabled by hand, so that only the enabling pass can turn it back on.
    item("FileRun")->setEnabled(false);
    QMenu* file = w->menuBar()->findChild<QMenu*>("FileMenu");
    // Emitting aboutToShow stands in for the user opening the File menu; the enabling pass must
    // run before the menu is shown.
    emit file->aboutToShow();
    EXPECT_TRUE(item("FileRun")->isEnabled());
}

TEST_F(ShellTest, AFocusedFieldHearsMenuKeysFirstAndEnablingIsRefreshed)
{
    // A dialog with one focused line edit, standing in for any data-entry window.
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    field->setText("0.1");
    (new QVBoxLayout(&dialog))->addWidget(field);
    dialog.show();
    field->setFocus();

    auto override = [](QObject* to, int key) {
        // A ShortcutOverride event is what Qt sends first for Ctrl plus a key; if the receiver
        // accepts it, the key reaches the widget as a normal key press instead of firing the
        // shortcut.
        QKeyEvent e(QEvent::ShortcutOverride, key, Qt::ControlModifier);
        QCoreApplication::sendEvent(to, &e);
        return e.isAccepted(); // accepted: the key comes to the field as a key press
    };
    // A focused field has the first say on every menu key: editing keys and
    // others alike reach it as key presses (it passes on what it does not
    // use, and that runs the menu command: the keys tests press them).
    for (int key : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_K, Qt::Key_R, Qt::Key_L})
        EXPECT_TRUE(override(field, key)) << key;
    // A key that is no menu key is the field's own affair.
    EXPECT_FALSE(override(field, Qt::Key_H));
    // With no field focused a menu key is a shortcut.
    field->clearFocus();
    // Without a focused field the dialog does not accept the override, so the menu shortcut fires.
    for (int key : {Qt::Key_A, Qt::Key_K, Qt::Key_R, Qt::Key_J, Qt::Key_I})
        EXPECT_FALSE(override(&dialog, key)) << key;

    // The states follow changes made while the menus were closed.
    Module1::itype = 3;
    // FileRun is disabled by hand while itype 3 calls for it to be enabled; merely sending the
    // override for Ctrl+R must run the enabling pass again.
    item("FileRun")->setEnabled(false);
    override(&dialog, Qt::Key_R);
    EXPECT_TRUE(item("FileRun")->isEnabled());
}

TEST_F(ShellTest, EditCommandsActOnTheFocusedField)
{
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(field);
    dialog.show();
    // Activating the window and processing events lets keyboard focus actually arrive at the field
    // before the test relies on it.
    dialog.activateWindow();
    field->setFocus();
    QApplication::processEvents();
    // Some platforms give no keyboard focus, and the edit commands would have no target, so the
    // test is skipped there rather than failing.
    if (QApplication::focusWidget() != field)
        GTEST_SKIP() << "no keyboard focus on this platform";
    field->setText("1e-5");
    field->selectAll();
    // Copy takes the selected text, clear() empties the field, and Paste must restore "1e-5" from
    // the clipboard.
    choose("EditCopy");
    field->clear();
    choose("EditPaste");
    EXPECT_EQ(field->text(), "1e-5");
    // Undo reverses only the paste, leaving the empty text that clear() left.
    choose("EditUndo");
    EXPECT_EQ(field->text(), "");
}

TEST_F(ShellTest, EditCommandsDoNothingWithoutAFocusedTextField)
{
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    auto* button = new QPushButton("Apply", &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(field);
    layout->addWidget(button);
    dialog.show();
    dialog.activateWindow();
    // Focus is on a push button, so no text field is focused when the edit commands run.
    button->setFocus();
    QApplication::processEvents();
    field->setText("0.1");
    // Any Qt warning during the commands becomes a test failure, which catches an edit command
    // being sent to a widget that lacks the method.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        ADD_FAILURE() << m.toStdString(); // "No such method QPushButton::paste()"
    });
    for (const char* name : {"EditCopy", "EditPaste", "EditUndo"})
        choose(name);
    // The previous message handler is restored so that later tests log normally.
    qInstallMessageHandler(previous);
    // The field the commands never reached keeps its text.
    EXPECT_EQ(field->text(), "0.1");
}
