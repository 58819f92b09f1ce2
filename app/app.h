// The application object and the start of a run: version data, the file
// types, the start value of every global and the fitting of the main window.
#pragma once

#include <QApplication>
#include <QString>

class QWidget;

class App : public QApplication {
    Q_OBJECT
  public:
    App(int& argc, char** argv);

    // A failure that escapes an event ends that event and is reported; the
    // program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    enum class Stage { Development, Alpha, Beta, Final };
    struct VersionData {
        int major, minor, patch, nonRelease;
        Stage stage;
        QString shortVersion; // the year of the release
        QString longVersion;
        QString packageInfo;
    };
    static const VersionData& versionData();

    // The opening event: start values, fitting to the first display, canvas
    // geometry, the hidden main window and the introduction window.
    static void Opening();
    // The same for a first display of the given width.
    static void Opening(int displayWidth);
};

namespace shell {

// Narrows the window to displayWidth - 400 when the display is narrower
// than the window plus 400; the height then follows the width it got, at
// three quarters. Only the width is tested.
void fitToDisplay(QWidget* window, int displayWidth);

// The start values of the model, as the opening event sets them, without
// touching any window (steps that need the main window are left out).
void setStartValues();

} // namespace shell
