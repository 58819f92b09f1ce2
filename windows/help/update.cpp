#include "windows/help/update.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QtEndian>
#include <algorithm>

#include "model/module1.h"
#include "platform/seams.h"

namespace update {

QString noNetworkMessage()
{
    return QStringLiteral("Web connection was unsuccessful.") + Module1::CR +
           QStringLiteral("Please check network or use a browser to access link.");
}

QString failedDownloadMessage()
{
    return QStringLiteral("The download was unsuccessful.") + Module1::CR +
           QStringLiteral("Please use a browser to access link.");
}

QString leadingVersion(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^(\d+(?:\.\d+)*)(?:\s|$))"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

namespace {

// Whether every segment of a version number fits the comparison's integer:
// "99999999999.1" is no version, not the newest one.
bool segmentsFit(const QString& version)
{
    for (const QString& segment : version.split(u'.')) {
        bool fits = false;
        segment.toInt(&fits);
        if (!fits)
            return false;
    }
    return true;
}

// Whether c ends a line or a paragraph anywhere text is shown: line feed,
// vertical tab, form feed, carriage return, the information separators
// 0x1C-0x1E, NEL (U+0085), and the Unicode line and paragraph separators
// (U+2028, U+2029).
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || (u >= 0x1C && u <= 0x1E) || u == 0x85 || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

// The reply as a message shows it: without control characters (a NUL and
// the like), a long line elided as any message line is.
QString shown(const QString& reply)
{
    QString out;
    for (QChar c : reply)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            out.append(c);
    return platform::elideLongText(out);
}

} // namespace

Verdict judge(const platform::NetReply& reply, const QString& running)
{
    const QString cr = Module1::CR;
    if (reply.error != platform::NetError::None)
        return {Outcome::NoNetwork, noNetworkMessage()};
    const Verdict badLink{Outcome::BadLink, QStringLiteral("There is a problem with the update link.") + cr +
                                                QStringLiteral("Please use a browser to access link.")};
    // The version file is one short line: anything longer is no version file.
    if (reply.body.size() > platform::kMostGetBytes)
        return badLink;
    // (A byte-order mark before the text is dropped by the UTF-8 reading.)
    const QString text = QString::fromUtf8(reply.body).trimmed();
    const QString online = shown(text);
    // The version is read as it was sent: a control or format character
    // inside it ("1<ETB>4", "6<ZWSP>.30") leaves no version, not another
    // one. Dropping such characters is for showing the reply only.
    const QString published = leadingVersion(text);
    const QString mine = leadingVersion(running);
    // The version file is one line: a reply of several is no version file.
    const bool severalLines = std::any_of(text.begin(), text.end(), isLineBreak);
    // A web page is known by a "<" anywhere in the reply as sent, not only
    // in the part a message would show of it.
    if (reply.status != 200 || online.isEmpty() || text.contains(u'<') || severalLines || published.isEmpty() ||
        mine.isEmpty() || !segmentsFit(published) || !segmentsFit(mine))
        return badLink;
    const int order = QVersionNumber::compare(QVersionNumber::fromString(published), QVersionNumber::fromString(mine));
    if (order == 0)
        return {Outcome::UpToDate, QStringLiteral("You are running version ") + running + u'.' + cr + cr +
                                       QStringLiteral("This 64 bit version of Velmo is up to date.")};
    if (order < 0)
        return {Outcome::RunningNewer, QStringLiteral("You are running version ") + running + cr +
                                           QStringLiteral("which is newer than online ") + online + u'.'};
    return {Outcome::Offered, QStringLiteral("The newest version is ") + online + u'.' + cr +
                                  QStringLiteral("You are running version ") + running + u'.' + cr + cr +
                                  QStringLiteral("Download latest version to desktop?")};
}

bool isZip(const QByteArray& head, const QByteArray& tail, qint64 size)
{
    // PKWARE APPNOTE: a local file header starts "PK\3\4"; the end of
    // central directory record "PK\5\6" is 22 bytes plus its comment and
    // ends the file.
    if (size < 22 + 4 || !head.startsWith(QByteArrayLiteral("PK\x03\x04")))
        return false;
    const QByteArray end = QByteArrayLiteral("PK\x05\x06");
    for (qsizetype at = tail.lastIndexOf(end); at >= 0; at = at > 0 ? tail.lastIndexOf(end, at - 1) : -1) {
        if (at + 22 > tail.size())
            continue;
        const auto* p = reinterpret_cast<const uchar*>(tail.constData() + at);
        const quint16 comment = qFromLittleEndian<quint16>(p + 20);
        const quint32 dirSize = qFromLittleEndian<quint32>(p + 12);
        const quint32 dirOffset = qFromLittleEndian<quint32>(p + 16);
        const qint64 recordStart = size - tail.size() + at;
        if (at + 22 + comment == tail.size() && static_cast<qint64>(dirOffset) + dirSize <= recordStart)
            return true;
    }
    return false;
}

QString freeName(const QString& folder, const QString& base)
{
    const QDir dir(folder);
    QString name = base + QStringLiteral(".zip");
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = base + QStringLiteral("-%1.zip").arg(n);
    return dir.filePath(name);
}

} // namespace update
