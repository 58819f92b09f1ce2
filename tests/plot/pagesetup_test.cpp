// Page set-up without a printer: the PDF page's paper size and orientation
// are chosen in the program's own dialog and kept for the run.
#include <QComboBox>
#include <QPageLayout>
#include <QPrinter>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "plot/output/output.h"
#include "plot/output/pdfpagesetup.h"

using namespace plotoutput;

TEST(PdfPageSetup, ChosenPaperAndOrientationAreKeptForTheRun)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Starting from A4 portrait gives the dialog known first values; the assertion holds that
    // nativePageSetup reports false for a PDF-format printer, so the program's own dialog is the
    // one used.
    EXPECT_FALSE(nativePageSetup(printer)) << "Qt's dialog cannot serve a PDF printer";

    PdfPageSetupDialog dialog(printer);
    EXPECT_EQ(dialog.paper->currentText(), QPageSize::name(QPageSize::A4));
    EXPECT_TRUE(dialog.portrait->isChecked());

    struct Case {
        QPageSize::PageSizeId paper;
        bool landscape;
    };
    // Letter landscape, A3 portrait, Legal landscape: each case differs from the one before in
    // paper and orientation, so a value left over from the previous pass would fail.
    for (const Case& c : {Case{QPageSize::Letter, true}, Case{QPageSize::A3, false}, Case{QPageSize::Legal, true}}) {
        SCOPED_TRACE(QPageSize::name(c.paper).toStdString());
        // The paper combo carries each page size id as int item data, so findData selects by id
        // rather than by shown name.
        dialog.paper->setCurrentIndex(dialog.paper->findData(static_cast<int>(c.paper)));
        (c.landscape ? dialog.landscape : dialog.portrait)->setChecked(true);
        dialog.applyTo(printer);
        // The next print command starts from the kept settings text.
        QPrinter next(QPrinter::HighResolution);
        next.setOutputFormat(QPrinter::PdfFormat);
        // A fresh printer filled only from the kept text proves the text alone carries paper and
        // orientation.
        applyPrinterSettings(next, printerSettingsText(printer));
        EXPECT_EQ(next.pageLayout().pageSize().id(), c.paper);
        EXPECT_EQ(next.pageLayout().orientation(), c.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Reopening the dialog on that printer checks it reads the layout back into its controls.
        PdfPageSetupDialog again(next);
        EXPECT_EQ(again.paper->currentData().toInt(), static_cast<int>(c.paper));
        EXPECT_EQ(again.landscape->isChecked(), c.landscape);
    }
}
