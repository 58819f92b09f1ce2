// Output of the current plot: printer, PNG picture, PDF document.
#pragma once

#include <QString>
#include <functional>

class Graphics;
class QPrinter;
class QWidget;

namespace Module1 {

void printer();
void saveplotpng();
void saveplotpdf();

} // namespace Module1

namespace plotoutput {

// The page-setup and print dialogs of printing: Qt's in the application,
// a double in tests. Each returns true when the user confirms.
class PrintDialogs {
  public:
    virtual ~PrintDialogs() = default;
    virtual bool pageSetup(QPrinter& printer) = 0;
    virtual bool print(QPrinter& printer) = 0;
};
// Installs the dialogs printing uses (null: Qt's own).
void install(PrintDialogs* dialogs);

// What output needs of the main window, which registers it at start: the
// parent of the print dialogs and the repaint that follows every command
// (the screen geometry is back then).
void setMainWindow(QWidget* window, std::function<void()> repaint);

// The drawing of the definition pages (plot types above 40) on a printed
// page, which the main window owns: it registers it at start.
void setDefinitionPagePrinter(std::function<void(Graphics&)> draw);

// Prints the current plot on a printer set up by the dialogs, with the
// given time stamp text; the screen geometry is back afterwards. A printer
// given a file name (printing to a PDF file) saves the page as the PDF
// export does: the earlier file stays until the new one is whole, and a
// failure is reported with its cause.
void printOn(QPrinter& printer, const QString& stamp);

// The printer's page setup as an opaque text, and back (Module1::psettings
// keeps it for the run).
QString printerSettingsText(const QPrinter& printer);
void applyPrinterSettings(QPrinter& printer, const QString& text);

} // namespace plotoutput
