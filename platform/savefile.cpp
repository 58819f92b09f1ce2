#include "platform/savefile.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace platform {

namespace {

// Why a write failed, in words the user can act on. A write that the disk
// cut short (the kernel took part of the bytes, then had no room) sets no
// error text: Qt then says only "Unknown error".
QString whyNotWritten(const QFileDevice& file)
{
    const QString why = file.errorString();
    const QString unknown = QCoreApplication::translate("QIODevice", "Unknown error");
    if (file.error() == QFileDevice::NoError || why.isEmpty() || why == unknown)
        return QStringLiteral("The disk is full, or the write was cut short.");
    return why;
}

class FileFlush final : public SaveFlush {
  public:
    QString flush(QFileDevice& file) override
    {
        if (file.flush() && file.error() == QFileDevice::NoError)
            return {};
        return whyNotWritten(file);
    }
};

FileFlush fileFlush;
SaveFlush* currentFlush = &fileFlush;

} // namespace

void install(SaveFlush* flush)
{
    currentFlush = flush != nullptr ? flush : &fileFlush;
}

bool commitSave(QSaveFile& file, QString* error)
{
    auto fail = [&](const QString& why) {
        file.cancelWriting();
        if (error != nullptr)
            *error = why;
        return false;
    };
    if (!file.isOpen())
        return fail(file.errorString());
    if (file.error() != QFileDevice::NoError)
        return fail(whyNotWritten(file));
    const QString why = currentFlush->flush(file);
    if (!why.isEmpty())
        return fail(why);
    if (!file.commit() || file.error() != QFileDevice::NoError) {
        if (error != nullptr)
            *error = whyNotWritten(file);
        return false;
    }
    return true;
}

bool saveFile(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error != nullptr)
            *error = file.errorString();
        return false;
    }
    if (!write(file)) {
        const QString why = whyNotWritten(file);
        file.cancelWriting();
        if (error != nullptr)
            *error = why;
        return false;
    }
    return commitSave(file, error);
}

} // namespace platform
