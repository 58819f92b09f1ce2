/*
 * Runs the update window's two network steps. As the window opens, a small version file is fetched
 * and judged, and the Download button appears only when an update is offered. Download streams the
 * release archive into a QSaveFile on the desktop while keeping its first four bytes and a bounded
 * tail, so that arrived() can check the whole archive came before committing and opening it. A
 * failure cancels the save and enables Download again for another try. stop() runs on closing and
 * on destruction and drops both transfers and any unfinished file.
 */
#include "windows/help/windowdownload.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>

#include "app/shell.h"
#include "model/trace.h"
#include "platform/savefile.h"
#include "windows/common/wiring.h"
#include "windows/help/update.h"

namespace {

// Holds the open window, if any; WindowDownload() hands it to windowInstance.
QPointer<WindowDownloadDialog> instance;

// Enough of the archive's end to hold its end record with the longest
// comment (22 + 65535 bytes).
constexpr qsizetype kTailKept = 22 + 65535;

// Lists the fixed controls with their boxes and texts; each .as() names the dialog member that
// receives the created widget, so the constructor can use these members after build().
std::vector<ControlRow> formTable(WindowDownloadDialog& w)
{
    using namespace look;
    // Joins the two lines of the download message.
    const QString cr = QStringLiteral("\n");
    return {
        label("StaticText3", {17, 13, 100, 20}, "Velmo").styled(Bold).as(w.StaticText3),
        label("Label1", {280, 4, 88, 38}, "the Velmo developers").styled(MultiLine).size(12).as(w.Label1),
        label("StaticText1", {17, 43, 341, 75}, "You are running version").styled(MultiLine).as(w.StaticText1),
        button("PushButton1", {192, 110, 75, 20}, "Close").as(w.PushButton1),
        button("PushButton2", {273, 110, 85, 20}, "Download").styled(Default).hidden().as(w.PushButton2),
        label("StaticText2", {18, 124, 248, 35},
              "Downloading to desktop..." + cr + "This window will close when finished.")
            .styled(MultiLine)
            .hidden()
            .as(w.StaticText2),
        field("EditField1", {14, 173, 342, 22}).tabAt(0).as(w.EditField1),
    };
}

} // namespace

WindowDownloadDialog::WindowDownloadDialog() : SatelliteWindow(QStringLiteral("Update"), 370, 200)
{
    setObjectName(QStringLiteral("WindowDownload"));
    build(formTable(*this));
    // The progress bar is made by hand after build() and stays hidden until a download starts.
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(18, 155, 335, 20);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    // The address field: no border, black on white, so it can be copied.
    EditField1->setFrame(false);
    EditField1->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
    // The labels overlap the buttons' row: the buttons stay clickable.
    PushButton1->raise();
    PushButton2->raise();
    // Download is the default button from the start, though it only becomes visible when checked()
    // offers an update.
    setDefaultButton(PushButton2);
    const Wiring<WindowDownloadDialog> wire(this);
    wire.pressed(PushButton1, &WindowDownloadDialog::PushButton1_Pressed);
    wire.pressed(PushButton2, &WindowDownloadDialog::PushButton2_Pressed);
}

WindowDownloadDialog::~WindowDownloadDialog()
{
    stop();
}

void WindowDownloadDialog::opening()
{
    Module1::trace(QStringLiteral("WindowDownload.Opening"));
    // The field shows the program page, from which both the version file and the archive are
    // fetched.
    EditField1->setText(Module1::websource);
    // Top, which the rule leaves open: level with the main window.
    placeBy([] {
        const QRect main = shell::mainFrame();
        return QPoint(main.x() + static_cast<int>(Module1::windowgapside), main.y());
    });
    if (!platform::network().available()) {
        StaticText1->setText(update::noNetworkMessage());
        return;
    }
    // The check runs while the window shows; its answer fills the message.
    StaticText1->setText(QStringLiteral("Checking for updates..."));
    // The transfer is kept in checker_ so that stop() can drop it; its answer goes through
    // guarded() into checked().
    checker_ =
        platform::network().get(QUrl(Module1::websource + QStringLiteral("velmo_version.txt")), update::kCheckTimeoutMs,
                                [this](const platform::NetReply& r) { guarded([&] { checked(r); }); });
}

void WindowDownloadDialog::checked(const platform::NetReply& reply)
{
    const update::Verdict v = update::judge(reply, Module1::version);
    StaticText1->setText(v.message);
    // Only an Offered verdict changes the buttons; every other verdict just replaces the message.
    if (v.outcome == update::Outcome::Offered) {
        PushButton1->setText(QStringLiteral("Later"));
        PushButton2->show();
    }
}

void WindowDownloadDialog::PushButton1_Pressed()
{
    close();
}

void WindowDownloadDialog::PushButton2_Pressed()
{
    // A press while a download runs is ignored; downloader_ is cleared only by arrived(), failed()
    // or stop().
    if (downloader_)
        return;
    // freeName picks the file name in the desktop folder; QSaveFile writes aside and only puts the
    // file at destination_ when it is committed.
    destination_ = update::freeName(platform::desktop().folder(), Module1::appname);
    file_ = std::make_unique<QSaveFile>(destination_);
    // Clearing the per-download state lets a retry after failed() start from nothing.
    head_.clear();
    tail_.clear();
    received_ = 0;
    writeFailed_ = false;
    if (!file_->open(QIODevice::WriteOnly)) {
        failed();
        return;
    }
    StaticText2->setText(QStringLiteral("Downloading to desktop...") + Module1::CR +
                         QStringLiteral("This window will close when finished."));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    StaticText2->show();
    PushButton2->setEnabled(false);
    // Each chunk goes to received() and the end goes to arrived(); a null transfer means the
    // download could not start.
    downloader_ = platform::network().download(
        QUrl(Module1::websource + Module1::appname + QStringLiteral(".zip")), update::kDownloadTimeoutMs,
        [this](const QByteArray& chunk, qint64, qint64 total) { guarded([&] { received(chunk, total); }); },
        [this](const platform::NetReply& r) { guarded([&] { arrived(r); }); });
    if (!downloader_)
        failed();
}

void WindowDownloadDialog::received(const QByteArray& chunk, qint64 total)
{
    if (!file_)
        return;
    // A short write is only flagged: the rest still streams in, and arrived() then refuses the
    // file.
    if (file_->write(chunk) != chunk.size())
        writeFailed_ = true;
    // Collects the first four bytes even across tiny chunks: a 1-byte chunk followed by a 10-byte
    // chunk gives 1 + 3 bytes.
    if (head_.size() < 4)
        head_ += chunk.left(4 - head_.size());
    tail_ += chunk;
    // Trims the front so tail_ never holds more than kTailKept bytes, however large the archive
    // is.
    if (tail_.size() > kTailKept)
        tail_.remove(0, tail_.size() - kTailKept);
    received_ += chunk.size();
    if (total > 0) {
        // Per mille, so that archives beyond the integer range still move the bar.
        ProgressBar1->setRange(0, 1000);
        // Example: 3,000,000 of 12,000,000 bytes gives 250 of 1000; min keeps the bar full if more
        // than the total arrives.
        ProgressBar1->setValue(static_cast<int>(std::min<qint64>(1000, received_ * 1000 / total)));
    } else {
        ProgressBar1->setRange(0, 0); // unknown total: the busy bar
    }
}

void WindowDownloadDialog::arrived(const platform::NetReply& reply)
{
    downloader_.reset(); // finished: Download may start a new one after a failure
    // The archive counts as whole only with no error, HTTP 200, every write done, a byte count
    // equal to any declared length (negative means none was declared), and isZip accepting the
    // kept head, tail and size.
    const bool whole = reply.error == platform::NetError::None && reply.status == 200 && !writeFailed_ &&
                       (reply.declared < 0 || reply.declared == received_) && update::isZip(head_, tail_, received_);
    // Kept only when it is all on the disk: a full disk keeps and opens
    // nothing.
    if (!whole || !file_ || !platform::commitSave(*file_, nullptr)) {
        failed();
        return;
    }
    // The committed file is released before the desktop opens it.
    file_.reset();
    platform::desktop().open(destination_);
    close();
}

void WindowDownloadDialog::failed()
{
    // cancelWriting discards what was written, so nothing partial is left on the desktop.
    if (file_)
        file_->cancelWriting();
    file_.reset();
    downloader_.reset();
    ProgressBar1->hide();
    StaticText2->setText(update::failedDownloadMessage());
    StaticText2->show();
    // Download is enabled again so the user can retry.
    PushButton2->setEnabled(true);
}

void WindowDownloadDialog::stop()
{
    // Nothing of an unfinished archive is kept, and no answer reaches a
    // closed window.
    checker_.reset();
    downloader_.reset();
    if (file_)
        file_->cancelWriting();
    file_.reset();
}

void WindowDownloadDialog::closing()
{
    // Closing drops any check or download in progress, as the destructor does.
    stop();
}

WindowDownloadDialog& WindowDownload()
{
    return windowInstance(instance);
}
