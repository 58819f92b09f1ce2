#include "app/app.h"
#include "model/calculators.h"
#include "plot/otherligand.h"
#include "plot/precipitation.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "app/shell.h"
#include "app/version.h"
#include "app/window1.h"
#include "model/palettes.h"
#include "platform/seams.h"
#include "plot/plot.h"
#include "windows/common/placement.h"

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Velmo"));
    setApplicationVersion(QStringLiteral("%1.%2.%3").arg(release::kMajor).arg(release::kMinor).arg(release::kPatch));
    // The program ends only by Quit, the main window's close or the
    // introduction's Quit, never because a dialog was the last to close.
    setQuitOnLastWindowClosed(false);
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        shell::reportFailure(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        shell::reportFailure(QStringLiteral("unknown failure"));
    }
    return false;
}

const App::VersionData& App::versionData()
{
    static const VersionData data{
        release::kMajor, release::kMinor, release::kPatch, 0, Stage::Final, QString::number(release::kYear),
        QString(),       QString()};
    return data;
}

void App::Opening()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    Opening(screens.isEmpty() ? 1424 : screens.first()->geometry().width());
}

void App::Opening(int displayWidth)
{
    shell::setStartValues();
    forms::Window1* main = Window1();
    shell::fitToDisplay(main, displayWidth);
    // Placed by the program, not left to the window manager (which puts it
    // where the introduction window is not, often at the bottom right): the
    // input windows take their place from it.
    placement::placeMainWindow(main);
    Module1::screen();
    main->hide();
    Module1::about();
}

namespace shell {

void fitToDisplay(QWidget* window, int displayWidth)
{
    if (displayWidth - 400 < window->width()) {
        window->resize(displayWidth - 400, window->height());
        // The height follows the width the window got, which the minimum
        // size may have raised.
        window->resize(window->width(), window->width() * 12 / 16);
    }
}

void setStartValues()
{
    using namespace Module1;

    // Texts, symbols and scales
    CR = QStringLiteral("\n");
    appname = QStringLiteral("Velmo.app");
    windowgaptop = 20;
    track = false;
    symbol_alpha = QString(QChar(0x03B1));
    symbol_delta = QString(QChar(0x03B4));
    symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);
    symbol_minus = QString(QChar(0x2212));
    symbol_degree = QString(QChar(0x00B0));
    pf = 1.0f;
    ipf = 4;

    // Plot state, series count, series 1
    Kw(1) = 1e-14;
    iKw = 1;
    itype = 0;
    ires = 1;
    ibuffercap = 0;
    no = 1;
    no2 = 1;
    io = 0;
    ab(1) = 1;
    dlc(1) = 1;
    ionicstrength(1) = 0.0f;
    iDavies(1) = 0;

    davies(1);

    ior(1) = 0;
    iel(1) = 0;
    imL = 0;
    ibord = 3;
    linethickness = 2;
    istamp = 1;
    ifont = 0;
    Module1::x0 = 0.0f;
    Module1::y0 = 0.0f;
    cursor_pos.clear();
    icursor = 0;
    ititrant = 0;
    ianalyte = 1;
    icyclic = 0;
    icxbutton = 0;
    ind = 0;
    ndicator(0) = ndicator(1) = ndicator(2) = 5.0f;
    ndicator(3) = ndicator(4) = 0.5f;
    KBSlog = 1; // the base-saturation calculator's own Log K switch
    masterion(1).clear();
    iscale = 0;
    IUPAC = 1;
    iprint = 0;
    ibeep = false;
    iflip = 0;
    icolor = 0;
    plottitle = true;
    plotnote = true;
    windowgapside = 4;

    windowAlphaisopen = false;
    windowBaseSaturationisopen = false;
    windowBufferKfisopen = false;
    windowColorisopen = false;
    windowCyclicisopen = false;
    windowDaviesisopen = false;
    WindowEDataisopen = false;
    windowEisopen = false;
    windowFractionisopen = false;
    windowIndicatorisopen = false;
    windowKaisopen = false;
    windowKfisopen = false;
    windowKisopen = false;
    windowKsisopen = false;
    windowPisopen = false;
    windowPreferencesisopen = false;
    windowRisopen = false;
    windowTitleisopen = false;

    loadPalette(0, true); // the start palette, forward order

    for (Integer s = 1; s <= 20; ++s) {
        Katext(9, s) = QStringLiteral("0");  // charge of the fully protonated acid
        Katext(10, s) = QStringLiteral("0"); // spectator ion charge
        Kftext(9, s) = QStringLiteral("1");  // fraction of free ligand fully deprotonated
        Kftext(10, s) = QStringLiteral("1"); // formation function with the other ligand
        Kftext(11, s) = QStringLiteral("14.000");
        Kflog(s) = 1;
        Kfblog(s) = 1; // the other-ligand window's own Log K switch
        pLog(s) = 1;
        Kalog(s) = 1;
        Kslog(s) = 1;
        Kspreclog(s) = 1;                     // the solubility window's own Log K switch
        cyclic(12, s) = QStringLiteral(".1"); // scan rate
        aN(s) = 1.0f;
        F0prime(s) = 1.0;
    }

    for (Integer k = 0; k <= 7; ++k)
        mytitle(k).clear();

    H(1) = 1e-14;
    speciesname(8, 1) = QStringLiteral("H+");
    speciesname(9, 1) = QStringLiteral("H2O");
    // The Pourbaix window refills its master ion and other species from these.
    EHtext(1, 8, 1) = QStringLiteral("H+");
    EHtext(1, 9, 1) = QStringLiteral("H2O");
    cyclic(2, 1) = QStringLiteral("1");
    cyclic(6, 1) = QStringLiteral("0.0314");
    cyclic(7, 1) = QStringLiteral("0.00001");
    cyclic(8, 1) = QStringLiteral("1");
    cyclic(9, 1) = QStringLiteral("0");
    cyclic(10, 1) = QStringLiteral("1");
    cyclic(11, 1) = QStringLiteral("0");
    cyclic(12, 1) = QStringLiteral("0.1");
}

// ----------------------------------------------------- small shell services

namespace {
std::function<void(int)> quitHandler;
bool reporting = false;
} // namespace

bool darkAppearance()
{
    const QPalette p = QGuiApplication::palette();
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

void quit(int code)
{
    if (quitHandler)
        quitHandler(code);
    else
        QCoreApplication::exit(code);
}

void setQuitHandler(std::function<void(int)> handler)
{
    quitHandler = std::move(handler);
}

void reportFailure(const QString& what)
{
    std::fprintf(stderr, "Velmo: %s\n", qPrintable(what));
    // One report at a time: a failure while its message box is up (the
    // box's own repaints) is not reported again.
    if (reporting)
        return;
    reporting = true;
    struct Done {
        ~Done() { reporting = false; }
    } done;
    // The failure's own text comes from elsewhere (a library, the system):
    // quoted at most a line long.
    platform::showMessage(QStringLiteral("The last command could not be completed.") + QStringLiteral("\n") +
                          platform::elideLongText(what));
}

} // namespace shell
