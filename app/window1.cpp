#include "app/window1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "app/cyclicrefresh.h"
#include "app/series.h"
#include "app/shell.h"
#include "keep/keep.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "platform/graphics.h"
#include "platform/paintergraphics.h"
#include "platform/seams.h"
#include "plot/output/output.h"
#include "plot/plot.h"
#include "windows/calculators/windowfraction.h"
#include "windows/common/placement.h"
#include "windows/help/bundle.h"
#include "windows/help/definitionpages.h"

using namespace Module1;
using shell::Dialog;

namespace {

QPointer<forms::Window1> theWindow;

// The layout's canvas size: the controls' places are given for it.
constexpr QSize kDesignSize(1024, 768);

// The Plot and Solve items: plot type (the even member for a solve pair,
// the odd one taken when dlc(1) is -1) and the input window they open.
struct TypeItem {
    const char* name;
    Integer type;
    bool solvePair;
    Dialog window;
};

// clang-format off
const TypeItem kTypeItems[] = {
    {"DistributionKa",            1,  false, Dialog::Ka},
    {"LogConcKa",                 2,  false, Dialog::Ka},
    {"TitrateAcid",               3,  false, Dialog::Ka},
    {"TitrateDistributionAcid",   4,  false, Dialog::Ka},
    {"SolveHydrogen",             6,  true,  Dialog::Ka},
    {"SolveAlpha",                8,  true,  Dialog::Ka},
    {"StackedTitrationpH",        9,  false, Dialog::Ka},
    {"TitrateLogCONCacid",        10, false, Dialog::Ka},
    {"DistributionKf",            11, false, Dialog::Kf},
    {"LogConcKf",                 12, false, Dialog::Kf},
    {"TitrateKf",                 13, false, Dialog::Kf},
    {"TitrateDistributionLigand", 14, false, Dialog::Kf},
    {"SolveLigand",               16, true,  Dialog::Kf},
    {"SolveDelta",                18, true,  Dialog::Kf},
    {"StackedTitrateKf",          19, false, Dialog::Kf},
    {"Distribution",              21, false, Dialog::K},
    {"LogConc",                   22, false, Dialog::K},
    {"TitrateKs",                 23, false, Dialog::Ks},
    {"StackedTitrateKs",          24, false, Dialog::Ks},
    {"SolveMaster",               26, true,  Dialog::K},
    {"SolveSpecies",              28, true,  Dialog::K},
    {"DistributionE",             31, false, Dialog::E},
    {"LogConcE",                  32, false, Dialog::E},
    {"TitrateE",                  33, false, Dialog::R},
    {"TitrateDistributionVolts",  34, false, Dialog::R},
    {"Frost",                     35, false, Dialog::E},
    {"CyclicVoltammetry",         36, false, Dialog::Cyclic},
    {"SolveRho",                  37, false, Dialog::E},
    {"Pourbaix",                  39, false, Dialog::P},
    {"StackedTitrateE",           40, false, Dialog::R},
};
// clang-format on

const TypeItem& typeItem(const char* name)
{
    for (const TypeItem& t : kTypeItems)
        if (qstrcmp(t.name, name) == 0)
            return t;
    throw std::runtime_error(std::string("no plot type for menu item ") + name);
}

void drawWelcome(Graphics& g)
{
    // One text with line ends, drawn line by line since a painter does not
    // break lines: the first baseline at y = 20 (lower where a large font
    // would reach above the canvas), each next one a text height and a
    // pixel lower (a small font's ink fills its line), the empty line
    // included.
    const QString lines[] = {
        QStringLiteral("Choose a plot type from the Plot menu,"),
        QStringLiteral("or a solve type from the Solve menu."),
        QString(),
        QStringLiteral("Use Run or Overlay to repeat the same type."),
    };
    double y = std::max(20.0, g.textAscent() + 1);
    for (const QString& line : lines) {
        if (!line.isEmpty())
            g.drawText(line, 10, y);
        y += g.textHeight() + 1;
    }
}

} // namespace

namespace forms {

// ---------------------------------------------------------------- canvas

MainCanvas::MainCanvas(Window1* owner) : QWidget(owner), owner_(owner)
{
    setObjectName(QStringLiteral("Canvas1"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MainCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    platform::PaintScope scope;
    PainterGraphics g(painter);
    try {
        owner_->Paint(g);
        lastFailure_.clear();
    } catch (const std::exception& e) {
        // Reported once, after the paint: every later expose would fail alike.
        const QString what = QString::fromLocal8Bit(e.what());
        if (what != lastFailure_) {
            lastFailure_ = what;
            shell::reportFailure(what);
        }
    }
}

void MainCanvas::resizeEvent(QResizeEvent*)
{
    shell::guarded([this] { owner_->Resizing(); });
}

void MainCanvas::wheelEvent(QWheelEvent* event)
{
    // One notch is one line of the scroll bar, downwards positive.
    const int angle = event->angleDelta().y();
    int notches = -angle / 120;
    if (notches == 0 && angle != 0)
        notches = angle > 0 ? -1 : 1;
    shell::guarded([this, notches] { owner_->Canvas1_MouseWheel(notches); });
    event->ignore(); // not marked as handled
}

void MainCanvas::mouseDoubleClickEvent(QMouseEvent*)
{
    shell::guarded([this] { owner_->Canvas1_DoublePressed(); });
}

// ----------------------------------------------------------- main window

Window1::Window1()
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Velmo"));
    // Printing a definition page draws it as the canvas does.
    plotoutput::setDefinitionPagePrinter([this](Graphics& g) { display40(g); });
    plotoutput::setMainWindow(this, [] { shell::refreshMain(); });
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kDesignSize);

    // White in the light and the dark appearance alike: the plot is drawn
    // near-black on white.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);

    Canvas1 = new MainCanvas(this);
    Canvas1->setPalette(white);
    Canvas1->setAutoFillBackground(true);
    setCentralWidget(Canvas1);
    Canvas1->resize(kDesignSize);

    ScrollBar1 = new QScrollBar(Qt::Vertical, Canvas1);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(1006, 0, 15, 768);
    ScrollBar1->setRange(0, 100);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(10);
    ScrollBar1->setTracking(true);
    ScrollBar1->setValue(0);
    ScrollBar1->hide();

    Slider1 = new QSlider(Qt::Horizontal, Canvas1);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(666, 468, 256, 23);
    Slider1->setRange(0, 50);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(1);
    Slider1->setTracking(true);
    Slider1->setTickPosition(QSlider::NoTicks);
    Slider1->setValue(0);
    Slider1->hide();

    Label1 = new QLabel(QStringLiteral("0 seconds, 0 volts"), Canvas1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(666, 482, 256, 20);
    Label1->setAlignment(Qt::AlignCenter);
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Label1->hide();
    anchoredTo_ = kDesignSize;

    connect(ScrollBar1, &QScrollBar::valueChanged, this, [] { shell::refreshMain(); });
    // A step of the slider redraws; it raises no window and takes no focus,
    // so the arrow keys keep stepping it (the parameter window, a tool
    // window, stays above the main window anyway).
    connect(Slider1, &QSlider::valueChanged, this, [] {
        shell::guarded([] {
            shell::refreshMain();
            if (windowCyclicisopen)
                shell::refreshDialog(Dialog::Cyclic);
        });
    });

    buildMenus();
    qApp->installEventFilter(this);

    // The controls on the canvas no window may cover: when they show, hide
    // or move, the windows are placed again where one covers them.
    for (QWidget* part :
         {static_cast<QWidget*>(ScrollBar1), static_cast<QWidget*>(Slider1), static_cast<QWidget*>(Label1)})
        part->installEventFilter(&partsWatch_);

    setCanvasSizeSource([this](Integer& width, Integer& height) {
        // A hidden window has not laid out its canvas since its last resize.
        if (!isVisible() && layout() != nullptr) {
            layout()->invalidate();
            layout()->activate();
        }
        width = Canvas1->width();
        height = Canvas1->height();
    });
    // The species solves' keep records copy the table as shown; reaching it
    // opens and fills it when it is closed.
    setSpeciesTableSource([] { return WindowFraction().shown(); });
}

void Window1::Paint(Graphics& g)
{
    Module1::trace(QStringLiteral("Window1.Paint"));
    g.setTextSize(static_cast<double>(textfontsize));
    g.setColor(QColor(255, 255, 255));
    g.fillRect(0, 0, static_cast<double>(canvaswidth), static_cast<double>(canvasheight));
    g.setColor(QColor(1, 1, 1));

    const Integer t = itype;
    if (t == 0 || t == 29 || t == 30)
        drawWelcome(g);
    else if (t <= 10)
        Module1::display(g);
    else if (t <= 19)
        Module1::display10(g);
    else if (t <= 28)
        Module1::display20(g);
    else if (t >= 31 && t <= 40)
        Module1::display30(g);
    else if (t >= 41 && t <= 59)
        display40(g);
    // 60 and above: the canvas stays white.

    if (windowMessageisopen)
        shell::refreshDialog(Dialog::Message);
    if (ibeep)
        if (const help::BundleSound* beep = beepMP3())
            beep->play();
}

void Window1::display40(Graphics& g)
{
    if (iprint == 1)
        ScrollBar1->setValue(0);
    const bool page = help::drawDefinitionPage(g, ScrollBar1->value());
    // The scroll bar follows the page after the paint: a paint only draws.
    if (iprint == 0 && ScrollBar1->isHidden() == page)
        QTimer::singleShot(0, ScrollBar1, [bar = ScrollBar1, page] { bar->setVisible(page); });
}

void Window1::hidescrollbar()
{
    ScrollBar1->hide();
}

void Window1::Canvas1_MouseWheel(int verticalDelta)
{
    if (itype >= 41)
        ScrollBar1->setValue(ScrollBar1->value() + verticalDelta);
}

void Window1::Canvas1_DoublePressed()
{
    iscale = 1 - iscale;
    shell::refreshMain();
}

void Window1::Resizing()
{
    // Qualified: QWidget has a screen() of its own.
    Module1::screen();
    anchorControls(Canvas1->size());
    voltammetry::refreshWindows(); // the time slider follows the plot box
    // Windows the larger window now runs under leave its bars and slider,
    // placed again together once the size has settled.
    if (isVisible())
        placement::mainWindowChanged();
}

bool Window1::PartsWatch::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (const QWidget* main = shell::mainWindow(); main != nullptr && main->isVisible())
            placement::mainWindowChanged();
        break;
    default:
        break;
    }
    return false;
}

void Window1::anchorControls(QSize canvasSize)
{
    // The scroll bar keeps its top, bottom and right distances; the slider
    // and its label their left, right and bottom distances.
    const int dw = canvasSize.width() - anchoredTo_.width();
    const int dh = canvasSize.height() - anchoredTo_.height();
    anchoredTo_ = canvasSize;
    if (dw == 0 && dh == 0)
        return;
    QRect r = ScrollBar1->geometry();
    ScrollBar1->setGeometry(r.x() + dw, r.y(), r.width(), std::max(0, r.height() + dh));
    for (QWidget* w : {static_cast<QWidget*>(Slider1), static_cast<QWidget*>(Label1)}) {
        r = w->geometry();
        w->setGeometry(r.x(), r.y() + dh, std::max(0, r.width() + dw), r.height());
    }
}

void Window1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Windows it now runs under leave its bars and slider, as after a size
    // change, once the drag has ended.
    if (isVisible())
        placement::mainWindowMoved();
}

void Window1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    shell::quit(0);
}

// ------------------------------------------------------------- commands

namespace {

// The family of plot types whose windows wrote the chosen or solved value
// in cursor_pos (a pH, a pL, a pX or a potential): the value means nothing
// to another family's window, which would show it as its own.
Integer readoutFamily = -1;

Integer familyOf(Integer type)
{
    return type == 10 ? 0 : type / 10;
}

} // namespace

void Window1::typeCommand(const char* name)
{
    const TypeItem& t = typeItem(name);
    QAction* it = item(QString::fromLatin1(name));
    const bool before = it->isChecked();
    Module1::clearmenucheck(it, before);
    Module1::closewindows();
    hidescrollbar();
    itype = 0;
    icursor = 0;
    if (it->isChecked()) {
        itype = t.type;
        no = 1;
        no2 = 1;
        if (t.solvePair && dlc(1) == -1)
            itype = t.type - 1;
        if (familyOf(itype) != readoutFamily)
            cursor_pos.clear();
        readoutFamily = familyOf(itype);
        shell::showDialog(t.window);
    }
    shell::refreshMain();
}

void Window1::definitionCommand(const char* name, Integer page)
{
    QAction* it = item(QString::fromLatin1(name));
    Module1::clearmenucheck(it, it->isChecked());
    if (windowMessageisopen)
        shell::closeDialog(Dialog::Message);
    Module1::closewindows();
    itype = 0;
    if (it->isChecked()) {
        itype = page;
        ScrollBar1->setValue(0);
    }
    shell::refreshMain();
}

void Window1::optionCommand(const char* name, Dialog dialog)
{
    QAction* it = item(QString::fromLatin1(name));
    it->setChecked(!it->isChecked());
    if (it->isChecked())
        shell::showDialog(dialog);
    else
        shell::closeDialog(dialog);
}

void Window1::_FileRun_Action()
{
    no = 1;
    no2 = 1;
    io = 0;
    iscale = 0;
    if (itype == 0) {
        platform::showMessage(QStringLiteral("First use Plot or Solve menu to select type."));
        return;
    }
    shell::bringUpInputWindow(false);
}

void Window1::_FileOverlay_Action()
{
    iscale = 0;
    if (no >= 20) {
        platform::showMessage(QStringLiteral("Sorry.") + CR +
                              QStringLiteral("This program has a maximum of 20 overlay series.") + CR +
                              QStringLiteral("Use Run to start a new series."));
        return;
    }
    const Integer edited = no2;
    no = no + 1;
    const Integer s = no;
    // The form still shows the edited series and the next Apply stores it
    // into s; until then s draws as that copy, never from stale numbers.
    shell::copySeries(edited, s);
    ior(s) = ior(s - 1);
    ab(s) = ab(s - 1);
    if (itype == 5 || itype == 6 || itype == 15 || itype == 16 || itype == 25 || itype == 26) {
        iDavies(s) = iDavies(edited);
        ionicstrength(s) = ionicstrength(edited);
    }
    no2 = s;
    io = 1;
    if (itype == 0) {
        platform::showMessage(QStringLiteral("First use Plot or Solve menu to select type."));
        return;
    }
    shell::bringUpInputWindow(true);
}

void Window1::_FileClose_Action()
{
    if (windowMessageisopen)
        shell::closeDialog(Dialog::Message);
    Module1::closewindows();
}

void Window1::_FileClearCanvas_Action()
{
    QAction* it = item(QStringLiteral("FileClearCanvas"));
    it->setChecked(!it->isChecked());
    if (it->isChecked()) {
        // One immediate paint of the blank canvas, then the plot type is back.
        const Integer kept = itype;
        struct Restore {
            Integer kept;
            ~Restore() { itype = kept; }
        } restore{kept};
        itype = 60;
        Slider1->hide();
        Label1->hide();
        Canvas1->repaint();
    } else {
        shell::refreshMain();
        // The time slider belongs to the concentration profiles of the
        // cyclic voltammogram alone.
        if (icyclic == 2 && itype == 36) {
            Slider1->show();
            Slider1->setFocus();
            Label1->show();
        }
    }
}

void Window1::_FileSavepng_Action()
{
    saveplotpng();
}
void Window1::_FileSavepdf_Action()
{
    saveplotpdf();
}
void Window1::_FilePrint_Action()
{
    printer();
}
void Window1::_FileQuit_Action()
{
    shell::quit(0);
}

void Window1::_LogConcKa_Action()
{
    typeCommand("LogConcKa");
}
void Window1::_DistributionKa_Action()
{
    typeCommand("DistributionKa");
}
void Window1::_TitrateAcid_Action()
{
    typeCommand("TitrateAcid");
}
void Window1::_TitrateDistributionAcid_Action()
{
    typeCommand("TitrateDistributionAcid");
}
void Window1::_TitrateLogCONCacid_Action()
{
    typeCommand("TitrateLogCONCacid");
}
void Window1::_StackedTitrationpH_Action()
{
    typeCommand("StackedTitrationpH");
}
void Window1::_LogConc_Action()
{
    typeCommand("LogConc");
}
void Window1::_Distribution_Action()
{
    typeCommand("Distribution");
}
void Window1::_TitrateKs_Action()
{
    typeCommand("TitrateKs");
}
void Window1::_StackedTitrateKs_Action()
{
    typeCommand("StackedTitrateKs");
}
void Window1::_LogConcKf_Action()
{
    typeCommand("LogConcKf");
}
void Window1::_DistributionKf_Action()
{
    typeCommand("DistributionKf");
}
void Window1::_TitrateKf_Action()
{
    typeCommand("TitrateKf");
}
void Window1::_TitrateDistributionLigand_Action()
{
    typeCommand("TitrateDistributionLigand");
}
void Window1::_StackedTitrateKf_Action()
{
    typeCommand("StackedTitrateKf");
}
void Window1::_LogConcE_Action()
{
    typeCommand("LogConcE");
}
void Window1::_DistributionE_Action()
{
    typeCommand("DistributionE");
}
void Window1::_TitrateE_Action()
{
    typeCommand("TitrateE");
}
void Window1::_TitrateDistributionVolts_Action()
{
    typeCommand("TitrateDistributionVolts");
}
void Window1::_StackedTitrateE_Action()
{
    typeCommand("StackedTitrateE");
}
void Window1::_CyclicVoltammetry_Action()
{
    typeCommand("CyclicVoltammetry");
}
void Window1::_Frost_Action()
{
    typeCommand("Frost");
}
void Window1::_Pourbaix_Action()
{
    typeCommand("Pourbaix");
}

void Window1::_SolveAlpha_Action()
{
    typeCommand("SolveAlpha");
}
void Window1::_SolveHydrogen_Action()
{
    typeCommand("SolveHydrogen");
}
void Window1::_SolveSpecies_Action()
{
    typeCommand("SolveSpecies");
}
void Window1::_SolveMaster_Action()
{
    typeCommand("SolveMaster");
}
void Window1::_SolveDelta_Action()
{
    typeCommand("SolveDelta");
}
void Window1::_SolveLigand_Action()
{
    typeCommand("SolveLigand");
}
void Window1::_SolveRho_Action()
{
    typeCommand("SolveRho");
}

void Window1::_OptionTitle_Action()
{
    optionCommand("OptionTitle", Dialog::Title);
}
void Window1::_OptionDavies_Action()
{
    optionCommand("OptionDavies", Dialog::Davies);
}
void Window1::_OptionBaseSaturation_Action()
{
    optionCommand("OptionBaseSaturation", Dialog::BaseSaturation);
}
void Window1::_OptionPreferences_Action()
{
    optionCommand("OptionPreferences", Dialog::Preferences);
}

void Window1::_OptionIndicatorRange_Action()
{
    QAction* it = item(QStringLiteral("OptionIndicatorRange"));
    it->setChecked(!it->isChecked());
    if (it->isChecked()) {
        ind = 1;
        shell::showDialog(Dialog::Indicator);
    } else {
        ind = 0;
        shell::closeDialog(Dialog::Indicator);
    }
    Module1::trace(QStringLiteral("Window1.OptionIndicatorRange ") + str(ind));
    shell::refreshMain();
}

void Window1::_Aboutthisprogram_Action()
{
    Module1::closewindows();
    Module1::about();
}

void Window1::_OptionCheckforupdates_Action()
{
    shell::showDialog(Dialog::Download);
}

void Window1::_DefinitionLogC_Action()
{
    definitionCommand("DefinitionLogC", 41);
}
void Window1::_DefinitionAlpha_Action()
{
    definitionCommand("DefinitionAlpha", 42);
}
void Window1::_DefinitionSolvepH_Action()
{
    definitionCommand("DefinitionSolvepH", 43);
}
void Window1::_DefinitionTitration_Action()
{
    definitionCommand("DefinitionTitration", 44);
}
void Window1::_DefinitionBuffer_Action()
{
    definitionCommand("DefinitionBuffer", 45);
}
void Window1::_DefinitionDelta_Action()
{
    definitionCommand("DefinitionDelta", 46);
}
void Window1::_DefinitionRedox_Action()
{
    definitionCommand("DefinitionRedox", 47);
}
void Window1::_DefinitionEHpH_Action()
{
    definitionCommand("DefinitionEHpH", 48);
}
void Window1::_DefinitionCyclic_Action()
{
    definitionCommand("DefinitionCyclic", 49);
}
void Window1::_DefinitionBaseSaturation_Action()
{
    definitionCommand("DefinitionBaseSaturation", 50);
}
void Window1::_DefinitionIonicStrength_Action()
{
    definitionCommand("DefinitionIonicStrength", 51);
}
void Window1::_DefinitionFrost_Action()
{
    definitionCommand("DefinitionFrost", 52);
}
void Window1::_DefinitionRozaDraw_Action()
{
    definitionCommand("DefinitionRozaDraw", 53);
}
void Window1::_DefinitionKfTable_Action()
{
    definitionCommand("DefinitionKfTable", 54);
}

} // namespace forms

forms::Window1* Window1()
{
    if (theWindow.isNull())
        theWindow = new forms::Window1();
    return theWindow.data();
}

forms::Window1* existingWindow1()
{
    return theWindow.data();
}

void destroyWindow1()
{
    setCanvasSizeSource({});
    setSpeciesTableSource({});
    delete theWindow.data();
}

// ------------------------------------------------------------------ shell

namespace shell {

QWidget* mainWindow()
{
    return QApplication::instance() != nullptr ? Window1() : nullptr;
}

QRect mainFrame()
{
    QWidget* w = mainWindow();
    return w != nullptr ? w->geometry() : QRect(0, 0, 1024, 768);
}

QSlider* timeSlider()
{
    return Window1()->Slider1;
}

QLabel* timeSliderLabel()
{
    return Window1()->Label1;
}

void refreshMain()
{
    if (forms::Window1* w = existingWindow1()) {
        voltammetry::refreshWindows(); // slider, captions and list of type 36
        w->Canvas1->update();
    }
}

} // namespace shell
