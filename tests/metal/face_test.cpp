// The window as a user sees it: every caption fits its fixed box in each
// plot type. With VELMO_SNAPSHOT_DIR set, each configuration is also saved
// as a PNG picture for a look by eye.
#include <QDir>
#include <QFontMetrics>

#include "kffixture.h"

using namespace Module1;

TEST_F(KfTest, CaptionsFitTheirBoxesInEveryPlotType)
{
    const QString snapshots = qEnvironmentVariable("VELMO_SNAPSHOT_DIR");
    for (Integer type = 11; type <= 19; ++type) {
        SCOPED_TRACE(type);
        dlc(1) = type % 2 == 0 ? 1 : -1;
        iDavies(1) = type == 16 ? 1 : 0;
        no = 1;
        WindowKfDialog& w = openFor(type);
        w.BevelButtonExample1->click();
        if (type == 12) {
            // The series navigator, editing the second of three series.
            io = 1;
            no = 3;
            no2 = 2;
        }
        w.refresh();
        for (QLabel* label : w.findChildren<QLabel*>()) {
            if (label->isHidden() || label->text().isEmpty())
                continue;
            const QFontMetrics fm(label->font());
            const QString name = label->objectName();
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height() + 2) << name.toStdString();
            } else {
                for (const QString& line : label->text().split('\n'))
                    EXPECT_LE(fm.horizontalAdvance(line), label->width()) << name.toStdString();
            }
        }
        if (!snapshots.isEmpty())
            w.grab().save(QDir(snapshots).filePath(QStringLiteral("windowkf_%1.png").arg(type)));
        io = 0;
    }
}
