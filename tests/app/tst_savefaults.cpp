// Every writer of the user's files under faults injected by a tracer into the real system calls:
// a full disk or an I/O error at a write, an I/O error at the sync, a refused rename, and the
// process killed at each step. A failure is reported and leaves the old file as it was, with no
// file left beside it; a kill leaves the old or the new content, never a mix, and at most one
// temporary file; the next save works.
#include "WriterChoice.h"
#include "tests/support/FileContent.h"
#include "tests/support/Sanitized.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const char *const kWriter = TARNBECK_SAVEFAULT_WRITER;

// Bytes of every value and line end, 3 MB, so that a writer needs several writes.
QByteArray NewBytes()
{
    QByteArray data;
    for (int i = 0; data.size() < 3 * 1024 * 1024; ++i)
        data += QByteArray::number(i) + char(i % 256) + "\r\n\n\r" + char(255 - i % 256);
    return data;
}
} // namespace

class CSaveFaultTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("strace is not installed");
        if (kSanitizedBuild)
            QSKIP("the sanitizer runtime's own system calls move the injected faults off the writer's calls");
    }
    void faultLeavesOldOrNew_data();
    void faultLeavesOldOrNew();
};

void CSaveFaultTest::faultLeavesOldOrNew_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("when");
    for (const QString &strWriter : WriterChoice::Names()) {
        auto row = [strWriter](const char *pszName, const char *pszCalls, const char *pszFault, int nWhen) {
            QTest::addRow("%s %s", qPrintable(strWriter), pszName) << strWriter << pszCalls << pszFault << nWhen;
        };
        row("ENOSPC at the first write", "write", "error=ENOSPC", 1);
        row("ENOSPC at the second write", "write", "error=ENOSPC", 2);
        row("EIO at a write", "write", "error=EIO", 1);
        row("EIO at the sync", "fsync", "error=EIO", 1);
        row("EACCES at the rename", "rename,renameat,renameat2", "error=EACCES", 1);
        row("killed at a write", "write", "signal=SIGKILL", 2);
        row("killed at the sync", "fsync", "signal=SIGKILL", 1);
        row("killed at the rename", "rename,renameat,renameat2", "signal=SIGKILL", 1);
    }
}

void CSaveFaultTest::faultLeavesOldOrNew()
{
    QFETCH(QString, writer);
    QFETCH(QString, calls);
    QFETCH(QString, fault);
    QFETCH(int, when);
    QTemporaryDir dir;
    QTemporaryDir inputs;
    const QString strTarget = dir.filePath(QStringLiteral("page.html"));
    const QByteArray old = WriterChoice::Stored(writer, "old\r\ncontent\n");
    QVERIFY(PutFileContent(strTarget, old));
    const QString strNew = inputs.filePath(QStringLiteral("new"));
    const QByteArray newBytes = NewBytes();
    QVERIFY(PutFileContent(strNew, newBytes));
    const QByteArray stored = WriterChoice::Stored(writer, newBytes);

    QProcess process;
    process.start(QStringLiteral("strace"),
                  {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                   QStringLiteral("-e"), QStringLiteral("trace=") + calls, QStringLiteral("-e"),
                   QStringLiteral("inject=%1:%2:when=%3").arg(calls, fault).arg(when), QString::fromLatin1(kWriter),
                   writer, strTarget, strNew});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray result = FileContent(strTarget);
    if (fault.startsWith(QLatin1String("error="))) {
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(!process.readAllStandardError().trimmed().isEmpty());
        QVERIFY(result == old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList(QStringLiteral("page.html")));
    } else {
        // strace reports the signal that ended the traced program in its own exit status.
        QVERIFY2(process.exitCode() != 0, "the writer was not killed");
        QVERIFY2(result == old || result == stored, "the file holds neither the old nor the new content");
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size() <= 2);
    }

    // The next save, without a fault, stores the new content.
    QProcess again;
    again.start(QString::fromLatin1(kWriter), {writer, strTarget, strNew});
    QVERIFY(again.waitForFinished(60000));
    QCOMPARE(again.exitCode(), 0);
    QVERIFY(FileContent(strTarget) == stored);
}

QTEST_GUILESS_MAIN(CSaveFaultTest)
#include "tst_savefaults.moc"
