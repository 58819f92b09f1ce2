// Page set-up where there is no printer: Qt's page-setup dialog only works
// with a native printer, so without one printing goes to a PDF file and this
// small dialog chooses its paper size and orientation instead.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPrinter;
class QRadioButton;

namespace plotoutput {

class PdfPageSetupDialog final : public QDialog {
    Q_OBJECT
  public:
    // Shows the printer's current paper size and orientation.
    explicit PdfPageSetupDialog(const QPrinter& printer, QWidget* parent = nullptr);
    // Gives the printer the chosen paper size and orientation.
    void applyTo(QPrinter& printer) const;

    QLabel* note;
    QComboBox* paper;
    QRadioButton* portrait;
    QRadioButton* landscape;
};

// True when Qt's own page-setup dialog can serve the printer (a native
// printer is installed and chosen).
bool nativePageSetup(const QPrinter& printer);

} // namespace plotoutput
