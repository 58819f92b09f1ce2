// The indicator window (Options ▸ Show indicator range): the transition
// value of a titration indicator, whose band (value ± 1 p-unit, or
// ± 0.05916 V on potential plots) the titration plots draw. Every edit takes
// effect at once; the value is kept per plot family in Module1::ndicator.
#pragma once

#include <QPointer>

#include "model/module1.h"
#include "windows/common/satellitewindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class WindowIndicatorDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    WindowIndicatorDialog();

    // Redraws the main window, so that the band follows the value.
    void process() override;

    QLabel* StaticText1 = nullptr;
    QLineEdit* EditField1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QLabel* LabelEnter = nullptr;

    void EditField1_TextChanged();
    void PushButton1_Pressed();

  protected:
    void opening() override;
    void closing() override;
    void refreshState() override;
};

WindowIndicatorDialog& WindowIndicator();
