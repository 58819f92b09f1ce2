// The update window: checks the program page for a newer version as it
// opens (without blocking the program) and offers to download the release
// archive to the desktop, keeping it only when it arrives whole.
#pragma once

#include <QPointer>
#include <memory>

#include "platform/network.h"
#include "windows/common/satellitewindow.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSaveFile;

class WindowDownloadDialog : public SatelliteWindow {
    Q_OBJECT

  public:
    WindowDownloadDialog();
    ~WindowDownloadDialog() override;

    QLabel* StaticText3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QLabel* StaticText2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* EditField1 = nullptr;

    void PushButton1_Pressed(); // Close or Later
    void PushButton2_Pressed(); // Download

    // The file being written, while a download runs.
    QString destination() const { return destination_; }

  protected:
    void opening() override;
    void closing() override;

  private:
    void checked(const platform::NetReply& reply);
    void received(const QByteArray& chunk, qint64 total);
    void arrived(const platform::NetReply& reply);
    void failed();
    void stop();

    std::unique_ptr<platform::NetTransfer> checker_;
    std::unique_ptr<platform::NetTransfer> downloader_;
    std::unique_ptr<QSaveFile> file_;
    QString destination_;
    QByteArray head_, tail_;
    qint64 received_ = 0;
    bool writeFailed_ = false;
};

// The one update window: the first call while none is open creates it and
// starts the check.
WindowDownloadDialog& WindowDownload();
