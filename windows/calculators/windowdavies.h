// The activity-corrections calculator (Options menu): a typed ionic
// strength gives at once the Davies activity coefficients of the charges
// 0 to 5 and the water product at that ionic strength. The value typed is
// the ionic strength of the edited overlay series.
#pragma once

#include <QPointer>
#include <array>

#include "model/module1.h"
#include "windows/common/satellitewindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class WindowDaviesDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    WindowDaviesDialog();

    // Shows Module1::f(0..5) and Kw = 1e-14 / f1²; computes nothing.
    void process() override;

    QLineEdit* EditField3 = nullptr;        // ionic strength
    std::array<QLineEdit*, 6> EditField1{}; // f0..f5
    QLineEdit* EditField4 = nullptr;        // Kw
    QLabel* ImageWell1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* BevelButtonExample = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonKeep = nullptr;

    void EditField3_TextChanged();
    void BevelButtonExample_Pressed();
    void BevelButtonClear_Pressed();
    void BevelButtonKeep_Pressed();
    void PushButton1_Pressed();

  protected:
    void opening() override;
    void closing() override;
    void paintFace(Graphics& g) override;
};

WindowDaviesDialog& WindowDavies();
