/*
 * Offers a small modal page setup for a printer that Qt's own dialog cannot serve: a paper list
 * and a portrait or landscape choice, both preset from the printer's layout. The constructor only
 * reads the printer. applyTo writes the choice back, for the caller to use once the dialog is
 * accepted. nativePageSetup tells the caller which of the two dialogs to open.
 */
#include "plot/output/pdfpagesetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

namespace plotoutput {

namespace {

// The papers offered, in this order. If the printer's size is not among them, the combo box stays
// at its first item, A4, and applyTo would set A4.
const QPageSize::PageSizeId kPapers[] = {QPageSize::A4,    QPageSize::Letter, QPageSize::Legal,
                                         QPageSize::A3,    QPageSize::A5,     QPageSize::B5,
                                         QPageSize::Tabloid, QPageSize::Executive};

} // namespace

PdfPageSetupDialog::PdfPageSetupDialog(const QPrinter& printer, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Page Setup"));
    note = new QLabel(QStringLiteral("No printer is installed: the plot is printed to a PDF file."), this);
    note->setWordWrap(true);
    paper = new QComboBox(this);
    const QPageSize::PageSizeId current = printer.pageLayout().pageSize().id();
    for (QPageSize::PageSizeId id : kPapers) {
        // The item data keeps the id as an int, which applyTo reads back and casts to a page size
        // id.
        paper->addItem(QPageSize::name(id), static_cast<int>(id));
        if (id == current)
            paper->setCurrentIndex(paper->count() - 1);
    }
    portrait = new QRadioButton(QStringLiteral("Portrait"), this);
    landscape = new QRadioButton(QStringLiteral("Landscape"), this);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);

    auto* orientation = new QHBoxLayout;
    orientation->addWidget(portrait);
    orientation->addWidget(landscape);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Paper size:"), paper);
    form->addRow(QStringLiteral("Orientation:"), orientation);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Made with this dialog as its parent, so the layout is installed on the dialog and the nested
    // form and button box go with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void PdfPageSetupDialog::applyTo(QPrinter& printer) const
{
    const auto id = static_cast<QPageSize::PageSizeId>(paper->currentData().toInt());
    printer.setPageSize(QPageSize(id));
    printer.setPageOrientation(landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool nativePageSetup(const QPrinter& printer)
{
    // Native output alone is not enough: with no installed printer, Qt's dialog does not run.
    return printer.outputFormat() == QPrinter::NativeFormat && !QPrinterInfo::availablePrinters().isEmpty();
}

} // namespace plotoutput
