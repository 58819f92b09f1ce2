// The "Cyclic Voltammetry Data" window: the time, applied potential and
// current of every step of the last simulation, series by series. Its list
// is a table model over the kept simulation result, set by the main
// window's refresh while the window is open.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include "model/voltammetry.h"
#include "windows/common/satellitewindow.h"

class QPushButton;
class QTableView;

// The rows of a simulation result as a four-column table.
class CyclicDataModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;
    // Takes the rows of a result; nothing changes while it is the same run.
    void setResult(const voltammetry::Result& result);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The list that shows the rows: its columns' widths and font decide
    // how many digits of a number fit.
    void setView(const QTableView* view) { view_ = view; }

  private:
    const QTableView* view_ = nullptr;
    voltammetry::Result result_;
    bool filled_ = false;
};

class WindowEDataDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    WindowEDataDialog();

    QTableView* Listbox1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    CyclicDataModel* rows() const { return model_; }

    void PushButton1_Pressed(); // Close

  protected:
    void opening() override;
    void closing() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    CyclicDataModel* model_ = nullptr;
};

// The window's single instance, created and opened on first use.
WindowEDataDialog& WindowEData();
