// The series navigator of an input window: the caption "<prefix>n of m",
// the group box that frames the < and > buttons, and the buttons, each shown
// only where it leads to another series. The window gives its own rule for
// when the navigator shows; SatelliteWindow::stepSeries is what < and > do.
#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;

class SeriesNavigator {
  public:
    SeriesNavigator() = default;
    // prefix: "Overlay series ", or "Equilibrium series " in the acid and
    // metal-ligand windows.
    SeriesNavigator(QLabel* caption, QGroupBox* frame, QPushButton* previous, QPushButton* next, QString prefix);

    // Overlay mode with at least two series: the condition every window's
    // rule starts from.
    static bool overlayMode();

    // Shows the navigator for the edited series (Module1::no2 of
    // Module1::no), or hides all of it.
    void show(bool shown) const;

  private:
    QLabel* caption_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QString prefix_;
};
