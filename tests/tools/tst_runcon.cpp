// The console runner: the argument list it is given arrives unchanged at the program, with no shell
// between; "-o" sends the output to a file; no program ends at once; a missing program is named.
#include "ToolProbe.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

class CRunconTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void argumentsArriveUnchanged();
    void outputToFile();
    void noProgramEndsAtOnce();
    void missingProgramIsNamed();
    void bareNameNotFromWorkingFolder();
    void onlyTheStandardDescriptorsPassOn();

private:
    QByteArray Run(const QStringList &listArgs, int *pnExit);
    QString m_strRunner;
    QTemporaryDir m_dir;
};

void CRunconTest::initTestCase()
{
    m_strRunner = QCoreApplication::applicationDirPath() + "/runcon";
    QVERIFY(QFileInfo(m_strRunner).isExecutable());
    QVERIFY(!WriteProbe(m_dir.filePath("probe")).isEmpty());
}

QByteArray CRunconTest::Run(const QStringList &listArgs, int *pnExit)
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(m_strRunner, listArgs);
    process.waitForFinished(-1);
    *pnExit = process.exitCode();
    return process.readAllStandardOutput() + process.readAllStandardError();
}

void CRunconTest::argumentsArriveUnchanged()
{
    int nExit = -1;
    const QByteArray output = Run(QStringList{"--", m_dir.filePath("probe")} + AwkwardNames(), &nExit);
    QCOMPARE(nExit, 0);
    QCOMPARE(ProbeArguments(output), AwkwardNames());
    QVERIFY(!QFile::exists(m_dir.filePath("m")));
}

void CRunconTest::outputToFile()
{
    int nExit = -1;
    const QString strOut = m_dir.filePath("o u t.txt");
    QVERIFY(Run({"-o", strOut, "--", m_dir.filePath("probe"), "x", ">", "y"}, &nExit).isEmpty());
    QCOMPARE(nExit, 0);
    QFile file(strOut);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(ProbeArguments(file.readAll()), QStringList({"x", ">", "y"}));
}

void CRunconTest::noProgramEndsAtOnce()
{
    int nExit = -1;
    QVERIFY(Run({"--"}, &nExit).isEmpty());
    QCOMPARE(nExit, 0);
}

void CRunconTest::missingProgramIsNamed()
{
    int nExit = -1;
    const QString strMissing = m_dir.filePath("no such tool");
    QCOMPARE(Run({"--", strMissing}, &nExit),
             "could not start " + strMissing.toUtf8() + ": No such file or directory\n");
    QCOMPARE(nExit, 127);
}

// With "." in PATH, a program planted in the working folder is still not found by its bare name.
void CRunconTest::bareNameNotFromWorkingFolder()
{
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", ".:" + oldPath + "::");
    QVERIFY(!WriteScript(m_dir.filePath("planted-tool"), "touch marker").isEmpty());
    int nExit = -1;
    Run({"--", "planted-tool"}, &nExit);
    qputenv("PATH", oldPath);
    QCOMPARE(nExit, 127);
    QVERIFY(!QFile::exists(m_dir.filePath("marker")));
}

// A descriptor the starting program left open (not closed on exec) does not reach the program.
void CRunconTest::onlyTheStandardDescriptorsPassOn()
{
    const int nOpen = ::open("/dev/null", O_RDONLY);
    QVERIFY(nOpen > 2);
    int nExit = -1;
    const QByteArray output =
        Run({"--", "/usr/bin/perl", "-e",
             "opendir(D, '/proc/self/fd'); print join(' ', sort grep { !/^[.]/ && $_ != fileno(D) } readdir D)"},
            &nExit);
    ::close(nOpen);
    QCOMPARE(output, "0 1 2");
    QCOMPARE(nExit, 0);
}

QTEST_GUILESS_MAIN(CRunconTest)
#include "tst_runcon.moc"
