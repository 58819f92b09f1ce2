// The help window: the context help of the current plot type, drawn line by
// line on the window's face at every paint. The main window's repaints
// repaint it, so it follows the plot type; for the master-ion types and the
// activity table it closes itself (after the paint, never inside it).
#pragma once

#include <QPointer>
#include <QSize>

#include "windows/common/satellitewindow.h"

class QLabel;
class QPushButton;
class QScrollBar;

class WindowMessageDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    WindowMessageDialog();

    QLabel* Canvas1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QLabel* LabelEnter = nullptr;
    // Only on a display too small for the whole text.
    QScrollBar* ScrollBar1 = nullptr;

    void PushButton1_Pressed();

    // The size that holds every help text drawn at textSize pixels, never
    // smaller than the layout's 475 x 700, with the Close button below the
    // deepest line.
    static QSize fittedSize(double textSize);
    // The Close button, the hint and the scroll bar for a height (shorter
    // than the text: the text scrolls above the button).
    void layOut(int height);

  protected:
    void opening() override;
    void closing() override;
    void refreshState() override;
    QRect faceArea() const override;
    void paintFace(Graphics& g) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Lays the window out for the display; the height it took.
    int fitToText();
    QSize want_; // the size that holds every help text
    bool closeQueued_ = false;
};

// The one help window: opened (placed at the main window's right edge) by
// the first call while none is open.
WindowMessageDialog& WindowMessage();
