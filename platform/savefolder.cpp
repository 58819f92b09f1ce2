/*
 * Keeps the folder of the last saved file in a file-local string for this run; saveDialogFolder
 * returns it while it is still a directory, else the documents location, else the home folder.
 */
#include "platform/savefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

QString lastFolder;

} // namespace

QString saveDialogFolder()
{
    // A folder removed since is no place to start.
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return dir;
}

void rememberSavedFile(const QString& path)
{
    if (!path.isEmpty())
        lastFolder = QFileInfo(path).absolutePath();
}

void forgetSaveFolder()
{
    lastFolder.clear();
}

} // namespace platform
