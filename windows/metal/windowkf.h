// The metal-ligand formation constants window: the input window of the
// metal-ligand plot types 11-19. It stores the form into the edited overlay
// series, solves for the free ligand, reads out a chosen pL, works with the
// ligand's acid window and the other-ligand window, and writes the keep
// record.
#pragma once

#include <QPointer>
#include <array>

#include "model/module1.h"
#include "windows/common/activityswitch.h"
#include "windows/common/logkswitch.h"
#include "windows/common/satellitewindow.h"
#include "windows/common/seriesnavigator.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class WindowKfDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    WindowKfDialog();

    // The window protocol. process stores series no2, solves for the free
    // ligand or reads out the chosen pL, and refreshes the dependent windows
    // and the main window; store and retrieve move one series between the
    // form and the model; overlay shows the series navigator; wDavies the
    // activity inputs.
    void process() override;
    void store(Integer series) override;
    void retrieve(Integer series) override;
    void overlay() override;
    void wDavies(Integer series) override;
    // No plausibility test is made on formation constants: always false.
    bool CheckInput() { return false; }

    // Controls, by their designer names.
    QLabel* Label5 = nullptr;
    QLabel* StaticText1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* EditField1 = nullptr;
    QLineEdit* EditField8 = nullptr;
    QLineEdit* EditField13 = nullptr;
    QLineEdit* EditField12 = nullptr;
    std::array<QLineEdit*, 6> EditField2{};
    QLineEdit* EditField10 = nullptr;
    QCheckBox* CheckboxLogK = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText11 = nullptr;
    QPushButton* PushButton5 = nullptr;
    QLabel* StaticText13 = nullptr;
    QCheckBox* CheckboxmL = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, 2> RadioButton1{};
    QLabel* StaticText14 = nullptr;
    QLabel* StaticText15 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample2 = nullptr;
    QCheckBox* Checkboxf = nullptr;
    QLineEdit* EditField14 = nullptr;
    QLineEdit* EditField15 = nullptr;
    QLabel* StaticText17 = nullptr;
    QLabel* StaticText18 = nullptr;
    QLineEdit* EditField16 = nullptr;
    QLabel* StaticText19 = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    std::array<QLabel*, 6> StaticTextKf{}; // StaticText2 .. StaticText7, never shown
    QLineEdit* EditField9 = nullptr;
    QPushButton* PushButton6 = nullptr;
    QPushButton* BevelButtonHelp = nullptr;
    QLabel* LabelExample = nullptr;
    QLabel* LabelOverlay = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLabel* LabelEnter = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* StaticText20 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;
    QCheckBox* CheckboxpL = nullptr;
    QPushButton* BevelButtonExample1 = nullptr;
    QPushButton* BevelButtonExample3 = nullptr;
    QPushButton* PushButton7 = nullptr;
    QPushButton* BevelButtonExample4 = nullptr;
    QPushButton* BevelButtonExample5 = nullptr;

    // Handlers of the fields, check boxes and the radio pair.
    void EditField1_TextChanged();
    void EditField13_TextChanged() {}
    void EditField16_TextChanged();
    void CheckboxLogK_ValueChanged();
    void CheckboxpL_ValueChanged();
    void CheckboxmL_ValueChanged();
    void Checkboxf_ValueChanged();
    void RadioButton1_ValueChanged(int member);

    // Handlers of the buttons.
    void PushButton1_Pressed(); // Close
    void PushButton2_Pressed(); // <
    void PushButton3_Pressed(); // >
    void PushButton4_Pressed(); // Apply
    void PushButton5_Pressed(); // Calc: the other-ligand window
    void PushButton6_Pressed(); // Calc: the ligand's acid window
    void PushButton7_Pressed(); // Show Table
    void BevelButtonClear_Pressed();
    void BevelButtonHelp_Pressed();
    void BevelButtonKeep_Pressed();
    void BevelButtonExample1_Pressed();
    void BevelButtonExample2_Pressed();
    void BevelButtonExample3_Pressed();
    void BevelButtonExample4_Pressed();
    void BevelButtonExample5_Pressed();

  protected:
    void opening() override;
    void closing() override;
    void refreshState() override;
    void paintFace(Graphics& g) override;

  private:
    void createControls();
    void bindHandlers();
    void configureForPlotType();
    void composeTitle(const QString& otherLigandRole);
    static QString titleFor(bool protonated, bool otherLigand, const QString& otherLigandRole);
    static QString otherLigandRole();
    // Recomposes title slot 1 from the stored series when it holds a
    // composed title, so that it follows the current inputs.
    void followTitle();
    void example(int number, const QPushButton* pressed);
    void solveLigand();
    // The ligand's acid window and the other-ligand window follow the
    // edited series.
    void retrievePartners();

    SeriesNavigator navigator_;
    ActivityInputs activity_;
    LogKSwitch logK_;
};

// The window's single instance: created and opened on the first call and
// after a close; the same window until it closes. Run and Overlay bring it
// up with WindowKf().refresh(); overlay() shows the series navigator.
WindowKfDialog& WindowKf();
