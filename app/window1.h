// The main window: the plot canvas with its hidden scroll bar, time slider and
// label, the shared menu bar, and the handlers of every menu command.
#pragma once

#include <QMainWindow>
#include <QSize>

#include "app/inputwindows.h"
#include "model/module1.h"

class Graphics;
class QAction;
class QKeyEvent;
class QLabel;
class QScrollBar;
class QSlider;

namespace forms {

class Window1;

// The canvas: paints the current plot type through Window1::Paint.
class MainCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit MainCanvas(Window1* owner);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    Window1* owner_;
    QString lastFailure_; // a paint that keeps failing is reported once
};

class Window1 : public QMainWindow {
    Q_OBJECT
  public:
    Window1();

    MainCanvas* Canvas1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QSlider* Slider1 = nullptr;
    QLabel* Label1 = nullptr;

    // Draws the current plot type on a canvas of Module1::canvaswidth x
    // Module1::canvasheight.
    void Paint(Graphics& g);
    // The definition page of plot types 41 to 59.
    void display40(Graphics& g);
    void hidescrollbar();

    // Sets the enabled state of the eight items that depend on the plot
    // type and the open windows; run before any menu opens or shortcut acts.
    void MenuBarSelected();

    // Per-item accessor: the item of that name in this window's menu bar;
    // throws std::runtime_error for a name the bar lacks.
    QAction* item(const QString& name) const;

    // File
    void _FileRun_Action();
    void _FileOverlay_Action();
    void _FileClose_Action();
    void _FileClearCanvas_Action();
    void _FileSavepng_Action();
    void _FileSavepdf_Action();
    void _FilePrint_Action();
    void _FileQuit_Action();
    // Plot
    void _LogConcKa_Action();
    void _DistributionKa_Action();
    void _TitrateAcid_Action();
    void _TitrateDistributionAcid_Action();
    void _TitrateLogCONCacid_Action();
    void _StackedTitrationpH_Action();
    void _LogConc_Action();
    void _Distribution_Action();
    void _TitrateKs_Action();
    void _StackedTitrateKs_Action();
    void _LogConcKf_Action();
    void _DistributionKf_Action();
    void _TitrateKf_Action();
    void _TitrateDistributionLigand_Action();
    void _StackedTitrateKf_Action();
    void _LogConcE_Action();
    void _DistributionE_Action();
    void _TitrateE_Action();
    void _TitrateDistributionVolts_Action();
    void _StackedTitrateE_Action();
    void _CyclicVoltammetry_Action();
    void _Frost_Action();
    void _Pourbaix_Action();
    // Solve
    void _SolveAlpha_Action();
    void _SolveHydrogen_Action();
    void _SolveSpecies_Action();
    void _SolveMaster_Action();
    void _SolveDelta_Action();
    void _SolveLigand_Action();
    void _SolveRho_Action();
    // Options
    void _OptionTitle_Action();
    void _OptionIndicatorRange_Action();
    void _OptionDavies_Action();
    void _OptionBaseSaturation_Action();
    void _OptionPreferences_Action();
    void _Aboutthisprogram_Action();
    void _OptionCheckforupdates_Action();
    // Definitions
    void _DefinitionLogC_Action();
    void _DefinitionAlpha_Action();
    void _DefinitionSolvepH_Action();
    void _DefinitionTitration_Action();
    void _DefinitionBuffer_Action();
    void _DefinitionDelta_Action();
    void _DefinitionKfTable_Action();
    void _DefinitionRedox_Action();
    void _DefinitionCyclic_Action();
    void _DefinitionFrost_Action();
    void _DefinitionEHpH_Action();
    void _DefinitionBaseSaturation_Action();
    void _DefinitionIonicStrength_Action();
    void _DefinitionRozaDraw_Action();

    // Canvas events.
    void Canvas1_MouseWheel(int verticalDelta);
    void Canvas1_DoublePressed();
    void Resizing();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class MainCanvas;
    void buildMenus();
    void typeCommand(const char* name);
    void definitionCommand(const char* name, Module1::Integer page);
    void optionCommand(const char* name, shell::Dialog dialog);
    void anchorControls(QSize canvasSize);
    // Gives a menu shortcut's key press to the focused field; whether the
    // field used it.
    bool offerToField(QWidget* field, const QKeyEvent* key);
    // Runs a menu item as its shortcut does: only while it is enabled.
    void runShortcut(QAction* item);

    QSize anchoredTo_; // canvas size the controls were last placed for
    // Tells the placement when a control on the canvas shows, hides or moves.
    class PartsWatch : public QObject {
      protected:
        bool eventFilter(QObject* watched, QEvent* event) override;
    } partsWatch_;
    bool offeringKey_ = false; // a key press is being offered to a field
};

} // namespace forms

// The one main window, created hidden on first use.
forms::Window1* Window1();
// The main window if it exists, without creating it.
forms::Window1* existingWindow1();
// Deletes the main window at the end of the run.
void destroyWindow1();
