// The update check and download, through the network and desktop doubles:
// what each reply means, what the window shows and offers, and which
// archives are kept.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/testing/netdoubles.h"
#include "tests/support/fulldisk.h"
#include "tests/support/windowtest.h"
#include "windows/help/update.h"
#include "windows/help/windowdownload.h"

namespace update {
// Readable failures: the outcome by its name.
void PrintTo(Outcome o, std::ostream* os)
{
    // The cast enum value indexes this array, so its order must follow Outcome's declaration
    // order.
    static const char* const names[] = {"NoNetwork", "BadLink", "UpToDate", "RunningNewer", "Offered"};
    *os << names[static_cast<int>(o)];
}
} // namespace update

using namespace Module1;
using platform::NetError;
using platform::NetReply;
using update::Outcome;

namespace {

// The running version given to judge and to the window. A reply equal to it means UpToDate.
const QString kRunning = QStringLiteral("6.20 May 1, 2026");

// declared keeps NetReply's default; tests that need a total set it afterwards.
NetReply answer(const QByteArray& body, int status = 200, NetError error = NetError::None)
{
    NetReply r;
    r.body = body;
    r.status = status;
    r.error = error;
    return r;
}

// Zip fields are little-endian; le16(b, 10) appends the bytes 0x0A 0x00.
void le16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void le32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// A zip archive holding one stored file "a.txt" ("hi"), laid out as the
// PKWARE APPNOTE gives it (CRC-32 of "hi" = 0xD8932AAC).
QByteArray zipFixture()
{
    const QByteArray name = "a.txt", data = "hi";
    QByteArray z;
    // Local header: fixed fields, then CRC and the two sizes, both 2 because the data is stored,
    // then the name length with no extra field, then the name and data.
    le32(z, 0x04034b50);
    le16(z, 10), le16(z, 0), le16(z, 0), le16(z, 0), le16(z, 0);
    le32(z, 0xD8932AAC), le32(z, 2), le32(z, 2);
    le16(z, static_cast<quint16>(name.size())), le16(z, 0);
    z += name + data;
    // The central directory starts after the 30-byte fixed local header, the 5-byte name and 2
    // data bytes: 37.
    const quint32 dirAt = static_cast<quint32>(z.size());
    le32(z, 0x02014b50);
    le16(z, 20), le16(z, 10), le16(z, 0), le16(z, 0), le16(z, 0), le16(z, 0);
    le32(z, 0xD8932AAC), le32(z, 2), le32(z, 2);
    le16(z, static_cast<quint16>(name.size())), le16(z, 0), le16(z, 0), le16(z, 0), le16(z, 0);
    le32(z, 0), le32(z, 0);
    z += name;
    // A 46-byte fixed central entry plus the 5-byte name makes dirSize 51. With the 22-byte end
    // record, the archive is 110 bytes.
    const quint32 dirSize = static_cast<quint32>(z.size()) - dirAt;
    le32(z, 0x06054b50);
    // One entry on this disk and in total. A zero comment length makes the archive end right after
    // this record.
    le16(z, 0), le16(z, 0), le16(z, 1), le16(z, 1);
    le32(z, dirSize), le32(z, dirAt);
    le16(z, 0);
    return z;
}

class UpdateWindow : public WindowTest {
  protected:
    // Sets the globals the window reads: running version, link base and app name. The fake desktop
    // is pointed at a temporary folder so downloads land there.
    void SetUp() override
    {
        WindowTest::SetUp();
        version = kRunning;
        websource = QStringLiteral("https://velmo.example.org/programs/");
        appname = QStringLiteral("Velmo.app");
        net.desktop.dir = desktop.path();
    }
    void TearDown() override
    {
        // Closing any visible window lets the next WindowDownload() build a fresh window that
        // checks anew.
        if (QWidget* w = openWindow())
            w->close();
        WindowTest::TearDown();
    }
    static QWidget* openWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "WindowDownload" && w->isVisible())
                return w;
        return nullptr;
    }
    // Opens the window and answers its check with an offer.
    WindowDownloadDialog& offered()
    {
        WindowDownloadDialog& w = WindowDownload();
        // Answers the newest request, which is the check the window has just sent.
        net.network.answer(net.network.requests.size() - 1, answer("10.00 June 1, 2027"));
        return w;
    }
    QStringList desktopFiles() const { return QDir(desktop.path()).entryList(QDir::Files); }

    QTemporaryDir desktop;
    FakeNet net;
};

} // namespace

TEST(UpdateJudge, RepliesAndTheirMessages)
{
    // The expected messages join lines with CR, so it is set to the same "\n" the cases use.
    Module1::CR = QStringLiteral("\n");
    const QString cr = QStringLiteral("\n");
    const QString badLink = "There is a problem with the update link." + cr + "Please use a browser to access link.";
    const QString noNet =
        "Web connection was unsuccessful." + cr + "Please check network or use a browser to access link.";
    const QString upToDate =
        "You are running version " + kRunning + "." + cr + cr + "This 64 bit version of Velmo is up to date.";
    struct Case {
        NetReply reply;
        Outcome outcome;
        QString message;
    };
    // A trailing newline, line separator or byte-order mark still passes. A valid line with status
    // 404 does not, nor do several lines, unparsable or oversized versions, or invisible
    // characters inside a version. Each network error gives NoNetwork.
    const Case cases[] = {
        {answer("6.20 May 1, 2026"), Outcome::UpToDate, upToDate},
        {answer("6.20 May 1, 2026\n"), Outcome::UpToDate, upToDate},
        {answer("10.00 June 1, 2027"), Outcome::Offered,
         "The newest version is 10.00 June 1, 2027." + cr + "You are running version " + kRunning + "." + cr + cr +
             "Download latest version to desktop?"},
        {answer("6.10 March 1, 2026"), Outcome::RunningNewer,
         "You are running version " + kRunning + cr + "which is newer than online 6.10 March 1, 2026."},
        {answer(""), Outcome::BadLink, badLink},
        {answer("<html><body>moved</body></html>"), Outcome::BadLink, badLink},
        // A page inside a long line is a page too, though a message would
        // show only the line's ends.
        {answer("10.00 " + QByteArray(100, 'a') + "<html><body>moved</body></html>" + QByteArray(100, 'b')),
         Outcome::BadLink, badLink},
        {answer("6.30 June 1, 2026", 404), Outcome::BadLink, badLink},
        {answer("6.30 June\n6.40 July"), Outcome::BadLink, badLink},
        // Every line or paragraph separator breaks a line: a reply of
        // several lines is no version file, whatever separates them.
        {answer("99.0 first\u2028second\u2028third"), Outcome::BadLink, badLink},
        {answer("99.0 first\u2029second"), Outcome::BadLink, badLink},
        {answer("99.0 first\u0085second"), Outcome::BadLink, badLink},
        {answer("99.0 first\rsecond"), Outcome::BadLink, badLink},
        {answer("99.0 first\vsecond"), Outcome::BadLink, badLink},
        {answer("99.0 first\fsecond"), Outcome::BadLink, badLink},
        {answer("99.0 first\x1esecond"), Outcome::BadLink, badLink},
        {answer("6.20 May 1, 2026\u2028"), Outcome::UpToDate, upToDate},
        {answer("June 2026"), Outcome::BadLink, badLink},
        // Hostile replies: megabytes on one line, a segment past the
        // comparison's integer, control characters (never shown).
        {answer("0.1 " + QByteArray(4 << 20, 'x')), Outcome::BadLink, badLink},
        {answer("0.1 " + QByteArray(platform::kMostGetBytes, ' ')), Outcome::BadLink, badLink},
        {answer("99999999999.1 June 1, 2027"), Outcome::BadLink, badLink},
        {answer("6.4294967297 June 1, 2027"), Outcome::BadLink, badLink},
        {answer("6.10 March\x07 1,\x1b 2026"), Outcome::RunningNewer,
         "You are running version " + kRunning + cr + "which is newer than online 6.10 March 1, 2026."},
        // A control or format character inside a version, or right after
        // it, leaves no version: "1<ETB>4" is not 14, "6.2<NUL>1" not 6.21,
        // "6<ZWSP>.30" not 6.30.
        {answer(QByteArray("1\x17") + "4 June 1, 2027"), Outcome::BadLink, badLink},
        {answer(QByteArray("6.2") + '\0' + "1 June 1, 2026"), Outcome::BadLink, badLink},
        {answer("6\u200b.30 June 1, 2026"), Outcome::BadLink, badLink},
        {answer(QByteArray("6.10") + '\0' + " March\x07 1,\x1b 2026"), Outcome::BadLink, badLink},
        {answer("7\u00ad.0 June 1, 2027"), Outcome::BadLink, badLink},
        // A byte-order mark before the text is no part of the version.
        {answer(QByteArray("\xef\xbb\xbf") + "6.20 May 1, 2026"), Outcome::UpToDate, upToDate},
        {answer("", 0, NetError::Timeout), Outcome::NoNetwork, noNet},
        {answer("", 0, NetError::Tls), Outcome::NoNetwork, noNet},
        {answer("", 0, NetError::Refused), Outcome::NoNetwork, noNet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body.toStdString() + " " + std::to_string(c.reply.status));
        // Each reply is judged against kRunning. Both the outcome and the exact message text must
        // match.
        const update::Verdict v = update::judge(c.reply, kRunning);
        EXPECT_EQ(v.outcome, c.outcome);
        EXPECT_EQ(v.message, c.message);
    }
}

TEST(UpdateJudge, ZipAndFreeNames)
{
    const QByteArray zip = zipFixture();
    const QByteArray tail = zip.right(100);
    // isZip takes the first four bytes, the body and the declared size.
    EXPECT_TRUE(update::isZip(zip.left(4), zip, zip.size()));
    // In both failing calls the body matches the declared size, so the rejection comes from the
    // archive's layout.
    EXPECT_FALSE(update::isZip(zip.left(4), zip.left(zip.size() - 1), zip.size() - 1)) << "cut short";
    EXPECT_FALSE(update::isZip("<htm", "<html></html>", 13));
    EXPECT_FALSE(update::isZip(zip.left(4), zip + "trailing", zip.size() + 8));

    QTemporaryDir dir;
    // The free name is appname plus .zip.
    EXPECT_EQ(update::freeName(dir.path(), "Velmo.app"), dir.filePath("Velmo.app.zip"));
    // Each temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(dir.filePath("Velmo.app.zip")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("Velmo.app-2.zip")).open(QIODevice::WriteOnly);
    // With .zip and -2 both taken, the first free suffix is -3.
    EXPECT_EQ(update::freeName(dir.path(), "Velmo.app"), dir.filePath("Velmo.app-3.zip"));
}

TEST_F(UpdateWindow, ChecksWithoutWaitingAndShowsTheOutcome)
{
    // The check goes out as the window opens, before any reply, as the label shows.
    WindowDownloadDialog& w = WindowDownload();
    EXPECT_EQ(w.windowTitle(), "Update");
    EXPECT_EQ(w.EditField1->text(), websource);
    EXPECT_EQ(w.StaticText1->text(), "Checking for updates...");
    ASSERT_EQ(net.network.requests.size(), 1u);
    EXPECT_EQ(net.network.requests[0].url.toString(), websource + "velmo_version.txt");
    // The check allows 30 s; the download later allows 60 s.
    EXPECT_EQ(net.network.requests[0].timeoutMs, 30000);
    EXPECT_EQ(w.Label1->text(), "the Velmo developers");

    // The fake delivers the reply at once, so the window updates without running events.
    net.network.answer(0, answer("6.20 May 1, 2026\n"));
    EXPECT_TRUE(w.StaticText1->text().endsWith("up to date."));
    EXPECT_TRUE(w.PushButton2->isHidden());
    EXPECT_EQ(w.PushButton1->text(), "Close");
    w.close();

    WindowDownloadDialog& again = offered();
    EXPECT_EQ(net.network.requests.size(), 2u) << "a new window checks anew";
    EXPECT_FALSE(again.PushButton2->isHidden());
    EXPECT_EQ(again.PushButton1->text(), "Later");
    // The menu command while it is open brings the same window forward.
    main->_OptionCheckforupdates_Action();
    EXPECT_EQ(net.network.requests.size(), 2u);
}

TEST_F(UpdateWindow, NoNetworkSendsNothing)
{
    // Offline, the window fills in its message without sending any request.
    net.network.online = false;
    WindowDownloadDialog& w = WindowDownload();
    EXPECT_TRUE(net.network.requests.empty());
    EXPECT_EQ(w.StaticText1->text(), update::noNetworkMessage());
    EXPECT_EQ(w.EditField1->text(), websource);
}

TEST_F(UpdateWindow, ClosingAbortsTheCheck)
{
    WindowDownload().close();
    // live(0) false means closing aborted the check.
    EXPECT_FALSE(net.network.live(0));
}

TEST_F(UpdateWindow, AWholeArchiveIsKeptAndOpenedAndTheWindowCloses)
{
    // Taking the plain name makes the download land as -2.
    QFile(desktop.filePath("Velmo.app.zip")).open(QIODevice::WriteOnly); // the name is taken
    WindowDownloadDialog& w = offered();
    w.PushButton2->click();
    ASSERT_EQ(net.network.requests.size(), 2u);
    EXPECT_EQ(net.network.requests[1].url.toString(), websource + "Velmo.app.zip");
    EXPECT_EQ(net.network.requests[1].timeoutMs, 60000);
    EXPECT_FALSE(w.ProgressBar1->isHidden());
    EXPECT_FALSE(w.PushButton2->isEnabled()) << "no second download while one runs";

    const QByteArray zip = zipFixture();
    // The bar runs to 1000: 10 of 110 bytes gives 10 * 1000 / 110 = 90.
    net.network.feed(1, zip.left(10), zip.size());
    EXPECT_EQ(w.ProgressBar1->maximum(), 1000);
    EXPECT_EQ(w.ProgressBar1->value(), 10 * 1000 / zip.size());
    net.network.feed(1, zip.mid(10), zip.size());
    // The body came through feed. The final reply only ends the transfer, and its declared total
    // matches what arrived.
    NetReply done = answer({});
    done.declared = zip.size();
    net.network.answer(1, done);

    const QString kept = desktop.filePath("Velmo.app-2.zip");
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), zip);
    // Only the kept archive is handed to the desktop to open.
    EXPECT_EQ(net.desktop.opened, QStringList{kept});
    // Runs events so the window's close can take effect before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(openWindow(), nullptr);
}

TEST_F(UpdateWindow, UnknownTotalShowsTheBusyBar)
{
    WindowDownloadDialog& w = offered();
    w.PushButton2->click();
    // A declared total of -1 means unknown, and a 0 maximum makes QProgressBar show its busy
    // state.
    net.network.feed(1, "PK", -1);
    EXPECT_EQ(w.ProgressBar1->maximum(), 0);
}

TEST_F(UpdateWindow, AFailedDownloadKeepsNothing)
{
    const QByteArray zip = zipFixture();
    struct Case {
        const char* what;
        QByteArray body;
        int status;
        qint64 declared;
        NetError error;
    };
    // Each case fails in one way: a 404, 5 bytes short of the declared size, a page instead of an
    // archive, or a timeout after 10 bytes.
    const Case cases[] = {
        {"not found", zip, 404, -1, NetError::None},
        {"short", zip.left(zip.size() - 5), 200, zip.size(), NetError::None},
        {"not a zip", "<html>not here</html>", 200, -1, NetError::None},
        {"time-out", zip.left(10), 0, -1, NetError::Timeout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the list makes offered() answer request 0 again, so the download is request 1
        // in every case.
        net.network.requests.clear();
        WindowDownloadDialog& w = offered();
        w.PushButton2->click();
        net.network.feed(1, c.body, c.declared);
        NetReply done = answer({}, c.status, c.error);
        done.declared = c.declared;
        net.network.answer(1, done);
        // Nothing may be left behind, not even a partial file.
        EXPECT_TRUE(desktopFiles().isEmpty());
        EXPECT_TRUE(net.desktop.opened.isEmpty());
        EXPECT_TRUE(w.ProgressBar1->isHidden());
        EXPECT_EQ(w.StaticText2->text(), update::failedDownloadMessage());
        EXPECT_TRUE(w.PushButton2->isEnabled());
        w.close();
    }
}

// A whole archive onto a full desktop: nothing is kept (Qt 6.4's commit()
// alone reports success and keeps an empty archive), nothing is opened, the
// files there stay as they were, and the window says the download failed.
class UpdateOnAFullDisk : public UpdateWindow, public ::testing::WithParamInterface<FullDiskFolder::Kind> {};

TEST_P(UpdateOnAFullDisk, KeepsAndOpensNothing)
{
    FullDiskFolder disk(GetParam());
    if (!disk.ready())
        GTEST_SKIP() << disk.why().toStdString();
    // 32 bytes repeated 25 times gives an 800-byte file that must survive the fill unchanged.
    const QByteArray earlier = QByteArray("an earlier file on the desktop, ").repeated(25);
    disk.earlier("notes.txt", earlier);
    disk.fill();
    net.desktop.dir = disk.folder();
    WindowDownloadDialog& w = offered();
    w.PushButton2->click();
    const QByteArray zip = zipFixture();
    net.network.feed(1, zip, zip.size());
    NetReply done = answer({});
    done.declared = zip.size();
    net.network.answer(1, done);
    EXPECT_EQ(disk.files(), QStringList{"notes.txt"});
    EXPECT_EQ(disk.contents("notes.txt").toStdString(), earlier.toStdString());
    EXPECT_TRUE(net.desktop.opened.isEmpty());
    EXPECT_EQ(w.StaticText2->text(), update::failedDownloadMessage());
    EXPECT_TRUE(w.PushButton2->isEnabled());
    // Unlike a kept archive, a failed save leaves the window open.
    EXPECT_NE(openWindow(), nullptr);
}

// Runs the test once per folder kind, each named by fullDiskName.
INSTANTIATE_TEST_SUITE_P(Disks, UpdateOnAFullDisk,
                         ::testing::Values(FullDiskFolder::Kind::Tmpfs, FullDiskFolder::Kind::FailingFlush),
                         [](const auto& info) { return std::string(fullDiskName(info.param)); });

TEST_F(UpdateWindow, AnUnwritableDesktopStartsNoDownload)
{
    // With a folder that does not exist, the click must not start a download: only the check
    // request is sent.
    net.desktop.dir = desktop.filePath("no/such/folder");
    WindowDownloadDialog& w = offered();
    w.PushButton2->click();
    EXPECT_EQ(net.network.requests.size(), 1u);
    EXPECT_EQ(w.StaticText2->text(), update::failedDownloadMessage());
    EXPECT_TRUE(net.desktop.opened.isEmpty());
}

TEST_F(UpdateWindow, ClosingMidwayWritesNothing)
{
    WindowDownloadDialog& w = offered();
    w.PushButton2->click();
    // Delivers 20 of 1000 declared bytes, so the download is still running when the window closes.
    net.network.feed(1, zipFixture().left(20), 1000);
    w.close();
    EXPECT_FALSE(net.network.live(1));
    // Runs deferred deletions so anything deleted on close is gone before the desktop is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(desktopFiles().isEmpty());
    EXPECT_TRUE(net.desktop.opened.isEmpty());
}
