// A folder on a full disk, for the tests of the writers (keep records, PNG,
// PDF, the update download). Three kinds:
// - Tmpfs: a 64 KB tmpfs mounted over a temporary folder and filled to the
//   last byte once the earlier files are in it. Mounting needs root (CI runs
//   as root); elsewhere the folder is not ready and the test skips.
// - FailingFlush: a plain temporary folder, and the flush that ends every
//   save fails as on a full disk (FullDiskFlush), so the test runs anywhere.
// - NearlyFull: the tmpfs with 8 KB left once filled, so that a larger
//   write is cut short part way (the kernel takes what fits) rather than
//   refused outright. Needs root as Tmpfs does.
// Any of them can be made read-only (makeReadOnly).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>

#include "platform/testing/doubles.h"

class FullDiskFolder {
  public:
    enum class Kind { Tmpfs, FailingFlush, NearlyFull };

    explicit FullDiskFolder(Kind kind) : kind_(kind)
    {
        if (!dir_.isValid()) {
            why_ = QStringLiteral("no temporary folder");
            return;
        }
        if (kind != Kind::FailingFlush) {
            const QByteArray where = QFile::encodeName(dir_.path());
            if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0) {
                why_ = QStringLiteral("mounting a tmpfs is not permitted here: ") +
                       QString::fromLocal8Bit(strerror(errno));
                return;
            }
            mounted_ = where;
        }
        ready_ = true;
    }
    ~FullDiskFolder()
    {
        if (!mounted_.isEmpty())
            ::umount2(mounted_.constData(), MNT_DETACH);
        else if (readOnly_)
            QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    FullDiskFolder(const FullDiskFolder&) = delete;
    FullDiskFolder& operator=(const FullDiskFolder&) = delete;

    bool ready() const { return ready_; }
    // Why the folder could not be made (for GTEST_SKIP).
    QString why() const { return why_; }
    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Writes a file that is there before the disk fills.
    void earlier(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QByteArray contents(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The files in the folder, but the filler.
    QStringList files() const
    {
        QStringList names = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(kFiller);
        return names;
    }

    // From now on the disk is full: the tmpfs is filled to its last byte, or
    // the flush that ends each save fails.
    void fill()
    {
        if (kind_ == Kind::FailingFlush) {
            flush_ = std::make_unique<FullDiskFlush>();
            return;
        }
        QFile filler(path(kFiller));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        // The last block may have left a few bytes of room.
        while (filler.write("x", 1) == 1) {
        }
        if (kind_ == Kind::NearlyFull)
            filler.resize(filler.size() - kNearlyFullRoom);
    }

    // From now on the folder takes no new file: the tmpfs is mounted again
    // read-only (root writes in any folder whatever its permissions), or a
    // plain folder loses its write permission. False when a file can still
    // be made in it (root without the tmpfs): the test cannot try it then.
    bool makeReadOnly()
    {
        readOnly_ = true;
        if (!mounted_.isEmpty()) {
            if (::mount("tmpfs", mounted_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0)
                return false;
        } else {
            QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        QFile probe(path(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        return true;
    }

    // The room a nearly full disk has left (two pages of the tmpfs).
    static constexpr qint64 kNearlyFullRoom = 8192;

  private:
    static inline const QString kFiller = QStringLiteral("filler");
    Kind kind_;
    QTemporaryDir dir_;
    QByteArray mounted_;
    bool ready_ = false;
    bool readOnly_ = false;
    QString why_;
    std::unique_ptr<FullDiskFlush> flush_;
};

inline const char* fullDiskName(FullDiskFolder::Kind kind)
{
    switch (kind) {
    case FullDiskFolder::Kind::Tmpfs:
        return "Tmpfs";
    case FullDiskFolder::Kind::FailingFlush:
        return "FailingFlush";
    case FullDiskFolder::Kind::NearlyFull:
        return "NearlyFull";
    }
    return "";
}
