// The folder a save dialog starts in: the last one used in this run, else
// the documents folder.
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/savefolder.h"

TEST(SaveFolder, StartsWhereTheLastFileOfTheRunWasSaved)
{
    platform::forgetSaveFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(platform::saveDialogFolder(), documents.isEmpty() ? QDir::homePath() : documents);

    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    platform::rememberSavedFile(first.filePath("acid_keep.txt"));
    EXPECT_EQ(platform::saveDialogFolder(), QDir(first.path()).absolutePath());
    platform::rememberSavedFile(QString()); // a cancelled dialog changes nothing
    EXPECT_EQ(platform::saveDialogFolder(), QDir(first.path()).absolutePath());
    platform::rememberSavedFile(second.filePath("plot.png"));
    EXPECT_EQ(platform::saveDialogFolder(), QDir(second.path()).absolutePath());

    // A folder removed since falls back to the documents folder.
    const QString gone = second.path();
    second.remove();
    EXPECT_NE(platform::saveDialogFolder(), QDir(gone).absolutePath());
    platform::forgetSaveFolder();
}
