// The reduction equilibria window: the input window of the redox plot
// types 31 (distribution against potential), 32 (log concentration), 35
// (Frost diagram), 37 and 38 (redox fractions at a chosen potential). The
// user types a ladder of up to nine species, lowest oxidation state first,
// and the half-reaction of each neighbouring pair; the window keeps it per
// overlay series in the model and draws the ladder's words beside its
// fields.
#pragma once

#include <QPointer>
#include <array>

#include "model/module1.h"
#include "windows/common/satellitewindow.h"
#include "windows/common/seriesnavigator.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class WindowEDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    // Species fields 1..9 and half-reaction rows 1..8 (index 0 unused).
    static constexpr int kSpecies = 9;
    static constexpr int kRows = 8;

    WindowEDialog();

    // The window protocol. process stores series no2, sets the chosen
    // potential's read-out, warns when the concentration is missing and
    // refreshes the dependent windows and the plot; store and retrieve move
    // one series between the form and the model; overlay shows the series
    // navigator.
    void process() override;
    void store(Integer series) override;
    void retrieve(Integer series) override;
    void overlay() override;
    // Blanks the form and the name and title of the ladder.
    void emptyfields();

    // Controls, by their designer names; arrays by their designer indices.
    std::array<QLineEdit*, kSpecies + 1> EditField1{};  // species 1..9
    std::array<QLineEdit*, kRows + 1> EditField9{};     // coefficient of species i+1
    std::array<QLineEdit*, kRows + 1> EditField2{};     // electrons
    std::array<QLineEdit*, kRows + 1> EditField3{};     // H+
    std::array<QLineEdit*, kRows + 1> EditField10{};    // coefficient of species i
    std::array<QLineEdit*, kRows + 1> EditField8{};     // H2O
    std::array<QLineEdit*, kRows + 1> EditField4{};     // E°, volts
    std::array<QRadioButton*, 2> RadioButton1{};        // distribution, log conc
    std::array<QRadioButton*, kSpecies> RadioButton2{}; // element, under species j+1
    QLineEdit* EditField5 = nullptr;                    // pH
    QLineEdit* EditField6 = nullptr;                    // chosen E, volts
    QLineEdit* EditField7 = nullptr;                    // mol/L
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* LabelOverlay = nullptr;
    QLabel* LabelEnter = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QPushButton* PushButton6 = nullptr;
    QPushButton* BevelButtonExample1 = nullptr;
    QPushButton* BevelButtonExample2 = nullptr; // captioned "example 3"
    QPushButton* BevelButtonExample3 = nullptr; // captioned "example 2"
    QPushButton* BevelButtonExample4 = nullptr;
    QPushButton* BevelButtonExample5 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonHelp = nullptr;
    QPushButton* BevelButtonKeep = nullptr;

    // Handlers.
    void EditField1_TextChanged();
    void Coefficient_TextChanged(); // EditField9, EditField10: a row's species coefficients
    void RadioButton1_ValueChanged(int member);
    void RadioButton2_ValueChanged(int member);
    void PushButton1_Pressed(); // Close
    void PushButton2_Pressed(); // <
    void PushButton3_Pressed(); // >
    void PushButton4_Pressed(); // Apply
    void PushButton6_Pressed(); // Show Table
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
    // The mol/L pair, for the ladder of series s: the log concentrations
    // always read it, the shares where a species has two atoms.
    void showConcentration(Integer s);
    void showConcentration(bool ladderNeedsConcentration);
    // The same for the ladder as typed, before Apply: the field shows
    // before the plot it feeds is drawn.
    void showTypedConcentration();
    void selectElement(Integer k); // the element radio and iel of the edited series
    void example(int number, const QPushButton* pressed);

    // The ladder of the edited series as stored, the series with it: what a
    // refusal was said of.
    QStringList storedLadder() const;

    SeriesNavigator navigator_;
    // While keep stores the form: process says nothing Apply has said of
    // the same ladder.
    bool keeping_ = false;
    // The ladder last refused, empty while the last one stored was drawn.
    QStringList refused_;
};

// The window's single instance: created and opened on the first call and
// after a close; the same window until it closes.
WindowEDialog& WindowE();
