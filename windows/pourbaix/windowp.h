// The Pourbaix diagram window: the input window of plot type 39. The user
// names an element, up to seven species containing it, the master ion and
// one other species, and types for each species the balanced equation
// that forms it from the element with the standard potential of its
// reduction; the window shows each row as a reduction half reaction,
// stores the form into series no2 and the plot draws the diagram.
#pragma once

#include <QPointer>
#include <array>

#include "model/module1.h"
#include "windows/common/satellitewindow.h"
#include "windows/common/seriesnavigator.h"
#include "windows/pourbaix/pourbaixform.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowPDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    WindowPDialog();

    // The window protocol: process stores series no2 and refreshes this
    // window, the title editor and the plot; store and retrieve move one
    // series between the form and the tables; overlay shows the navigator.
    void process() override;
    void store(Integer series) override;
    void retrieve(Integer series) override;
    void overlay() override;

    // The form's texts as they stand.
    pourbaix::Form form() const;

    // Field sets: EditField1 members 0-9 (element, species of rows 1-7,
    // master ion, other species); EditField2-5 members 1-7 (the other
    // species', master ion's and electrons' coefficients and E° of row i).
    std::array<QLineEdit*, 10> EditField1{};
    std::array<QLineEdit*, 8> EditField2{}, EditField3{}, EditField4{}, EditField5{};
    QLineEdit* EditField6 = nullptr; // activity, never shown
    QLineEdit* EditField7 = nullptr; // Emax, volts
    QLineEdit* EditField8 = nullptr; // Emin, volts
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label01 = nullptr;
    QLabel* LabelEnter = nullptr;
    QFrame* Separator1 = nullptr;
    QPushButton* PushButton1 = nullptr; // Close
    QPushButton* PushButton2 = nullptr; // <
    QPushButton* PushButton3 = nullptr; // >
    QPushButton* PushButton4 = nullptr; // Apply
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample1 = nullptr;
    QPushButton* BevelButtonExample2 = nullptr;
    QPushButton* BevelButtonHelp = nullptr;
    QPushButton* BevelButtonKeep = nullptr;

    // Handlers. A text change of any member of the first four sets
    // repaints the window (which member does not matter).
    void EditField1_TextChanged();
    void EditField2_TextChanged();
    void EditField3_TextChanged();
    void EditField4_TextChanged();
    void BevelButtonClear_Pressed();
    void BevelButtonExample1_Pressed();
    void BevelButtonExample2_Pressed();
    void BevelButtonHelp_Pressed();
    void BevelButtonKeep_Pressed();
    void PushButton1_Pressed(); // Close
    void PushButton2_Pressed(); // <
    void PushButton3_Pressed(); // >
    void PushButton4_Pressed(); // Apply

  protected:
    void opening() override;
    void closing() override;
    void refreshState() override;
    void paintFace(Graphics& g) override;

  private:
    void createControls();
    void bindHandlers();
    void example(int number, const QPushButton* pressed);
    void fill(const pourbaix::Form& form);
    void repaintWhileTyping();

    SeriesNavigator navigator_;
};

// The window's single instance: created and opened on the first call and
// after a close; the same window until it closes.
WindowPDialog& WindowP();
