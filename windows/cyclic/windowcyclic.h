// The "Electrochemical Parameters" window: the input window of cyclic
// voltammetry (plot type 36). It keeps every parameter of the edited
// overlay series as typed, chooses the view, the species of the profiles
// and the axis convention, and writes the keep record. It computes
// nothing: the main window's refresh simulates from what it stores.
#pragma once

#include <QPointer>
#include <array>

#include "model/module1.h"
#include "windows/common/satellitewindow.h"
#include "windows/common/seriesnavigator.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class WindowCyclicDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    WindowCyclicDialog();

    // store and retrieve move one series between the form and
    // Module1::cyclic; process stores series no2 and repaints this window,
    // the title editor and the main window; overlay shows the navigator.
    void process() override;
    void store(Integer series) override;
    void retrieve(Integer series) override;
    void overlay() override;

    // EditField1 .. EditField15 (index 0 unused; the fourth is Editfield4).
    std::array<QLineEdit*, 16> EditField{};
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* LabelEnter = nullptr;
    QLabel* LabelOverlay = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    std::array<QRadioButton*, 2> RadioButton1{};
    std::array<QRadioButton*, 3> RadioButton2{};
    std::array<QRadioButton*, 4> RadioButton3{};
    QCheckBox* CheckBoxIUPAC = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QPushButton* PushButton7 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    std::array<QPushButton*, 4> BevelButtonExample{};
    QPushButton* BevelButtonHelp = nullptr;
    QPushButton* BevelButtonKeep = nullptr;

    void RadioButton1_ValueChanged(int member);
    void RadioButton2_ValueChanged(int member);
    void RadioButton3_ValueChanged(int member);
    void CheckBoxIUPAC_ValueChanged();
    void PushButton1_Pressed(); // Close
    void PushButton2_Pressed(); // <
    void PushButton3_Pressed(); // >
    void PushButton4_Pressed(); // Apply
    void PushButton7_Pressed(); // show the data list
    void BevelButtonClear_Pressed();
    void BevelButtonExample1_Pressed();
    void BevelButtonExample2_Pressed();
    void BevelButtonExample3_Pressed();
    void BevelButtonExample4_Pressed();
    void BevelButtonHelp_Pressed();
    void BevelButtonKeep_Pressed();

  protected:
    void opening() override;
    void closing() override;
    void refreshState() override;
    void paintFace(Graphics& g) override;

  private:
    void createControls();
    void bindHandlers();
    void example(int number);
    // Shows the controls of the view (the profile set or the data set).
    void showViewControls(int view);

    SeriesNavigator navigator_;
};

// The window's single instance, created and opened on first use.
WindowCyclicDialog& WindowCyclic();
