// The acid dissociation constants window: the input window of the
// acid-base plot types 1-10 and, retitled, the editor of a ligand's acid
// constants for the metal-ligand plot types 13-19. It stores the form into
// the edited overlay series, solves for pH, reads out a chosen pH, hands the
// ligand's deprotonated fraction to the metal-ligand window and writes the
// keep record.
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

class WindowKaDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    WindowKaDialog();

    // The window protocol. process stores series no2, computes what the plot
    // type shows and refreshes the dependent windows and the main window;
    // store and retrieve move one series between the form and the model;
    // overlay shows the series navigator; wDavies the activity inputs.
    void process() override;
    void store(Integer series) override;
    void retrieve(Integer series) override;
    void overlay() override;
    void wDavies(Integer series) override;
    // Asks, through the caution dialog, whether to go on with implausible
    // constants of the edited series; true when the user chose "Edit".
    bool CheckInput();

    // Controls, by their designer names.
    QLabel* StaticText1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, 2> RadioButton1{};
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample2 = nullptr;
    QPushButton* BevelButtonHelp = nullptr;
    QCheckBox* CheckboxKw = nullptr;
    QLineEdit* EditField12 = nullptr;
    QLabel* StaticText15 = nullptr;
    QLineEdit* EditField11 = nullptr;
    QLabel* StaticText13 = nullptr;
    QLineEdit* EditField8 = nullptr;
    QLabel* StaticText9 = nullptr;
    std::array<QLineEdit*, 6> EditField2{};
    QLineEdit* EditFieldKw = nullptr;
    QCheckBox* Checkboxf = nullptr;
    QLineEdit* EditField9 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLabel* StaticText20 = nullptr;
    QLineEdit* EditField13 = nullptr;
    QLabel* StaticText11 = nullptr;
    QCheckBox* CheckboxLogK = nullptr;
    QLabel* StaticText17 = nullptr;
    std::array<QLabel*, 6> StaticTextKa{}; // StaticText2 .. StaticText7, never shown
    QLabel* StaticText8 = nullptr;
    QLineEdit* EditField10 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* LabelExample = nullptr;
    QCheckBox* CheckboxBuffer = nullptr;
    QCheckBox* CheckboxmL = nullptr;
    QLabel* StaticText12 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLabel* LabelEnter = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* EditField1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BevelButtonExample1 = nullptr;
    QPushButton* BevelButtonExample3 = nullptr;
    QLabel* LabelOverlay = nullptr;
    QPushButton* PushButton6 = nullptr;

    // Handlers of the fields, check boxes and the radio pair.
    void CheckboxLogK_ValueChanged();
    void CheckboxKw_ValueChanged();
    void Checkboxf_ValueChanged();
    void CheckboxmL_ValueChanged();
    void CheckboxBuffer_ValueChanged();
    void RadioButton1_ValueChanged(int member);
    void EditField1_TextChanged();
    void EditField11_TextChanged();
    void EditField13_TextChanged();

    // Handlers of the buttons.
    void PushButton4_Pressed(); // Apply
    void PushButton1_Pressed(); // Close
    void PushButton2_Pressed(); // <
    void PushButton3_Pressed(); // >
    void PushButton6_Pressed(); // Show Table
    void BevelButtonClear_Pressed();
    void BevelButtonHelp_Pressed();
    void BevelButtonKeep_Pressed();
    void BevelButtonExample1_Pressed();
    void BevelButtonExample2_Pressed();
    void BevelButtonExample3_Pressed();

  protected:
    void opening() override;
    void closing() override;
    void refreshState() override;
    void paintFace(Graphics& g) override;

  private:
    void createControls();
    void bindHandlers();
    void configureForPlotType();
    void example(int number, const QPushButton* pressed);
    void solvepH();
    void ligandFraction();

    SeriesNavigator navigator_;
    ActivityInputs activity_;
    LogKSwitch logK_;
};

// The window's single instance: created and opened on the first call and
// after a close; the same window until it closes. Run and Overlay bring it
// up with WindowKa().refresh().
WindowKaDialog& WindowKa();
