// The colour window: the 16 series colours as a 4 x 4 grid of numbered
// swatches and the six palette buttons. Every click on a palette button
// loads that palette, the order alternating, so a second click on the
// chosen one reverses it.
#pragma once

#include <QPointer>
#include <array>

#include "windows/common/satellitewindow.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class WindowColorDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    WindowColorDialog();

    // The palette selection for button `member` (0-5): the palette loads,
    // this window and the plot repaint.
    void RadioButton1_ValueChanged(int member);
    void PushButton1_Pressed(); // Close

    std::array<QRadioButton*, 6> RadioButton1{};
    QLabel* Canvas1 = nullptr;
    QLabel* Label0 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QLabel* LabelEnter = nullptr;

  protected:
    void opening() override;
    void closing() override;
    void paintFace(Graphics& g) override;

  private:
    QButtonGroup* buttons_ = nullptr;
};

// The window's single instance: created and opened on the first call and
// after a close.
WindowColorDialog& WindowColor();
