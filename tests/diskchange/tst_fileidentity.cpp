// The identity of a file on disk: what another program may do to a file behind the editor's back,
// and whether a later look at the name sees it.
#include "base/FileIdentity.h"
#include "base/FileSettling.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using FnChange = void (*)(const QString &strFile, const QString &strDir);
Q_DECLARE_METATYPE(FnChange)
Q_DECLARE_METATYPE(EFileChange)

namespace {
const QByteArray kOld = "<p>one</p>\r\n";

void Write(const QString &strPath, const QByteArray &data)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// Gives the file this modification time (nanoseconds since 1970).
void SetMTime(const QString &strPath, qint64 nNs)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(nNs / 1000000000), long(nNs % 1000000000)}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(strPath).constData(), times, 0), 0);
}

// Puts the time stamps a file had back on it, to the nanosecond.
void RestoreTimes(const QString &strPath, const struct stat &st)
{
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(strPath).constData(), times, 0), 0);
}

// A new file of the given bytes renamed over the name, as editors that save safely do.
void RenameOver(const QString &strFile, const QString &strDir, const QByteArray &data)
{
    const QString strTemp = strDir + QStringLiteral("/new.tmp");
    Write(strTemp, data);
    QCOMPARE(::rename(QFile::encodeName(strTemp).constData(), QFile::encodeName(strFile).constData()), 0);
}

void Untouched(const QString &, const QString &) {}
void NewContent(const QString &strFile, const QString &)
{
    Write(strFile, "<p>another program wrote this</p>\n");
}
void SameSizeTimeRestored(const QString &strFile, const QString &)
{
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(strFile).constData(), &st), 0);
    QByteArray data = kOld;
    data[4] = 'X';
    Write(strFile, data);
    RestoreTimes(strFile, st);
}
void TouchedOnly(const QString &strFile, const QString &)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(strFile).constData(), times, 0), 0);
}
void Deleted(const QString &strFile, const QString &)
{
    QVERIFY(QFile::remove(strFile));
}
void ReplacedByFolder(const QString &strFile, const QString &)
{
    QVERIFY(QFile::remove(strFile));
    QVERIFY(QDir().mkdir(strFile));
}
void ReplacedByPipe(const QString &strFile, const QString &)
{
    QVERIFY(QFile::remove(strFile));
    QCOMPARE(::mkfifo(QFile::encodeName(strFile).constData(), 0644), 0);
}
void ReplacedByLinkToOther(const QString &strFile, const QString &strDir)
{
    Write(strDir + QStringLiteral("/victim.txt"), "victim\n");
    QVERIFY(QFile::remove(strFile));
    QVERIFY(QFile::link(strDir + QStringLiteral("/victim.txt"), strFile));
}
void ReplacedByLinkToSameBytes(const QString &strFile, const QString &strDir)
{
    Write(strDir + QStringLiteral("/copy.txt"), kOld);
    QVERIFY(QFile::remove(strFile));
    QVERIFY(QFile::link(strDir + QStringLiteral("/copy.txt"), strFile));
}
void ReplacedByDanglingLink(const QString &strFile, const QString &strDir)
{
    QVERIFY(QFile::remove(strFile));
    QVERIFY(QFile::link(strDir + QStringLiteral("/gone.txt"), strFile));
}
void RenamedOverSameBytes(const QString &strFile, const QString &strDir)
{
    RenameOver(strFile, strDir, kOld);
}
void RenamedOverOtherBytes(const QString &strFile, const QString &strDir)
{
    RenameOver(strFile, strDir, "<p>two</p>\r\n");
}
void Appended(const QString &strFile, const QString &)
{
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::Append));
    file.write("more");
}
} // namespace

class TestFileIdentity : public QObject
{
    Q_OBJECT
private:
    std::optional<QTemporaryDir> m_dir;

private Q_SLOTS:
    void init() { QVERIFY(m_dir.emplace().isValid()); }
    void cleanup() { m_dir.reset(); }

    void seesWhatAnotherProgramDid_data()
    {
        QTest::addColumn<FnChange>("fnChange");
        QTest::addColumn<EFileChange>("nExpected");
        // clang-format off
        QTest::newRow("untouched")                        << FnChange(Untouched)                 << EFileChange::Unchanged;
        QTest::newRow("new content")                      << FnChange(NewContent)                << EFileChange::Changed;
        QTest::newRow("same size, time stamp put back")   << FnChange(SameSizeTimeRestored)      << EFileChange::Changed;
        QTest::newRow("appended")                         << FnChange(Appended)                  << EFileChange::Changed;
        QTest::newRow("only touched")                     << FnChange(TouchedOnly)               << EFileChange::Unchanged;
        QTest::newRow("renamed over, same bytes")         << FnChange(RenamedOverSameBytes)      << EFileChange::Unchanged;
        QTest::newRow("renamed over, other bytes")        << FnChange(RenamedOverOtherBytes)     << EFileChange::Changed;
        QTest::newRow("deleted")                          << FnChange(Deleted)                   << EFileChange::Deleted;
        QTest::newRow("link whose target is gone")        << FnChange(ReplacedByDanglingLink)    << EFileChange::Deleted;
        QTest::newRow("replaced by a folder")             << FnChange(ReplacedByFolder)          << EFileChange::NotAFile;
        QTest::newRow("replaced by a pipe")               << FnChange(ReplacedByPipe)            << EFileChange::NotAFile;
        QTest::newRow("replaced by a link to another")    << FnChange(ReplacedByLinkToOther)     << EFileChange::Changed;
        QTest::newRow("replaced by a link, same bytes")   << FnChange(ReplacedByLinkToSameBytes) << EFileChange::Changed;
        // clang-format on
    }
    void seesWhatAnotherProgramDid()
    {
        QFETCH(FnChange, fnChange);
        QFETCH(EFileChange, nExpected);
        const QString strFile = m_dir->filePath(QStringLiteral("page.html"));
        Write(strFile, kOld);
        // Recorded from the bytes in memory at load, and from the disk: both see the same file.
        const CFileIdentity idLoaded = CFileIdentity::WithBytes(strFile, kOld);
        const CFileIdentity idRead = CFileIdentity::Capture(strFile);
        QCOMPARE(idRead.Hash(), idLoaded.Hash());
        QCOMPARE(idRead.CompareWith(idLoaded), EFileChange::Unchanged);
        fnChange(strFile, m_dir->path());
        const CFileIdentity idNow = CFileIdentity::Capture(strFile);
        QCOMPARE(idNow.CompareWith(idLoaded), nExpected);
        // Once the change is taken as known, the same state is not a change again.
        QCOMPARE(CFileIdentity::Capture(strFile).CompareWith(idNow), EFileChange::Unchanged);
    }

    // Two looks at a file another program is writing: the first sees it as it is now (its time
    // stamp that old), the second that long after the first, maybe written again in between.
    void settlesWhenLeftAlone_data()
    {
        QTest::addColumn<bool>("bFile");
        QTest::addColumn<qint64>("nStampAgeMs");
        QTest::addColumn<bool>("bWrittenBetween");
        QTest::addColumn<qint64>("nSecondAfterMs");
        QTest::addColumn<qint64>("nFirstWait");
        QTest::addColumn<qint64>("nSecondWait");
        // clang-format off
        QTest::newRow("written long ago")                 << true  << qint64(10000) << false << qint64(0)   << qint64(0)   << qint64(0);
        QTest::newRow("just written, the same later")     << true  << qint64(0)     << false << qint64(250) << qint64(250) << qint64(0);
        QTest::newRow("just written, the same too soon")  << true  << qint64(0)     << false << qint64(100) << qint64(250) << qint64(150);
        QTest::newRow("written again between the looks")  << true  << qint64(100)   << true  << qint64(300) << qint64(250) << qint64(250);
        QTest::newRow("nothing there, nothing later")     << false << qint64(0)     << false << qint64(250) << qint64(250) << qint64(0);
        QTest::newRow("nothing there, looked again soon") << false << qint64(0)     << false << qint64(100) << qint64(250) << qint64(150);
        // clang-format on
    }
    void settlesWhenLeftAlone()
    {
        QFETCH(bool, bFile);
        QFETCH(qint64, nStampAgeMs);
        QFETCH(bool, bWrittenBetween);
        QFETCH(qint64, nSecondAfterMs);
        QFETCH(qint64, nFirstWait);
        QFETCH(qint64, nSecondWait);
        const QString strFile = m_dir->filePath(QStringLiteral("page.html"));
        if (bFile)
            Write(strFile, kOld);
        const CFileIdentity idFirst = CFileIdentity::Capture(strFile);
        const qint64 nFirstWallNs = (bFile ? idFirst.MTimeNs() : 0) + nStampAgeMs * 1000000;
        const qint64 nSecondWallNs = nFirstWallNs + nSecondAfterMs * 1000000;
        CFileSettling settling;
        QCOMPARE(settling.WaitBeforeUse(idFirst, 1000, nFirstWallNs), nFirstWait);
        if (bWrittenBetween) {
            Write(strFile, kOld + "more");
            SetMTime(strFile, nSecondWallNs);
        }
        QCOMPARE(settling.WaitBeforeUse(CFileIdentity::Capture(strFile), 1000 + nSecondAfterMs, nSecondWallNs),
                 nSecondWait);
    }

    // A file that stands behind a link from the start is followed: its bytes count, and the link
    // staying as it was is no change.
    void linkFromTheStartIsFollowed()
    {
        const QString strTarget = m_dir->filePath(QStringLiteral("real.html"));
        const QString strLink = m_dir->filePath(QStringLiteral("page.html"));
        Write(strTarget, kOld);
        QVERIFY(QFile::link(strTarget, strLink));
        const CFileIdentity idLoaded = CFileIdentity::WithBytes(strLink, kOld);
        QVERIFY(idLoaded.IsLink());
        QCOMPARE(idLoaded.LinkTarget(), strTarget);
        QCOMPARE(CFileIdentity::Capture(strLink).CompareWith(idLoaded), EFileChange::Unchanged);
        Write(strTarget, "changed");
        QCOMPARE(CFileIdentity::Capture(strLink).CompareWith(idLoaded), EFileChange::Changed);
    }

    // Nothing was there when recorded (a file the user kept after it was deleted): a file coming
    // back is a change, nothing there is none.
    void missingFileComingBack()
    {
        const QString strFile = m_dir->filePath(QStringLiteral("page.html"));
        const CFileIdentity idNone = CFileIdentity::Capture(strFile);
        QCOMPARE(idNone.Kind(), CFileIdentity::Missing);
        QCOMPARE(CFileIdentity::Capture(strFile).CompareWith(idNone), EFileChange::Unchanged);
        Write(strFile, kOld);
        QCOMPARE(CFileIdentity::Capture(strFile).CompareWith(idNone), EFileChange::Changed);
    }
};

QTEST_GUILESS_MAIN(TestFileIdentity)
#include "tst_fileidentity.moc"
