#include "platform/savefile.h"

#include <QSaveFile>

namespace platform {

namespace {

class FileFlush final : public SaveFlush {
  public:
    QString flush(QFileDevice& file) override
    {
        if (file.flush() && file.error() == QFileDevice::NoError)
            return {};
        const QString why = file.errorString();
        return why.isEmpty() ? QStringLiteral("The file could not be written to the end.") : why;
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
        return fail(file.errorString());
    const QString why = currentFlush->flush(file);
    if (!why.isEmpty())
        return fail(why);
    if (!file.commit() || file.error() != QFileDevice::NoError) {
        if (error != nullptr)
            *error = file.errorString();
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
        const QString why = file.errorString();
        file.cancelWriting();
        if (error != nullptr)
            *error = why;
        return false;
    }
    return commitSave(file, error);
}

} // namespace platform
