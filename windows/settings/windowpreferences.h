// The settings window: line thickness, font size offset, plotting
// resolution, saving size, main window size, time stamp, beep and plot
// type display for the current run. Every change is written into the
// model at once and, but for the time stamp, beep and trace boxes, the
// plot repaints; nothing is kept after the run.
#pragma once

#include <QPointer>
#include <array>

#include "windows/common/satellitewindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class WindowPreferencesDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    WindowPreferencesDialog();

    void RadioButton1_ValueChanged(int member); // line thickness
    void RadioButton2_ValueChanged(int member); // font size offset
    void RadioButton3_ValueChanged(int member); // plotting resolution
    void RadioButton4_ValueChanged(int member); // saving size
    void CheckBoxTimestamp_ValueChanged();
    void CheckBoxSilent_ValueChanged();
    void CheckBoxType_ValueChanged();
    void CheckBoxTrack_ValueChanged();
    void PopupMenu1_SelectionChanged();
    void PushButton1_Pressed(); // Close
    void PushButton2_Pressed(); // Color Palette

    std::array<QRadioButton*, 5> RadioButton1{};
    std::array<QRadioButton*, 5> RadioButton2{};
    std::array<QRadioButton*, 5> RadioButton3{};
    std::array<QRadioButton*, 6> RadioButton4{};
    QCheckBox* CheckBoxTimestamp = nullptr;
    QCheckBox* CheckBoxSilent = nullptr;
    QCheckBox* CheckBoxType = nullptr;
    QCheckBox* CheckBoxTrack = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QLabel* LabelEnter = nullptr;
    // "fitted to the display: canvas W x H", while the size chosen is cut.
    QLabel* LabelFitted = nullptr;

  protected:
    void opening() override;
    void closing() override;

  private:
    void createControls();
    void bindHandlers();
    // Repaints the plot after a change by the user (not while the opening
    // sets the controls).
    static void repaintPlot();
    // The note under the size menu: shown while the size chosen was cut to
    // the display, with the canvas it gave.
    void showFitted(bool cut);
};

// The window's single instance: created and opened on the first call and
// after a close.
WindowPreferencesDialog& WindowPreferences();
