// The update check's decisions, apart from the window: what a reply of the
// program page means, and how a downloaded archive is judged and named.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/network.h"

namespace update {

inline constexpr int kCheckTimeoutMs = 30000;
inline constexpr int kDownloadTimeoutMs = 60000;

enum class Outcome { NoNetwork, BadLink, UpToDate, RunningNewer, Offered };

struct Verdict {
    Outcome outcome;
    QString message;
};

QString noNetworkMessage();
QString failedDownloadMessage();

// What the reply to the version file's request means for the running
// version text (a version number, a blank, a release date). The reply is
// trimmed; an empty one, a web page ("<"), more than one line (any line or
// paragraph separator breaks a line, U+2028 and NEL included), a status
// other than 200 or a text without a leading version number is a bad
// link; versions are compared by number, not as text. A reply longer
// than a GET delivers (platform::kMostGetBytes) or a version segment past
// the integer ("99999999999.1") is a bad link too, and so is a version
// with a control or format character in it or right after it ("1<ETB>4");
// control characters elsewhere in a reply are never shown, and a long
// reply is elided as a message line is.
Verdict judge(const platform::NetReply& reply, const QString& running);

// The leading version number of a version text ("6.20 May 1, 2026" gives
// "6.20"), or empty.
QString leadingVersion(const QString& text);

// Whether bytes form a zip archive: a local file header first and a
// well-formed end-of-central-directory record at the end.
bool isZip(const QByteArray& head, const QByteArray& tail, qint64 size);

// The first free name in folder of base + ".zip", base + "-2.zip", ...
QString freeName(const QString& folder, const QString& base);

} // namespace update
