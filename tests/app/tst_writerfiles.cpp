// What every writer of files leaves on disk: awkward content byte for byte, the link and mode of a
// user's file, the modes of the files it creates under the user's umask, temporary files created
// exclusively, and on a full disk or in a read-only place a failure that leaves the old file intact.
#include "RunAsNobody.h"
#include "WriterChoice.h"
#include "tests/support/AwkwardNames.h"
#include "tests/support/ByteCorpus.h"
#include "tests/support/FileContent.h"
#include "tests/support/SmallDisk.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const char *const kWriter = TARNBECK_SAVEFAULT_WRITER;

// The writers of files the user owns and edits, whose mode a save keeps.
const QStringList kUserFileWriters{QStringLiteral("safe"), QStringLiteral("keywords"), QStringLiteral("template")};
// Those of them that write through a link of the file's name to its target; the others (keyword
// files) replace the link, as fixed-name outputs do.
const QStringList kLinkFollowingWriters{QStringLiteral("safe"), QStringLiteral("template")};

// One row for each writer.
void AddWriterRows()
{
    QTest::addColumn<QString>("writer");
    for (const QString &strWriter : WriterChoice::Names())
        QTest::newRow(qPrintable(strWriter)) << strWriter;
}

int ModeOf(const QString &strPath)
{
    struct stat st;
    return ::lstat(QFile::encodeName(strPath).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The bytes other than CR and LF, in order.
QByteArray WithoutLineEnds(QByteArray data)
{
    return data.replace('\r', QByteArray()).replace('\n', QByteArray());
}

// Every LF follows a CR; with bLoneCr false, every CR is also followed by an LF.
bool LinesEndInCrLf(const QByteArray &data, bool bLoneCr)
{
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (!bLoneCr && data[i] == '\r' && (i + 1 == data.size() || data[i + 1] != '\n'))
            return false;
        if (data[i] == '\n' && (i == 0 || data[i - 1] != '\r'))
            return false;
    }
    return true;
}
} // namespace

class CWriterFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void bytesOfEveryKind_data();
    void bytesOfEveryKind();
    void userFileKeepsLinkAndMode_data();
    void userFileKeepsLinkAndMode();
    void createdFileModes_data();
    void createdFileModes();
    void temporaryFilesAreExclusive_data();
    void temporaryFilesAreExclusive();
    void fullDisk_data();
    void fullDisk();
    void readOnlyPlaces_data();
    void readOnlyPlaces();
    void namesOfEveryKind_data();
    void namesOfEveryKind();
    void nonRegularTargets_data();
    void nonRegularTargets();
    void killedAtRandomTimes_data();
    void killedAtRandomTimes();
};

void CWriterFilesTest::bytesOfEveryKind_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QByteArray>("content");
    for (const QString &strWriter : WriterChoice::Names())
        for (const auto &[pszName, content] : ByteCorpus())
            QTest::addRow("%s %s", qPrintable(strWriter), pszName) << strWriter << content;
}

// The byte-exact writers store the bytes as given; the keyword and template writers change line
// ends to CR LF and nothing else (a CR inside a keyword's line is part of the keyword).
void CWriterFilesTest::bytesOfEveryKind()
{
    QFETCH(QString, writer);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString strNew = dir.filePath(QStringLiteral("new.html"));
    const QString strOld = dir.filePath(QStringLiteral("old.html"));
    QVERIFY(PutFileContent(strOld, WriterChoice::Stored(writer, "old\r\n")));
    for (const QString &strPath : {strNew, strOld}) {
        QString strError;
        QVERIFY2(WriterChoice::Write(writer, strPath, content, &strError), qPrintable(strError));
        const QByteArray stored = FileContent(strPath);
        QCOMPARE(stored, WriterChoice::Stored(writer, content));
        if (writer == QLatin1String("keywords") || writer == QLatin1String("template")) {
            QVERIFY(LinesEndInCrLf(stored, writer == QLatin1String("keywords")));
            QCOMPARE(WithoutLineEnds(stored), WithoutLineEnds(content));
        } else {
            QCOMPARE(stored, content);
        }
    }
    if (writer == QLatin1String("keywords"))
        QCOMPARE(CKeywordFile::ParseLines(FileContent(strOld)), CKeywordFile::ParseLines(content));
    QCOMPARE(FolderEntries(dir.path()), QStringList({"new.html", "old.html"}));
}

void CWriterFilesTest::userFileKeepsLinkAndMode_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("mode");
    for (const QString &strWriter : kUserFileWriters) {
        QTest::addRow("%s 0640", qPrintable(strWriter)) << strWriter << 0640;
        QTest::addRow("%s 0755", qPrintable(strWriter)) << strWriter << 0755;
    }
}

// Saving through a symlink writes its target and leaves the link (or, for a keywords file, replaces
// the link and leaves its target); the file's mode stays.
void CWriterFilesTest::userFileKeepsLinkAndMode()
{
    QFETCH(QString, writer);
    QFETCH(int, mode);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString strReal = dir.filePath(QStringLiteral("real/page.kwd"));
    const QString strLink = dir.filePath(QStringLiteral("page.kwd"));
    QVERIFY(PutFileContent(strReal, WriterChoice::Stored(writer, "old\r\n")));
    QCOMPARE(::chmod(QFile::encodeName(strReal).constData(), mode_t(mode)), 0);
    QVERIFY(QFile::link(QStringLiteral("real/page.kwd"), strLink));
    QString strError;
    QVERIFY2(WriterChoice::Write(writer, strLink, "new\r\n", &strError), qPrintable(strError));
    if (kLinkFollowingWriters.contains(writer)) {
        QCOMPARE(QFile::symLinkTarget(strLink), strReal);
        QCOMPARE(FileContent(strReal), WriterChoice::Stored(writer, "new\r\n"));
    } else {
        QVERIFY(!QFileInfo(strLink).isSymLink());
        QCOMPARE(FileContent(strLink), WriterChoice::Stored(writer, "new\r\n"));
        QCOMPARE(FileContent(strReal), WriterChoice::Stored(writer, "old\r\n"));
    }
    QCOMPARE(ModeOf(strReal), mode);
    QCOMPARE(FolderEntries(dir.path()), QStringList({"page.kwd", "real"}));
    QCOMPARE(FolderEntries(dir.filePath(QStringLiteral("real"))), QStringList({"page.kwd"}));
}

void CWriterFilesTest::createdFileModes_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("newMode");
    QTest::addColumn<int>("modeAfterSaveOver0640");
    for (int nMask : {022, 077}) {
        const int nUsual = 0666 & ~nMask;
        for (const QString &strWriter : kUserFileWriters)
            QTest::addRow("%s umask %03o", qPrintable(strWriter), nMask) << strWriter << nMask << nUsual << 0640;
        // Fixed-name outputs are made anew each time; recovery copies are private to the user.
        QTest::addRow("replace umask %03o", nMask) << QStringLiteral("replace") << nMask << nUsual << nUsual;
        QTest::addRow("private umask %03o", nMask) << QStringLiteral("private") << nMask << 0600 << 0600;
    }
}

void CWriterFilesTest::createdFileModes()
{
    QFETCH(QString, writer);
    QFETCH(int, umask);
    QFETCH(int, newMode);
    QFETCH(int, modeAfterSaveOver0640);
    QTemporaryDir dir;
    const QString strNew = dir.filePath(QStringLiteral("new.html"));
    const QString strOld = dir.filePath(QStringLiteral("old.html"));
    QVERIFY(PutFileContent(strOld, "old\r\n"));
    QCOMPARE(::chmod(QFile::encodeName(strOld).constData(), 0640), 0);
    const mode_t nWas = ::umask(mode_t(umask));
    QString strError;
    const bool bNew = WriterChoice::Write(writer, strNew, "x\r\n", &strError);
    const bool bOld = WriterChoice::Write(writer, strOld, "x\r\n", &strError);
    ::umask(nWas);
    QVERIFY2(bNew && bOld, qPrintable(strError));
    QCOMPARE(ModeOf(strNew), newMode);
    QCOMPARE(ModeOf(strOld), modeAfterSaveOver0640);
}

void CWriterFilesTest::temporaryFilesAreExclusive_data()
{
    AddWriterRows();
}

// Traced, a save creates files only with O_EXCL (so a link planted at a temporary name is never
// followed) and never opens the target itself for writing: it renames a finished file over it.
void CWriterFilesTest::temporaryFilesAreExclusive()
{
    QFETCH(QString, writer);
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("strace is not installed");
    QTemporaryDir dir;
    const QString strTarget = dir.filePath(QStringLiteral("page.html"));
    const QString strInput = dir.filePath(QStringLiteral("input"));
    const QString strLog = dir.filePath(QStringLiteral("trace"));
    QVERIFY(PutFileContent(strTarget, "old\r\n"));
    QVERIFY(PutFileContent(strInput, "new\r\n"));
    QProcess process;
    // The leak checker cannot run under a tracer.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("strace"), {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), strLog,
                                             QStringLiteral("-e"), QStringLiteral("trace=open,openat,openat2,creat"),
                                             QString::fromLatin1(kWriter), writer, strTarget, strInput});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(FileContent(strTarget), WriterChoice::Stored(writer, "new\r\n"));
    const QList<QByteArray> listCalls = FileContent(strLog).split('\n');
    QVERIFY(listCalls.size() > 3);
    const QByteArray quotedTarget = '"' + QFile::encodeName(strTarget) + '"';
    QStringList listWrong;
    for (const QByteArray &call : listCalls) {
        const bool bCreates = call.contains("O_CREAT") || call.contains("creat(");
        const bool bWritesTarget =
            call.contains(quotedTarget) && (call.contains("O_WRONLY") || call.contains("O_RDWR"));
        if ((bCreates && !call.contains("O_EXCL")) || bWritesTarget)
            listWrong.append(QString::fromLocal8Bit(call));
    }
    QVERIFY2(listWrong.isEmpty(), qPrintable(listWrong.join(QLatin1Char('\n'))));
}

void CWriterFilesTest::fullDisk_data()
{
    AddWriterRows();
}

// On a full disk the save fails with the reason, the old file keeps its bytes and nothing is left
// beside it; once there is room the same save succeeds.
void CWriterFilesTest::fullDisk()
{
    QFETCH(QString, writer);
    QTemporaryDir dir;
    const QString strDisk = dir.filePath(QStringLiteral("disk"));
    CSmallDisk disk(strDisk);
    if (!disk.Mounted())
        QSKIP("a 64 KiB tmpfs cannot be mounted here (needs root with mount rights)");
    const QString strTarget = strDisk + QStringLiteral("/page.html");
    const QString strFiller = strDisk + QStringLiteral("/filler");
    const QByteArray old = WriterChoice::Stored(writer, QByteArray(4000, 'o') + "\r\n");
    QVERIFY(PutFileContent(strTarget, old));
    QVERIFY(PutFileContent(strFiller, QByteArray(52 * 1024, 'f')));
    QByteArray content;
    while (content.size() < 12 * 1024)
        content += "<p>a line of the new page</p>\r\n";
    QString strError;
    QVERIFY(!WriterChoice::Write(writer, strTarget, content, &strError));
    QVERIFY(!strError.isEmpty());
    // The template writer shows its own fixed warnings.
    if (writer != QLatin1String("template")) {
        QVERIFY2(strError.contains(strTarget), qPrintable(strError));
        QVERIFY2(strError.contains(QLatin1String("No space left on device")), qPrintable(strError));
    }
    QVERIFY(FileContent(strTarget) == old);
    QCOMPARE(FolderEntries(strDisk), QStringList({"filler", "page.html"}));
    QVERIFY(QFile::remove(strFiller));
    QVERIFY2(WriterChoice::Write(writer, strTarget, content, &strError), qPrintable(strError));
    QVERIFY(FileContent(strTarget) == WriterChoice::Stored(writer, content));
}

void CWriterFilesTest::readOnlyPlaces_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("readOnlyFile");
    QTest::addColumn<bool>("refused");
    for (const QString &strWriter : WriterChoice::Names()) {
        QTest::addRow("%s read-only folder", qPrintable(strWriter)) << strWriter << false << true;
        // A user's read-only file is never replaced; fixed-name outputs and recovery copies are the
        // program's own, made anew by each save.
        QTest::addRow("%s read-only file", qPrintable(strWriter))
            << strWriter << true << kUserFileWriters.contains(strWriter);
    }
}

void CWriterFilesTest::readOnlyPlaces()
{
    QFETCH(QString, writer);
    QFETCH(bool, readOnlyFile);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString strFolder = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ro")));
    const QString strTarget = strFolder + QStringLiteral("/page.html");
    const QByteArray old = WriterChoice::Stored(writer, "old bytes\r\n");
    QVERIFY(PutFileContent(strTarget, old));
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(strTarget).constData(), readOnlyFile ? 0444 : 0644), 0);
    QCOMPARE(::chmod(QFile::encodeName(strFolder).constData(), readOnlyFile ? 0777 : 0555), 0);
    QString strError;
    bool bSaved;
    {
        CRunAsNobody nobody;
        if (!nobody.Effective())
            QSKIP("running as root and the privileges could not be dropped: permissions would not count");
        bSaved = WriterChoice::Write(writer, strTarget, "new\r\n", &strError);
    }
    QCOMPARE(::chmod(QFile::encodeName(strFolder).constData(), 0755), 0);
    QCOMPARE(FolderEntries(strFolder), QStringList({"page.html"}));
    if (!refused) {
        QVERIFY2(bSaved, qPrintable(strError));
        QCOMPARE(FileContent(strTarget), WriterChoice::Stored(writer, "new\r\n"));
        return;
    }
    QVERIFY(!bSaved);
    QVERIFY(FileContent(strTarget) == old);
    if (writer != QLatin1String("template"))
        QVERIFY2(strError.contains(strTarget), qPrintable(strError));
}

void CWriterFilesTest::namesOfEveryKind_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("name");
    for (const QString &strWriter : WriterChoice::Names())
        for (const QString &strName : AwkwardNames())
            if (!strName.isEmpty())
                QTest::addRow("%s %s", qPrintable(strWriter), qPrintable(strName)) << strWriter << strName;
}

void CWriterFilesTest::namesOfEveryKind()
{
    QFETCH(QString, writer);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString strTarget = dir.filePath(name);
    QString strError;
    QVERIFY2(WriterChoice::Write(writer, strTarget, "new\r\n", &strError), qPrintable(strError));
    QVERIFY2(WriterChoice::Write(writer, strTarget, "again\r\n", &strError), qPrintable(strError));
    QCOMPARE(FolderEntries(dir.path()), QStringList(name));
    QCOMPARE(FileContent(strTarget), WriterChoice::Stored(writer, "again\r\n"));
}

void CWriterFilesTest::nonRegularTargets_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("kind");
    for (const QString &strWriter : WriterChoice::Names())
        for (const char *pszKind : {"folder", "fifo", "socket", "link loop"})
            // Fixed-name outputs replace a link of their name, loop or not, and never follow it.
            if (strcmp(pszKind, "link loop") != 0 || kLinkFollowingWriters.contains(strWriter))
                QTest::addRow("%s %s", qPrintable(strWriter), pszKind) << strWriter << pszKind;
}

// A folder, pipe, socket or loop of links of the target's name is refused and left as it is.
void CWriterFilesTest::nonRegularTargets()
{
    QFETCH(QString, writer);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString strTarget = dir.filePath(QStringLiteral("page.html"));
    const QByteArray target = QFile::encodeName(strTarget);
    int nSocket = -1;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("page.html")));
    } else if (kind == QLatin1String("link loop")) {
        QVERIFY(QFile::link(QStringLiteral("page.html"), strTarget));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(target.constData(), 0600), 0);
    } else {
        nSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(nSocket >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(target.size()) < sizeof(address.sun_path));
        memcpy(address.sun_path, target.constData(), size_t(target.size()));
        QCOMPARE(::bind(nSocket, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    }
    struct stat before;
    QCOMPARE(::lstat(target.constData(), &before), 0);
    QString strError;
    const bool bSaved = WriterChoice::Write(writer, strTarget, "new\r\n", &strError);
    if (nSocket >= 0)
        ::close(nSocket);
    QVERIFY(!bSaved);
    QVERIFY(!strError.isEmpty());
    struct stat after;
    QCOMPARE(::lstat(target.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(FolderEntries(dir.path()), QStringList(QStringLiteral("page.html")));
}

void CWriterFilesTest::killedAtRandomTimes_data()
{
    AddWriterRows();
}

// Killed at any moment of a save of a large file, the writer leaves the old or the new content,
// never a mix, and at most one temporary file beside it, which the next save does not trip over.
void CWriterFilesTest::killedAtRandomTimes()
{
    QFETCH(QString, writer);
    QTemporaryDir dir;
    const QString strTarget = dir.filePath(QStringLiteral("page.html"));
    const QString strInput = dir.filePath(QStringLiteral("input"));
    QByteArray content;
    for (int i = 0; content.size() < 16 * 1024 * 1024; ++i)
        content += "<p>line " + QByteArray::number(i) + "</p>\r\n";
    QVERIFY(PutFileContent(strInput, content));
    const QByteArray old = WriterChoice::Stored(writer, "old\r\n");
    const QByteArray stored = WriterChoice::Stored(writer, content);
    // How long a whole save takes, so that the kills spread over all of it.
    QVERIFY(PutFileContent(strTarget, old));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(QProcess::execute(QString::fromLatin1(kWriter), {writer, strTarget, strInput}), 0);
    const qint64 nSaveMs = qMax<qint64>(timer.elapsed(), 20);
    QRandomGenerator random(20261217);
    int nOld = 0;
    int nNew = 0;
    for (int nKill = 0; nKill < 40; ++nKill) {
        QVERIFY(PutFileContent(strTarget, old));
        for (const QString &strName : FolderEntries(dir.path()))
            if (strName.startsWith(QLatin1Char('.')))
                QVERIFY(QFile::remove(dir.filePath(strName)));
        QProcess process;
        process.start(QString::fromLatin1(kWriter), {writer, strTarget, strInput});
        QVERIFY(process.waitForStarted());
        ::usleep(useconds_t(random.bounded(int(nSaveMs * 1200))));
        process.kill();
        QVERIFY(process.waitForFinished());
        const QByteArray result = FileContent(strTarget);
        QVERIFY2(result == old || result == stored, "the file holds neither the old nor the new content");
        (result == old ? nOld : nNew)++;
        QVERIFY(FolderEntries(dir.path()).size() <= 3);
    }
    qInfo("%d kills left the old content, %d the new", nOld, nNew);
    QCOMPARE(QProcess::execute(QString::fromLatin1(kWriter), {writer, strTarget, strInput}), 0);
    QVERIFY(FileContent(strTarget) == stored);
}

QTEST_GUILESS_MAIN(CWriterFilesTest)
#include "tst_writerfiles.moc"
