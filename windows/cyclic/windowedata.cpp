// The "Cyclic Voltammetry Data" window and its list: a table model over the
// kept simulation result, so that tens of thousands of rows cost nothing
// until they are shown.
#include "windows/cyclic/windowedata.h"

#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "model/numtext.h"
#include "model/trace.h"
#include "windows/common/fitting.h"
#include "windows/common/wiring.h"
#include "windows/cyclic/windowcyclic.h"

using namespace Module1;

void CyclicDataModel::setResult(const voltammetry::Result& result)
{
    if (filled_ && result.generation == result_.generation)
        return;
    beginResetModel();
    result_ = result;
    // The list shows steps only; the profiles stay with the plot.
    for (voltammetry::Run& run : result_.runs) {
        run.o.clear();
        run.i.clear();
        run.r.clear();
    }
    filled_ = true;
    endResetModel();
}

int CyclicDataModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !filled_)
        return 0;
    return static_cast<int>(std::min<Integer>(voltammetry::dataRowCount(result_), 1 << 30));
}

int CyclicDataModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant CyclicDataModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const QString text = voltammetry::dataCell(result_, index.row(), index.column());
    // A number wider than its column shows fewer digits, never a cut one.
    if (view_ == nullptr || !holdsNumber(text))
        return text;
    const QFontMetrics fm(view_->font());
    // The cell keeps the focus frame's margin and a pixel on each side.
    const int room =
        view_->columnWidth(index.column()) - 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    return fittedNumber(fm, room, valSingle(text));
}

WindowEDataDialog::WindowEDataDialog() : SatelliteWindow(QStringLiteral("Cyclic Voltammetry Data"), 370, 210)
{
    // Unlike the other dialog windows this one can be resized.
    setMinimumSize(64, 64);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    build({button("PushButton1", {281, 183, 80, 20}, "Close")});
    PushButton1 = control<QPushButton>("PushButton1");
    model_ = new CyclicDataModel(this);
    Listbox1 = new QTableView(this);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->setModel(model_);
    model_->setView(Listbox1);
    Listbox1->setGeometry(0, 0, 370, 180);
    Listbox1->horizontalHeader()->hide();
    Listbox1->verticalHeader()->hide();
    Listbox1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Listbox1->verticalHeader()->setDefaultSectionSize(18);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Listbox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Listbox1->setShowGrid(false);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const Wiring<WindowEDataDialog> on(this);
    on.pressed(PushButton1, &WindowEDataDialog::PushButton1_Pressed);
}

void WindowEDataDialog::opening()
{
    trace(QStringLiteral("WindowEData.Opening"));
    WindowEDataisopen = true;
    if (windowCyclicisopen) {
        placeBelow(
            &WindowCyclic(), [](const QRect& partner) { return std::max(partner.left(), 0); }, height());
    }
}

void WindowEDataDialog::closing()
{
    WindowEDataisopen = false;
}

void WindowEDataDialog::resizeEvent(QResizeEvent* event)
{
    SatelliteWindow::resizeEvent(event);
    // The list fills all but the button's strip; its columns keep the
    // proportions 15 : 27 : 29 : 29; the button keeps its corner.
    const int w = width(), h = height();
    Listbox1->setGeometry(0, 0, w, std::max(0, h - 30));
    // The viewport is not laid out before the first show: its width is
    // the list's less the frame and a scroll bar.
    const int inner = std::max(0, w - 2 * Listbox1->frameWidth() - Listbox1->verticalScrollBar()->sizeHint().width());
    const int widths[] = {15, 27, 29, 29};
    for (int c = 0; c < 4; ++c)
        Listbox1->setColumnWidth(c, inner * widths[c] / 100);
    PushButton1->move(w - 9 - PushButton1->width(), h - 7 - PushButton1->height());
}

void WindowEDataDialog::PushButton1_Pressed()
{
    close();
}

namespace {
QPointer<WindowEDataDialog> theWindow;
}

WindowEDataDialog& WindowEData()
{
    return windowInstance(theWindow);
}
