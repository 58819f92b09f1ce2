// The introduction window: the first window of every run and the about box.
// Its texts come from Module1::about; OK shows the main window, Quit ends
// the program.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace forms {

class WindowIntro : public QDialog {
    Q_OBJECT
  public:
    WindowIntro();

    QLabel* Canvas1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QLabel* LabelEnter = nullptr;

    // Places the window (once, when it is created).
    void Opening();
    void PushButton1_Pressed();
    void PushButton2_Pressed();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace forms

// The one introduction window: created, placed and shown by the first call
// while none is open.
forms::WindowIntro* WindowIntro();
// The open introduction window, or null.
forms::WindowIntro* openWindowIntro();
