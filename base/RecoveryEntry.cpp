/*
 * Turns the facts about one recovery copy into a small text and back. Format writes a header line
 * and then one line per field; Parse accepts only that exact header, needs the seven fixed keys
 * and fills the caller's entry only after the checks have passed. The session folder is not in the
 * text, so a caller sets it before Parse, and MetaPath and DataPath build on it.
 */
#include "base/RecoveryEntry.h"

#include <QList>
#include <QMap>
#include <QUrl>

namespace {
const QByteArray kHeader = QByteArrayLiteral("tarnbeck-recovery 1");
const QByteArray kMetaSuffix = QByteArrayLiteral(".meta");

QByteArray Encode(const QString &str)
{
    // Line breaks and "=" are encoded too, so a value stays on its own line: "a=b" becomes
    // "a%3Db".
    return QUrl::toPercentEncoding(str);
}

QString Decode(const QByteArray &value)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}

// A file name made by this program: letters, digits, "_", "-" and "."; never a path or a hidden file.
bool IsPlainName(const QString &str)
{
    // Both names tested with this are joined to the session folder, so a "/" would lead out of it.
    // Refusing a leading dot also rules out "..".
    if (str.isEmpty() || str.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : str)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    return true;
}
} // namespace

QByteArray CRecoveryEntry::Format() const
{
    QByteArray text = kHeader + '\n';
    const QList<QPair<const char *, QByteArray>> fields = {
        {"id", Encode(m_strId)},
        {"path", Encode(m_strPath)},
        {"title", Encode(m_strTitle)},
        {"kind", Encode(m_strKind)},
        {"time", Encode(m_time.toUTC().toString(Qt::ISODateWithMs))},
        {"size", QByteArray::number(m_nSize)},
        {"data", Encode(m_strDataFile)},
    };
    for (const auto &field : fields)
        text += QByteArray(field.first) + '=' + field.second + '\n';
    if (!m_strEncoding.isEmpty())
        text += "encoding=" + Encode(m_strEncoding) + '\n';
    return text;
}

bool CRecoveryEntry::Parse(const QByteArray &text, CRecoveryEntry *pEntry)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != kHeader)
        return false;
    QMap<QByteArray, QByteArray> values;
    for (const QByteArray &line : lines.mid(1)) {
        // A line without "=", such as the empty piece after the last line break, is passed over.
        // Of a repeated key the last value stays.
        const qsizetype nEq = line.indexOf('=');
        if (nEq > 0)
            values.insert(line.left(nEq), line.mid(nEq + 1));
    }
    for (const char *pszKey : {"id", "path", "title", "kind", "time", "size", "data"})
        if (!values.contains(pszKey))
            return false;
    CRecoveryEntry entry;
    entry.m_strId = Decode(values.value("id"));
    entry.m_strPath = Decode(values.value("path"));
    entry.m_strTitle = Decode(values.value("title"));
    entry.m_strKind = Decode(values.value("kind"));
    entry.m_time = QDateTime::fromString(Decode(values.value("time")), Qt::ISODateWithMs);
    bool bSizeOk = false;
    entry.m_nSize = values.value("size").toLongLong(&bSizeOk);
    entry.m_strDataFile = Decode(values.value("data"));
    entry.m_strEncoding = Decode(values.value("encoding"));
    if (!IsPlainName(entry.m_strId) || !IsPlainName(entry.m_strDataFile) || !bSizeOk || entry.m_nSize < 0 ||
        !entry.m_time.isValid())
        return false;
    // The assignment below replaces the whole struct, so the folder set by the caller is carried
    // over first.
    entry.m_strSessionDir = pEntry->m_strSessionDir;
    *pEntry = entry;
    return true;
}

QString CRecoveryEntry::MetaPath() const
{
    return m_strSessionDir + QLatin1Char('/') + m_strId + QString::fromLatin1(kMetaSuffix);
}

QString CRecoveryEntry::DataPath() const
{
    return m_strSessionDir + QLatin1Char('/') + m_strDataFile;
}
