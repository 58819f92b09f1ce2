#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

#include "model/module1.h"
#include "model/trace.h"
#include "platform/paintergraphics.h"
#include "platform/testing/doubles.h"
#include "tests/support/fulldisk.h"
#include "tests/support/memorypages.h"

TEST(Tracing, WritesOnlyWhenTheSwitchIsOn)
{
    FakePlatform fake;
    Module1::track = false;
    Module1::trace("WindowKa.store, 1");
    EXPECT_TRUE(fake.log.lines.isEmpty());
    Module1::track = true;
    Module1::trace("WindowKa.store, 1");
    Module1::track = false;
    EXPECT_EQ(fake.log.lines, QStringList{"Tracking on: WindowKa.store, 1"});
}

TEST(Choice, AnswersFromTheDialogSeam)
{
    FakePlatform fake;
    fake.dialogs.choiceAnswers = {2};
    EXPECT_EQ(Module1::choice("Check?", "why", "OK", "Change", "Cancel"), 2);
    EXPECT_EQ(Module1::choice("Again?", "", "OK", "", ""), 0);
}

namespace {

// A character of two UTF-16 units.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

QString letters(qsizetype n, char16_t c = u'a')
{
    return QString(n, QChar(c));
}

} // namespace

// A message's lines: a line of up to 120 characters stays whole; a longer
// one breaks at its last blank that leaves 120 or fewer; a word longer than
// a line goes on in pieces of 120; every word is there, in order, and a
// character of two UTF-16 units (an emoji) stays whole on one line.
TEST(MessageLines, BreakAtBlanksAndKeepEveryWord)
{
    const QString a120 = letters(120);
    const struct {
        const char* what;
        QString text;
        QStringList lines;
    } cases[] = {
        {"short", QStringLiteral("Error in cyclic "), {QStringLiteral("Error in cyclic ")}},
        {"exactly 120", letters(59) + u' ' + letters(60, u'b'), {letters(59) + u' ' + letters(60, u'b')}},
        {"one word of exactly 120", a120, {a120}},
        {"121 at a blank", letters(60) + u' ' + letters(60, u'b'), {letters(60), letters(60, u'b')}},
        {"a word longer than a line", letters(300), {a120, a120, letters(60)}},
        {"a long word after short ones",
         QStringLiteral("Saved to ") + letters(250) + QStringLiteral(" now"),
         {QStringLiteral("Saved to"), a120, a120, letters(10) + QStringLiteral(" now")}},
        {"several long words",
         letters(130) + u' ' + letters(130, u'b') + QStringLiteral(" end"),
         {a120, letters(10), letters(120, u'b'), letters(10, u'b') + QStringLiteral(" end")}},
        {"lines of their own", QStringLiteral("one\n") + letters(121), {QStringLiteral("one"), a120, letters(1)}},
        {"a pair across the break",
         letters(119) + kEmoji + letters(10, u'b'),
         {letters(119), kEmoji + letters(10, u'b')}},
        {"a pair ending the line",
         letters(118) + kEmoji + letters(10, u'b'),
         {letters(118) + kEmoji, letters(10, u'b')}},
        {"pairs only", kEmoji.repeated(61), {kEmoji.repeated(60), kEmoji}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString broken = platform::breakLongLines(c.text);
        EXPECT_EQ(broken.split(u'\n'), c.lines);
        for (const QString& line : broken.split(u'\n')) {
            EXPECT_LE(line.size(), 120);
            EXPECT_TRUE(QStringView(line).isValidUtf16()) << line.toStdString();
        }
    }
}

// Outside text past 120 characters is quoted as its first 60, an ellipsis
// and its last 59; a character of two UTF-16 units at either cut is left
// out whole, never halved.
TEST(MessageLines, LongOutsideTextKeepsItsEndsAndWholeCharacters)
{
    const QString e(QChar(0x2026));
    const struct {
        const char* what;
        QString text;
        QString shown;
    } cases[] = {
        {"120", letters(120), letters(120)},
        {"121", letters(60) + u'x' + letters(60, u'b'), letters(60) + e + letters(59, u'b')},
        {"a pair at the head's cut", letters(59) + kEmoji + letters(100, u'b'), letters(59) + e + letters(59, u'b')},
        {"a pair at the tail's cut", letters(100) + kEmoji + letters(58, u'b'), letters(60) + e + letters(58, u'b')},
        {"pairs only", kEmoji.repeated(100), kEmoji.repeated(30) + e + kEmoji.repeated(29)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = platform::elideLongText(c.text);
        EXPECT_EQ(shown, c.shown) << shown.toStdString();
        EXPECT_TRUE(QStringView(shown).isValidUtf16());
    }
}

TEST(PainterGraphics, DrawsOnAnImageAndDropsNonFiniteCoordinates)
{
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterGraphics g(painter);
        g.setColor(QColor(1, 1, 1));
        g.setPenSize(2);
        g.drawLine(10, 30, 90, 30);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        g.drawLine(nan, 0, 50, 50);
        g.drawText("x", std::numeric_limits<double>::infinity(), 10);
        g.setTextSize(0.2); // drawn at 1
        EXPECT_EQ(g.textSize(), 1.0);
        g.setTextSize(12);
        EXPECT_GT(g.textWidth("Kw"), 0);
        EXPECT_GT(g.textHeight(), g.textAscent());
        EXPECT_FALSE(g.newPage());
        EXPECT_EQ(g.width(), 100);
    }
    EXPECT_EQ(QColor(image.pixel(50, 30)).red(), 1);
    EXPECT_EQ(image.pixel(50, 10), QColor(Qt::white).rgb());
}

// Measures are kept between calls; every change of size, bold or italic
// must still measure in the font as it now is, and coming back to a font
// gives its measures again.
TEST(PainterGraphics, MeasuresFollowEveryFontChange)
{
    QImage image(100, 60, QImage::Format_ARGB32);
    QPainter painter(&image);
    PainterGraphics g(painter);
    const QString text = QStringLiteral("pAnalyte 1.00e-7 M");
    auto fresh = [&](int size, bool bold, bool italic) {
        QFont font = painter.font();
        font.setPixelSize(size);
        font.setBold(bold);
        font.setItalic(italic);
        return QFontMetricsF(font, painter.device());
    };
    struct Case {
        int size;
        bool bold, italic;
    };
    const Case cases[] = {{12, false, false}, {24, false, false}, {24, true, false},
                          {24, true, true},   {12, false, true},  {12, false, false}};
    for (const Case& c : cases) {
        g.setTextSize(c.size);
        g.setBold(c.bold);
        g.setItalic(c.italic);
        const QFontMetricsF expected = fresh(c.size, c.bold, c.italic);
        EXPECT_DOUBLE_EQ(g.textWidth(text), expected.horizontalAdvance(text)) << c.size << c.bold << c.italic;
        EXPECT_DOUBLE_EQ(g.textWidth(text), expected.horizontalAdvance(text)) << "again";
        EXPECT_DOUBLE_EQ(g.textHeight(), expected.height()) << c.size << c.bold << c.italic;
        EXPECT_DOUBLE_EQ(g.textAscent(), expected.ascent()) << c.size << c.bold << c.italic;
    }
}

// Measures outlive a painter: the next paint, on another device or in
// another family, still measures in its own font.
TEST(PainterGraphics, MeasuresKeptBetweenPaintsFollowTheFamilyAndTheDevice)
{
    const QString text = QStringLiteral("Oxidation Current, mA");
    struct Case {
        const char* family;
        bool pdf;
    };
    for (const Case c : {Case{"DejaVu Sans", false}, Case{"DejaVu Sans Mono", false}, Case{"DejaVu Serif", false},
                         Case{"DejaVu Sans", true}, Case{"DejaVu Sans Mono", true}, Case{"DejaVu Sans", false}}) {
        SCOPED_TRACE(testing::Message() << c.family << (c.pdf ? " on a PDF page" : " on a picture"));
        MemoryPages pages;
        QPainter painter;
        pages.begin(painter, c.pdf);
        QFont font(QString::fromLatin1(c.family));
        painter.setFont(font);
        PainterGraphics g(painter);
        g.setTextSize(17);
        font.setPixelSize(17);
        EXPECT_DOUBLE_EQ(g.textWidth(text), QFontMetricsF(font, painter.device()).horizontalAdvance(text));
    }
}

// Every writer saves through saveFile: the named file holds the new bytes
// only when the whole of them is on the disk; otherwise it keeps the earlier
// bytes, no temporary file is left, and there is a reason.
TEST(SaveFile, ReplacesTheFileOnlyWhenAllOfItIsWritten)
{
    struct Case {
        const char* what;
        bool writerSucceeds;
        bool diskFull;
        bool saved;
    };
    const Case cases[] = {
        {"written whole", true, false, true},
        {"the writer fails", false, false, false},
        {"the last flush fails", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("record.txt");
        {
            QFile earlier(path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        std::optional<FullDiskFlush> full;
        if (c.diskFull)
            full.emplace();
        QString why;
        const bool saved = platform::saveFile(
            path, [&](QIODevice& file) { return file.write("new") == 3 && c.writerSucceeds; }, &why);
        EXPECT_EQ(saved, c.saved);
        QFile back(path);
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        EXPECT_EQ(back.readAll().toStdString(), c.saved ? "new" : "earlier");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"record.txt"});
        EXPECT_EQ(why.isEmpty(), c.saved) << why.toStdString();
        if (c.diskFull) {
            EXPECT_EQ(full->flushes, 1);
            EXPECT_EQ(why, QStringLiteral("No space left on device"));
        }
    }
    QString why;
    EXPECT_FALSE(platform::saveFile(
        "/no/such/folder/record.txt", [](QIODevice&) { return true; }, &why));
    EXPECT_FALSE(why.isEmpty());
}

// On a disk with 8 KB left a 32 KB save is cut short part way: written at
// once (a keep record, a PDF) or in small parts (a PNG, whose parts wait
// in the file's buffer). Neither sets an error of its own; the reason names
// the cause, and the earlier file stays.
TEST(SaveFile, AWriteCutShortByTheDiskNamesTheCause)
{
    const QByteArray bytes(32 * 1024, 'x');
    struct Case {
        const char* what;
        std::function<bool(QIODevice&)> write;
    };
    const Case cases[] = {
        {"at once", [&](QIODevice& f) { return f.write(bytes) == bytes.size(); }},
        {"in parts",
         [&](QIODevice& f) {
             for (qsizetype at = 0; at < bytes.size(); at += 1024)
                 if (f.write(bytes.constData() + at, 1024) != 1024)
                     return false;
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FullDiskFolder disk(FullDiskFolder::Kind::NearlyFull);
        if (!disk.ready())
            GTEST_SKIP() << disk.why().toStdString();
        disk.earlier("plot.png", "earlier");
        disk.fill();
        QString why;
        EXPECT_FALSE(platform::saveFile(disk.path("plot.png"), c.write, &why));
        EXPECT_EQ(why, "The disk is full, or the write was cut short.");
        EXPECT_EQ(disk.contents("plot.png"), "earlier");
        EXPECT_EQ(disk.files(), QStringList{"plot.png"});
    }
}
