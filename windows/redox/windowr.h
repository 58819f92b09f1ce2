// The redox titration window: the input window of plot types 33, 34 and
// 40. A reductant ladder and an oxidant ladder with their half-reactions,
// which of them is in the flask, both concentrations, the pH, the
// reference electrode and the initial volume; it stores them into the
// edited overlay series, names the titration, offers three worked
// examples, draws each half-reaction beside its fields and has the main
// window redraw the titration.
#pragma once

#include <QPointer>
#include <array>

#include "model/module1.h"
#include "windows/common/satellitewindow.h"
#include "windows/common/seriesnavigator.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowRDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    WindowRDialog();

    // The window protocol: process stores series no2, shows the initial
    // volume notice and asks the main window (and the title editor) to
    // redraw; store and retrieve move one series between the form and the
    // model; overlay shows the series navigator.
    void process() override;
    void store(Integer series) override;
    void retrieve(Integer series) override;
    void overlay() override;

    // Controls, by their designer names. The field sets are indexed as the
    // form numbers them, from 1 (element 0 is unused).
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* EditField5 = nullptr;        // pH
    std::array<QLineEdit*, 9> EditField1{}; // species: 1-4 reductant (lowest first), 5-8 oxidant (highest first)
    QLineEdit* EditField7 = nullptr;        // reductant mol/L
    QLineEdit* EditField9 = nullptr;        // initial mL
    QLabel* StaticText1 = nullptr;
    QLabel* LabelOverlay = nullptr;
    QComboBox* PopupMenu1 = nullptr; // the reductant's role
    QLabel* StaticText40 = nullptr;
    QLabel* StaticText60 = nullptr;
    QLabel* StaticText41 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample3 = nullptr;
    QLineEdit* EditField6 = nullptr; // reference electrode, volts
    QLabel* StaticText78 = nullptr;
    std::array<QLineEdit*, 7> EditField2{};  // electrons of half-reaction rows 1-6
    std::array<QLineEdit*, 7> EditField3{};  // H+
    std::array<QLineEdit*, 7> EditField4{};  // E°, volts
    std::array<QLineEdit*, 7> EditField10{}; // H2O
    QLineEdit* EditField8 = nullptr;         // oxidant mol/L
    QComboBox* PopupMenu2 = nullptr;         // the oxidant's role
    QPushButton* PushButton2 = nullptr;      // <
    QPushButton* PushButton3 = nullptr;      // >
    QPushButton* BevelButtonHelp = nullptr;
    QLabel* StaticText48 = nullptr;
    QLabel* StaticText49 = nullptr;
    QLabel* StaticText79 = nullptr;
    QPushButton* PushButton1 = nullptr; // Close
    QPushButton* PushButton4 = nullptr; // Apply
    QLabel* LabelEnter = nullptr;
    QLabel* LabelExample = nullptr;
    QLabel* StaticText56 = nullptr;
    QLabel* StaticText57 = nullptr;
    QPushButton* BevelButtonExample1 = nullptr;
    QLabel* Label3 = nullptr; // "Initial volume required"
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* Label10 = nullptr; // "Graph shows fraction titrated"
    QLabel* StaticText4 = nullptr;
    QPushButton* BevelButtonExample2 = nullptr;
    QCheckBox* CheckboxmL = nullptr;
    // The "+" and "E° =" labels of the rows are reached by name only.

    // Handlers.
    void EditField1_TextChanged();
    void PopupMenu1_SelectionChanged();
    void PopupMenu2_SelectionChanged();
    void BevelButtonClear_Pressed();
    void BevelButtonExample1_Pressed();
    void BevelButtonExample2_Pressed();
    void BevelButtonExample3_Pressed();
    void PushButton1_Pressed(); // Close
    void PushButton2_Pressed(); // <
    void PushButton3_Pressed(); // >
    void PushButton4_Pressed(); // Apply
    void BevelButtonHelp_Pressed();
    void BevelButtonKeep_Pressed();
    void CheckboxmL_ValueChanged();

  protected:
    void opening() override;
    void closing() override;
    void refreshState() override;
    void paintFace(Graphics& g) override;

  private:
    void createControls();
    void bindHandlers();
    void changeRole(QComboBox* other, int row);
    void example(int number, const QPushButton* pressed);
    void drawReductantRows(Graphics& g, int y0);
    void drawOxidantRows(Graphics& g, int y1);
    void drawArrows(Graphics& g);

    SeriesNavigator navigator_;
};

// The window's single instance: created and opened on the first call and
// after a close; the same window until it closes.
WindowRDialog& WindowR();
