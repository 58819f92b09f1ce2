// The species table: for "Species concentrations" (27, 28) the
// concentration of every master-ion species, for "Redox fractions" (37, 38)
// the fraction of every species of the ladder, at a value chosen in the
// table itself. Every edit recomputes at once and reaches the partner input
// window and the plot's read-out.
#pragma once

#include <QPointer>
#include <array>

#include "keep/keep.h"
#include "model/module1.h"
#include "windows/common/satellitewindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class WindowFractionDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    WindowFractionDialog();

    // Recomputes the value fields for series no, redraws this window and
    // the main window.
    void process() override;
    // Fills the chosen value and the ionic strength or pH, no recompute.
    void retrieve(Integer series) override;
    // The chosen value and the value rows as the table shows them now.
    Module1::SpeciesTableText shown() const;

    QPushButton* PushButton1 = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* EditField1 = nullptr; // ionic strength (27, 28) or pH (37, 38)
    QLineEdit* EditField3 = nullptr; // chosen pX or E
    QLabel* StaticText3 = nullptr;
    std::array<QLineEdit*, 11> EditField2{};
    QLabel* LabelExample = nullptr;

    void EditField3_TextChanged();
    void EditField1_TextChanged();
    void PushButton1_Pressed();
    void BevelButtonKeep_Pressed();

  protected:
    void opening() override;
    void closing() override;
    void refreshState() override;
    void paintFace(Graphics& g) override;
};

WindowFractionDialog& WindowFraction();
