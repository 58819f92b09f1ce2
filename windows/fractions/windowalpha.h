// The species fraction window: a live table, beside the acid or the
// metal-ligand window, of the fraction and concentration of every species
// of the edited series at a chosen pH (plot types 7 and 8) or pL (17 and
// 18), with the dissociation or formation function and the ligand balance.
// It has no Apply: its chosen value, total and ionic strength act on every
// keystroke and are mirrored with the partner windows.
#pragma once

#include <QPointer>
#include <array>

#include "model/module1.h"
#include "windows/common/satellitewindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class WindowAlphaDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    using Integer = Module1::Integer;

    WindowAlphaDialog();

    // Fills the chosen value, the ionic strength and the total of series s
    // from the model (callers pass Module1::no2), with doprocess False.
    void retrieve(Integer series) override;
    // Recomputes the table for Module1::no2 and repaints it and the main
    // window.
    void process() override;

    // Table rows: fraction and concentration columns, rows 0..7.
    std::array<QLineEdit*, 8> EditField1{};
    std::array<QLineEdit*, 8> EditField2{};
    // Row-number labels, never shown: StaticText1 has elements 0..6,
    // StaticText2 elements 2..8 (0 and 1 do not exist and stay null).
    std::array<QLabel*, 7> StaticText1{};
    std::array<QLabel*, 9> StaticText2{};

    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditField5 = nullptr;
    QLineEdit* EditField6 = nullptr;
    QLineEdit* EditField7 = nullptr;
    QLineEdit* EditField8 = nullptr;
    QLineEdit* EditField9 = nullptr;
    QLineEdit* EditField3 = nullptr;
    QLineEdit* EditField4 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* StaticText10 = nullptr;
    QLineEdit* Editfield10 = nullptr;
    QLabel* LabelExample = nullptr;
    QLabel* StaticText11 = nullptr;

    // Live edits: store, copy into the open partner window, recompute.
    void EditField3_TextChanged();
    void EditField4_TextChanged();
    void Editfield10_TextChanged();
    void PushButton1_Pressed(); // Close
    void BevelButtonKeep_Pressed();

  protected:
    void opening() override;
    void closing() override;
    // Captions, visibility and title of the mode, and the acid species
    // names for the keep record.
    void refreshState() override;
    // The fraction symbols and species names beside the rows.
    void paintFace(Graphics& g) override;

  private:
    void createControls();
    void bindHandlers();
    void placeAndLabel();
    void paintAcidRows(Graphics& g, double y0);
    void paintMetalRows(Graphics& g, double y0);
};

// The window's single instance: created and opened (placed, filled and
// computed) on the first call and after a close. Callers that must not open
// it test Module1::windowAlphaisopen first.
WindowAlphaDialog& WindowAlpha();
