// The solubility constant window: the input window of the precipitation
// titrations (plot types 23 and 24). Per overlay series it takes the
// solubility product of a 1:1 precipitate (K or log K), the analyte and
// titrant concentrations and the initial volume, stores them into the
// model and redraws the main window.
#pragma once

#include <QPointer>

#include "model/module1.h"
#include "windows/common/satellitewindow.h"
#include "windows/common/seriesnavigator.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowKsDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    WindowKsDialog();

    void process() override;
    void store(Integer series) override;
    void retrieve(Integer series) override;
    void overlay() override;

    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QLineEdit* EditField1 = nullptr;  // analyte, mol/L
    QLineEdit* EditField8 = nullptr;  // titrant, mol/L
    QLineEdit* EditField12 = nullptr; // initial volume, mL
    QLineEdit* EditField2 = nullptr;  // K or log K
    QLabel* StaticText1 = nullptr;
    QCheckBox* CheckboxLogK = nullptr;
    QLabel* StaticText9 = nullptr;
    QCheckBox* CheckboxmL = nullptr;
    QLabel* StaticText15 = nullptr;
    QCheckBox* CheckboxAnalyte = nullptr;
    QCheckBox* CheckboxTitrant = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* LabelOverlay = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLabel* LabelEnter = nullptr;
    QPushButton* BevelButtonHelp = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* StaticText2 = nullptr;

    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    void PushButton4_Pressed();
    void CheckboxLogK_ValueChanged();
    void CheckboxmL_ValueChanged();
    void CheckboxAnalyte_ValueChanged();
    void CheckboxTitrant_ValueChanged();
    void BevelButtonClear_Pressed();
    void BevelButtonExample_Pressed();
    void BevelButtonHelp_Pressed();
    void BevelButtonKeep_Pressed();

  protected:
    void opening() override;
    void closing() override;
    void refreshState() override;
    void paintFace(Graphics& g) override;

  private:
    SeriesNavigator navigator_;
};

WindowKsDialog& WindowKs();
