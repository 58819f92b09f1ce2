// The other-ligand window: a buffer, or a second ligand, that also binds
// the metal of the metal-ligand window. It keeps its typed texts per series
// (Kfbtext), rebuilds series 0 of the constant tables from them, computes
// the formation function of the metal with that species (handed to the
// metal-ligand calculation as F0prime) and, for a buffer, the pH it
// imposes (handed to the acid window as its chosen pH).
#pragma once

#include <QPointer>
#include <array>

#include "model/module1.h"
#include "windows/common/activityswitch.h"
#include "windows/common/logkswitch.h"
#include "windows/common/satellitewindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowBufferKfDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    WindowBufferKfDialog();

    // Stores series no2, computes the formation function and the buffer pH
    // and writes them into the open metal-ligand and acid windows.
    void process() override;
    // The form into Kfbtext row s and series 0 of the constant tables.
    void store(Integer series) override;
    // Kfbtext row s into the form, then process.
    void retrieve(Integer series) override;
    // The activity-correction inputs and both "f" boxes from iDavies(s).
    void wDavies(Integer series) override;

    QPushButton* PushButton1 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* EditField1 = nullptr;
    QLineEdit* EditField2 = nullptr;
    QLineEdit* EditField3 = nullptr;
    QLineEdit* EditField4 = nullptr;
    QLineEdit* EditField5 = nullptr;
    QCheckBox* CheckboxLogK = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText13 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* StaticText24 = nullptr;
    QLabel* StaticText25 = nullptr;
    QLabel* StaticText23 = nullptr;
    QLineEdit* EditField10 = nullptr;
    QLineEdit* EditField11 = nullptr;
    QLineEdit* EditField12 = nullptr;
    QCheckBox* Checkboxf = nullptr;
    QLabel* StaticText15 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLabel* StaticText20 = nullptr;
    QLabel* StaticText16 = nullptr;
    QLabel* StaticText17 = nullptr;
    QLabel* StaticText18 = nullptr;
    QLabel* StaticText19 = nullptr;
    QLineEdit* EditField9 = nullptr;
    QLineEdit* EditField8 = nullptr;
    QLineEdit* EditField7 = nullptr;
    QLineEdit* EditField6 = nullptr;
    QLabel* LabelExample = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLabel* LabelEnter = nullptr;
    QLabel* Label9 = nullptr;

    void PushButton1_Pressed(); // Close
    void CheckboxLogK_ValueChanged();
    void BevelButtonClear_Pressed();
    void BevelButtonExample_Pressed();
    void BevelButtonKeep_Pressed();
    void EditField10_TextChanged();
    void EditField12_TextChanged();
    void Checkboxf_ValueChanged();
    void PushButton4_Pressed(); // Apply

  protected:
    void opening() override;
    void closing() override;
    // The example name and the constant rows beside the fields.
    void paintFace(Graphics& g) override;

  private:
    void createControls();
    void bindHandlers();
    void place();
    void showHeading();
    // EditField1 .. EditField12 by column number 1..12.
    QLineEdit* column(Integer c) const;

    ActivityInputs activity_;
    LogKSwitch logK_;
};

// The window's single instance: created and opened (placed, filled from
// the edited series and applied) on the first call and after a close.
// Callers that must not open it test Module1::windowBufferKfisopen first.
WindowBufferKfDialog& WindowBufferKf();
