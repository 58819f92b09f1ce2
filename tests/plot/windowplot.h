// The way a user gets a plot: a menu command, example buttons of the input
// window (optionally as overlay series), then the main canvas painted and
// measured in the platform font.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLayout>

#include "app/shell.h"
#include "plot/plot.h"
#include "tests/plot/measured.h"
#include "tests/support/windowtest.h"

namespace plottest {

// The shown button of an open input window with this caption.
inline QAbstractButton* shownButton(const QString& caption)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* w = qobject_cast<SatelliteWindow*>(top);
        if (w == nullptr || !w->isVisible())
            continue;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->text() == caption && b->isVisibleTo(w))
                return b;
    }
    return nullptr;
}

class WindowPlotTest : public WindowTest {
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The plot tests of this executable measure their own canvas: the
        // main window's canvas is measured again, as the program does.
        Module1::setCanvasSizeSource([this](Module1::Integer& width, Module1::Integer& height) {
            if (main->layout() != nullptr) {
                main->layout()->invalidate();
                main->layout()->activate();
            }
            width = main->Canvas1->width();
            height = main->Canvas1->height();
        });
    }
    void TearDown() override
    {
        Module1::setCanvasSizeSource({});
        WindowTest::TearDown();
    }
    void command(const char* name)
    {
        shell::menuItem(QString::fromLatin1(name))->trigger();
        QCoreApplication::processEvents();
    }
    // Example n of the open input window; as a further series with overlay.
    void example(int n, bool overlay = false)
    {
        if (overlay)
            command("FileOverlay");
        QAbstractButton* b = shownButton(QStringLiteral("example %1").arg(n));
        ASSERT_NE(b, nullptr) << "example " << n;
        b->click();
        QCoreApplication::processEvents();
    }
    // The main canvas painted as the screen paints it.
    std::unique_ptr<MeasuredGraphics> paint()
    {
        Module1::screen();
        auto g = std::make_unique<MeasuredGraphics>(Module1::canvaswidth, Module1::canvasheight);
        g->setTextSize(static_cast<double>(Module1::textfontsize));
        main->Paint(*g);
        return g;
    }
};

} // namespace plottest
