#include "windows/help/update.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QtEndian>

#include "model/module1.h"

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

Verdict judge(const platform::NetReply& reply, const QString& running)
{
    const QString cr = Module1::CR;
    if (reply.error != platform::NetError::None)
        return {Outcome::NoNetwork, noNetworkMessage()};
    const QString online = QString::fromUtf8(reply.body).trimmed();
    const QString published = leadingVersion(online);
    const QString mine = leadingVersion(running);
    if (reply.status != 200 || online.isEmpty() || online.contains(u'<') || online.contains(u'\n') ||
        online.contains(u'\r') || published.isEmpty() || mine.isEmpty())
        return {Outcome::BadLink, QStringLiteral("There is a problem with the update link.") + cr +
                                      QStringLiteral("Please use a browser to access link.")};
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
