// The master-ion equilibria window: the input window of the master-ion plot
// types 21, 22 and 25-28. The user names a master ion X, optionally a
// species C held at a constant concentration, and up to ten species
// equations [species] = K [X]^n [C]^m; the window stores them into the
// edited overlay series, corrects the constants for activity, solves for
// pX or takes a chosen pX, and draws each row's equation text around its
// fields.
#pragma once

#include <QPointer>
#include <array>

#include "model/module1.h"
#include "windows/common/activityswitch.h"
#include "windows/common/satellitewindow.h"
#include "windows/common/seriesnavigator.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class WindowKDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    // Width while no constant species is named, and while one is.
    static constexpr int kNarrow = 370;
    static constexpr int kWide = 490;

    WindowKDialog();

    // The window protocol. process stores series no2, corrects every
    // series, solves for pX (25, 26) or reads out the chosen pX (27, 28),
    // and refreshes the table, the title editor and the main window.
    void process() override;
    void store(Integer series) override;
    void retrieve(Integer series) override;
    void overlay() override;
    void wDavies(Integer series) override;

    // Controls, by their designer names; the rows as arrays by row.
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QLineEdit* EditField5 = nullptr;
    QLineEdit* EditField6 = nullptr;
    QLineEdit* EditField7 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, 2> RadioButton1{};
    QLabel* StaticText37 = nullptr;
    QLabel* StaticText38 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample = nullptr;
    std::array<QLineEdit*, 10> EditField1{}; // number in distribution
    std::array<QLineEdit*, 10> EditField2{}; // species
    std::array<QLineEdit*, 10> EditField3{}; // K or log K
    std::array<QLineEdit*, 10> EditField4{}; // exponent n of [X]
    std::array<QLineEdit*, 10> EditField8{}; // exponent m of [C]
    QLabel* StaticText1 = nullptr;
    QCheckBox* CheckboxExp = nullptr;
    QCheckBox* Checkboxf = nullptr;
    QLineEdit* EditField10 = nullptr;
    QLabel* StaticText40 = nullptr;
    QLabel* Label1 = nullptr; // "K > 0 required", over the K column
    QLineEdit* Editfield9 = nullptr;
    QLabel* StaticText39 = nullptr;
    QLabel* LabelExample = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLabel* LabelEnter = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QFrame* Separator2 = nullptr;
    QFrame* Separator1 = nullptr;
    QPushButton* PushButton6 = nullptr;
    QLabel* LabelOverlay = nullptr;

    // Handlers.
    void EditField5_TextChanged();
    void EditField6_TextChanged();
    void RadioButton1_ValueChanged(int member);
    void CheckboxExp_ValueChanged();
    void Checkboxf_ValueChanged();
    void PushButton1_Pressed(); // Close
    void PushButton2_Pressed(); // <
    void PushButton3_Pressed(); // >
    void PushButton4_Pressed(); // Apply
    void PushButton6_Pressed(); // Show Table
    void BevelButtonClear_Pressed();
    void BevelButtonExample_Pressed();
    void BevelButtonKeep_Pressed();

  protected:
    void opening() override;
    void closing() override;
    void refreshState() override;
    void paintFace(Graphics& g) override;

  private:
    void createControls();
    void bindHandlers();
    void configureForPlotType();
    void showNumberColumn(bool shown);
    void emptyRows();
    // Row r's fields placed along the equation text drawn with metrics g.
    void placeRows(Graphics& g);

    SeriesNavigator navigator_;
    ActivityInputs activity_;
};

// The window's single instance: created and opened on the first call and
// after a close; the same window until it closes.
WindowKDialog& WindowK();
