/*
 * Writes, removes and takes over the small file that records a link update, so that an update cut
 * short can be picked up by a later process. Begin takes a lock, hashes the old and new bytes of
 * the planned pages and writes the text Format builds. End deletes that file, while Release only
 * lets go of the lock and leaves the file. ClaimStale goes the other way, taking the locks of
 * ended programs and filling new objects through Parse. A set of paths shared by the whole process
 * keeps it from claiming journals it holds itself.
 */
#include "projects/core/LinkJournal.h"
#include "base/FileBytes.h"
#include "base/RecoveryStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSet>

namespace {
const QString kJournalSuffix = QStringLiteral(".journal");

// The journals this process holds: a lock in this process's name that is not among them belongs
// to a program that ended and whose process id came round again.
QSet<QString> &HeldJournals()
{
    static QSet<QString> s_setHeld;
    return s_setHeld;
}

// The lock has the journal's name with another ending: "u12_ab.journal" gives "u12_ab.lock". The
// path has to end in the journal suffix, as that many characters are simply cut off.
QString LockPathOf(const QString &strJournal)
{
    return strJournal.chopped(kJournalSuffix.size()) + QStringLiteral(".lock");
}

// Spaces, '=' and line ends become %20, %3D and %0A, so a path holding them cannot break a journal
// line or the split at spaces in Parse.
QByteArray Encoded(const QString &strText)
{
    return strText.toUtf8().toPercentEncoding();
}

QString Decoded(const QByteArray &value)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}
} // namespace

CJournalPage::State CJournalPage::StateNow() const
{
    QByteArray data;
    if (!FileBytes::ReadRegularFile(m_strPath, &data, nullptr))
        return Changed;
    // The old hash is compared first, so a page whose old and new bytes are the same counts as
    // Left.
    const QByteArray hash = CLinkJournal::Hash(data);
    return hash == m_baOldHash ? Left : hash == m_baNewHash ? Done : Changed;
}

CLinkJournal::CLinkJournal() = default;

CLinkJournal::~CLinkJournal()
{
    Release();
}

QString CLinkJournal::DefaultFolder()
{
    return QFileInfo(CRecoveryStore::DefaultRoot()).path() + QStringLiteral("/link-updates");
}

QByteArray CLinkJournal::Hash(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

bool CLinkJournal::Begin(const QString &strFolder, const QString &strProjectDir, const QList<CPathMove> &listMoves,
                         const QList<CPageLinkFix> &listFixes, QString *pstrError)
{
    End();
    if (!QDir().mkpath(QFileInfo(strFolder).path()) || !CRecoveryStore::MakePrivateDir(strFolder, pstrError))
        return false;
    const QString strName = QStringLiteral("u%1_%2")
                                .arg(QCoreApplication::applicationPid())
                                .arg(QRandomGenerator::global()->generate64(), 0, 16);
    const QString strFile = strFolder + QLatin1Char('/') + strName + kJournalSuffix;
    // The lock is taken before the file is written, as a journal whose lock is free looks
    // abandoned to ClaimStale in another process.
    auto pLock = std::make_unique<QLockFile>(LockPathOf(strFile));
    // Zero turns off expiry by age, so a long update does not lose its lock merely for being old.
    pLock->setStaleLockTime(0);
    if (!pLock->tryLock(0)) {
        if (pstrError)
            *pstrError = QStringLiteral("%1: cannot take the lock").arg(LockPathOf(strFile));
        return false;
    }
    m_strProjectDir = strProjectDir;
    m_listMoves = listMoves;
    m_listPages.clear();
    for (const CPageLinkFix &fix : listFixes)
        m_listPages.append({fix.m_strPath, Hash(fix.m_baOld), Hash(fix.m_baNew)});
    if (!FileBytes::ReplacePrivateFile(strFile, Format(), pstrError))
        return false;
    // Set only once the file is written: on an earlier return the local lock is freed and
    // m_strFile stays empty, so End finds nothing to delete.
    m_strFile = strFile;
    m_pLock = std::move(pLock);
    HeldJournals().insert(m_strFile);
    return true;
}

void CLinkJournal::End()
{
    // The file goes while the lock is still held, so that no other process can claim an ended
    // update in between.
    if (!m_strFile.isEmpty())
        QFile::remove(m_strFile);
    Release();
}

void CLinkJournal::Release()
{
    // The set is keyed by m_strFile, so the entry has to go before the name is cleared. Without a
    // journal the name is empty and nothing happens.
    HeldJournals().remove(m_strFile);
    m_strFile.clear();
    m_pLock.reset();
}

std::vector<std::unique_ptr<CLinkJournal>> CLinkJournal::ClaimStale(const QString &strFolder)
{
    std::vector<std::unique_ptr<CLinkJournal>> claimed;
    const QDir dir(strFolder);
    for (const QString &strName : dir.entryList({QStringLiteral("*") + kJournalSuffix}, QDir::Files)) {
        const QString strFile = dir.filePath(strName);
        if (HeldJournals().contains(strFile))
            continue;
        std::unique_ptr<QLockFile> pLock = CRecoveryStore::TakeEndedLock(LockPathOf(strFile));
        if (!pLock)
            continue;
        QByteArray text;
        auto pJournal = std::make_unique<CLinkJournal>();
        if (!FileBytes::ReadRegularFile(strFile, &text, nullptr) || !pJournal->Parse(text)) {
            // Never complete: the update had not begun writing pages.
            QFile::remove(strFile);
            continue;
        }
        pJournal->m_strFile = strFile;
        pJournal->m_pLock = std::move(pLock);
        HeldJournals().insert(strFile);
        claimed.push_back(std::move(pJournal));
    }
    return claimed;
}

QByteArray CLinkJournal::Format() const
{
    QByteArray text = "update=1\nproject=" + Encoded(m_strProjectDir) + '\n';
    for (const CPathMove &move : m_listMoves)
        text += "move=" + Encoded(move.m_strFrom) + ' ' + Encoded(move.m_strTo) + '\n';
    for (const CJournalPage &page : m_listPages)
        text += "page=" + Encoded(page.m_strPath) + ' ' + page.m_baOldHash + ' ' + page.m_baNewHash + '\n';
    return text + "end=\n";
}

bool CLinkJournal::Parse(const QByteArray &text)
{
    if (!text.startsWith("update=1\n") || !text.endsWith("\nend=\n"))
        return false;
    QString strProject;
    QList<CPathMove> listMoves;
    QList<CJournalPage> listPages;
    // Dropping the last line end keeps split from yielding an empty last line, which would have no
    // known key and fail the whole text.
    for (const QByteArray &line : text.chopped(1).split('\n')) {
        const qsizetype nEq = line.indexOf('=');
        const QByteArray key = line.left(nEq);
        const QList<QByteArray> values = line.mid(nEq + 1).split(' ');
        if (key == "project")
            strProject = Decoded(values[0]);
        else if (key == "move" && values.size() == 2)
            listMoves.append({Decoded(values[0]), Decoded(values[1])});
        else if (key == "page" && values.size() == 3)
            listPages.append({Decoded(values[0]), values[1], values[2]});
        else if (key != "update" && key != "end")
            return false;
    }
    if (strProject.isEmpty() || listMoves.isEmpty())
        return false;
    // The members change only after every line was accepted, so a failed Parse leaves the object
    // as it was. A journal without pages is accepted, one without a project or a move is not.
    m_strProjectDir = strProject;
    m_listMoves = listMoves;
    m_listPages = listPages;
    return true;
}
