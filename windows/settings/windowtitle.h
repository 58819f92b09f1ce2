// The plot-title editor: one text sent by "Apply to" into the title of the
// current plot type and the data notes of the open input windows, with two
// more names that the metal-ligand title quotes. Each repaint request from
// an input window refills the fields from the model; the window's width
// can be changed and the three fields follow it.
#pragma once

#include <QPointer>

#include "windows/common/satellitewindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowTitleDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    static constexpr int kMinWidth = 500;
    static constexpr int kMaxWidth = 32000;

    WindowTitleDialog();

    // Writes the texts into the name slots of the open input windows and
    // the title slot of the plot type, and asks them and the plot to
    // repaint.
    void process() override;

    // The height the window takes for a plot type: 125, 150 or 100.
    static int heightFor(Module1::Integer itype);

    void PushButton1_Pressed(); // Close
    void PushButton4_Pressed(); // Apply to
    void CheckBoxOff_ValueChanged();
    void CheckBox2_ValueChanged();
    void CheckBox3_ValueChanged();

    QLineEdit* EditField1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QCheckBox* CheckBoxOff = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLabel* LabelEnter = nullptr;
    QLabel* StaticText40 = nullptr;
    QLineEdit* EditField2 = nullptr;
    QLabel* Label01 = nullptr;
    QLineEdit* EditField3 = nullptr;

  protected:
    void opening() override;
    void closing() override;
    void refreshRequested() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void bindHandlers();
    void setTabStops(int height);
    // Queues one refill for the event loop; several requests before it
    // runs give one refill.
    void requestRefill();
    // Fills the three fields from the name slots (the rule of every
    // repaint request).
    void refill();

    bool refillQueued_ = false;
};

// The editor's single instance: created and opened on the first call and
// after a close.
WindowTitleDialog& WindowTitle();
