// The about routine: version texts and the introduction window's three labels.
#include <QKeySequence>
#include <QLabel>
#include <QStringList>

#include "app/shell.h"
#include "app/version.h"
#include "model/module1.h"
#include "windows/help/windowintro.h"

namespace {

QString versionText()
{
    // Indexed by release::kMonth - 1, so kMonth must lie in 1 to 12; any other value reads outside
    // the array.
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // The release number with two decimals ("1.00"), then the date.
    const int hundredths = release::kMinor * 10 + release::kPatch;
    // With kMajor 1, kMinor 0 and kPatch 7, hundredths is 7 and is padded to "07", giving "1.07".
    // The width of 2 is only a minimum, so kMinor 12 with kPatch 3 gives 123 and three digits.
    return QStringLiteral("%1.%2 %3 %4, %5")
        .arg(release::kMajor)
        .arg(hundredths, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kMonths[release::kMonth - 1]))
        .arg(release::kDay)
        .arg(release::kYear);
}

// A menu shortcut as this platform writes it ("Ctrl+S").
QString shortcutText(const char* key)
{
    // The key is given in portable form and rendered in the platform's native text, the same form
    // the menu shows for its shortcut.
    return QKeySequence(QString::fromLatin1(key)).toString(QKeySequence::NativeText);
}

QString description()
{
    return QStringLiteral("Logarithmic concentration, distribution, and titration plots ") +
           QStringLiteral("for acid-base, solubility, metal-ligand and redox equilibria, ") +
           QStringLiteral("as well as cyclic voltammograms, Frost, and Pourbaix diagrams.");
}

QString hints()
{
    // Empty entries become empty lines after the join, which split the hints into paragraphs.
    const QString blank;
    const QStringList lines = {
        QStringLiteral("To begin choose a plot type from the Plot menu, "),
        QStringLiteral("or a solve type from the Solve menu, "),
        QStringLiteral("after which the Run command will repeat the same type."),
        blank,
        QStringLiteral("For multiple acid-base equilibria in the same solution, "),
        QStringLiteral("or to compare graphs by stacking, use Overlay instead of Run."),
        blank,
        QStringLiteral("Buttons usually cause immediate changes, but text entries require ") +
            QStringLiteral("pressing the enter/return key or clicking the apply button before they take effect. ") +
            QStringLiteral("The tab key is useful when entering data."),
        blank,
        QStringLiteral("Use menu File/Save plot as png or ") + shortcutText("Ctrl+S") +
            QStringLiteral(" to save the picture as png."),
        QStringLiteral("Use menu File/Save plot as pdf or ") + shortcutText("Ctrl+N") +
            QStringLiteral(" to save the picture as pdf."),
        QStringLiteral("The keep button saves a text record of your input parameters."),
        QStringLiteral("Double click on Log C diagrams to toggle the y-scale."),
        QStringLiteral("Double click on distribution diagrams to toggle the x-scale."),
        QStringLiteral("See menu Definitions for the theory and equations used."),
        blank,
        QStringLiteral("This program does not solve for ionic strength but if you check f"),
        QStringLiteral("and supply an ionic strength value then the equilibrium constants"),
        QStringLiteral("will be modified using the Davies activity corrections."),
    };
    // Module1::CR is set to a newline by shell::setStartValues, which App::Opening runs before
    // about.
    return lines.join(Module1::CR);
}

QString notice()
{
    QString versionLine = QStringLiteral("Version ") + Module1::version + QStringLiteral(" (64 bit) HiDPI") +
                          QStringLiteral(" universal");
    // shell::darkAppearance reports dark when the palette's window colour is less light than its
    // text colour.
    if (shell::darkAppearance())
        versionLine += QStringLiteral(" dark mode");
    versionLine += QStringLiteral(".");
    // Reads Module1::version, so about must set it before this runs, as it does before filling
    // Label3.
    return QStringLiteral("Copyright \u00A9 %1 the Velmo developers.").arg(release::kYear) + Module1::CR + versionLine;
}

} // namespace

namespace Module1 {

// Sets the version and web source globals, refreshes the main window, fills the introduction
// window's three labels, then brings that window forward. App::Opening calls it last, after hiding
// the main window.
void about()
{
    version = versionText();
    websource = QString::fromLatin1(release::kWebSource);
    shell::refreshMain();
    WindowIntro()->Label1->setText(description());
    WindowIntro()->Label2->setText(hints());
    WindowIntro()->Label3->setText(notice());
    forms::WindowIntro* intro = WindowIntro();
    // Show, raise and activate in this order, so the window is visible, on top and holds the
    // keyboard focus.
    intro->show();
    intro->raise();
    intro->activateWindow();
}

} // namespace Module1
