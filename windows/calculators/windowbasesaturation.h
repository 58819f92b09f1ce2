// The soil base-saturation calculator (Options ▸ Base saturation): from the
// base saturation of a cation exchanger and the exchange constants of the
// pairs H/Al, Al/Ca and H/Ca, the site fractions HX and AlX3 and the
// exponent x of [Ca+2] = 10^x [H+]^2, recomputed at every edit.
#pragma once

#include <QPointer>

#include "model/module1.h"
#include "windows/common/satellitewindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowBaseSaturationDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    WindowBaseSaturationDialog();

    // Recomputes Module1::KBS and CaX from the fields and repaints.
    void process() override;
    void store(Module1::Integer series) override;
    void retrieve(Module1::Integer series) override;

    QPushButton* PushButton1 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* EditField1 = nullptr; // base saturation
    QLineEdit* EditField3 = nullptr; // H/Al
    QLineEdit* EditField4 = nullptr; // Al/Ca
    QLineEdit* EditField5 = nullptr; // H/Ca
    QLabel* ImageWell1 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* LabelExample = nullptr;
    QLabel* StaticText26 = nullptr; // "Use decimal not %."
    QCheckBox* CheckboxLogK = nullptr;

    void EditField_TextChanged();
    void CheckboxLogK_ValueChanged();
    void BevelButtonClear_Pressed();
    void BevelButtonExample_Pressed();
    void BevelButtonKeep_Pressed();
    void PushButton1_Pressed();

  protected:
    void opening() override;
    void closing() override;
    void paintFace(Graphics& g) override;
};

WindowBaseSaturationDialog& WindowBaseSaturation();
