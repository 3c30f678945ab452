// The program installed into a prefix: its layout, the desktop entry, file types and metadata as the
// desktop's validators see them, and the installed program started as the desktop entry starts it
// (in its data folder, seeded with the shipped library) and from a shell (in the shell's folder).
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
// Base name shared by the desktop entry, the file types, the metadata and the icons.
const QString kId = QStringLiteral("com.kestrelon.Tarnbeck");

// Runs a program to its end; its output, with the exit code checked.
QByteArray Run(const QString &strProgram, const QStringList &listArgs, int nExpected = 0)
{
    QProcess process;
    // Error output is merged in, so that a failing tool's own message reaches the test log through
    // the returned text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(strProgram, listArgs);
    // False after two minutes, and also when the program could not be started.
    if (!process.waitForFinished(120000))
        return "<did not finish>";
    const QByteArray output = process.readAll();
    // Failures come back as text beginning with '<', which the callers test for: exit code 1 with
    // output "bad" gives "<exit 1> bad". A program whose good output begins with '<' could not be
    // told from a failed one.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != nExpected)
        return "<exit " + QByteArray::number(process.exitCode()) + "> " + output;
    return output;
}
} // namespace

// The build is installed once, into a temporary prefix, and the tests then look at that one tree
// or run programs from it. They run in the order of declaration, and what one of them adds to the
// tree, such as the file type database, stays for those after it.
class TestInstalled : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Empty until initTestCase() has run. The data functions may use Installed() too, as Qt Test
    // calls them after it.
    QString m_strPrefix;

    QString Installed(const QString &strName) const { return m_strPrefix + QLatin1Char('/') + strName; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_strPrefix = m_dir.filePath(QStringLiteral("prefix"));
        // "cmake --install" copies what the build folder holds and does not build, so the program
        // must have been built before.
        const QByteArray output =
            Run(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(TARNBECK_BUILD_DIR),
                                                QStringLiteral("--prefix"), m_strPrefix});
        // When this fails, Qt Test skips the remaining tests, which would have no tree to look at.
        QVERIFY2(!output.startsWith('<'), output.constData());
    }

    void layout_data()
    {
        // Paths are relative to the prefix.
        QTest::addColumn<QString>("path");
        for (const char *psz : {"lib/tarnbeck/tarnbeck", "lib/tarnbeck/runcon", "lib/tarnbeck/libtarnbeck_browser.so",
                                "share/doc/tarnbeck/help/index.html", "share/man/man1/tarnbeck.1"})
            QTest::newRow(psz) << QString::fromLatin1(psz);
        QTest::newRow("desktop entry") << QStringLiteral("share/applications/%1.desktop").arg(kId);
        QTest::newRow("file types") << QStringLiteral("share/mime/packages/%1.xml").arg(kId);
        QTest::newRow("metadata") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId);
        QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kId);
        // Both places marked %1 take the size: 16 gives
        // share/icons/hicolor/16x16/apps/com.kestrelon.Tarnbeck.png.
        for (int nSize : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(nSize)))
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(nSize).arg(kId);
        // The shipped library, file for file.
        QDirIterator it(QStringLiteral(TARNBECK_SOURCE_LIBRARY), QDir::Files, QDirIterator::Subdirectories);
        // The rows come from the source folder, so a file added to the library is expected in the
        // installation without a change here. Hidden files are not listed.
        while (it.hasNext()) {
            const QString strFile = QDir(QStringLiteral(TARNBECK_SOURCE_LIBRARY)).relativeFilePath(it.next());
            QTest::newRow(qPrintable(strFile)) << QStringLiteral("share/tarnbeck/") + strFile;
        }
    }
    void layout()
    {
        QFETCH(QString, path);
        // A folder of that name would not pass; a link to a file would.
        QVERIFY2(QFileInfo(Installed(path)).isFile(), qPrintable(path));
    }

    void programLinkIsRelative()
    {
        const QFileInfo link(Installed(QStringLiteral("bin/tarnbeck")));
        QVERIFY(link.isSymLink());
        // symLinkTarget() gives an absolute path even for a relative link, so this shows where the
        // link leads but not how it is written.
        QCOMPARE(link.symLinkTarget(), Installed(QStringLiteral("lib/tarnbeck/tarnbeck")));
        // Relative, so that the installed tree can move (a package's files are made in another place).
        char szTarget[256] = {};
        // readlink() writes no end mark. The buffer starts zeroed and its last byte is held back,
        // so the text is ended in each case.
        QVERIFY(::readlink(QFile::encodeName(link.filePath()).constData(), szTarget, sizeof(szTarget) - 1) > 0);
        QCOMPARE(QByteArray(szTarget), QByteArray("../lib/tarnbeck/tarnbeck"));
    }

    void validators_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                       << QStringList{
                                              Installed(QStringLiteral("share/applications/%1.desktop").arg(kId))};
        // Without the network, so the result does not depend on whether the links in the metadata
        // can be reached.
        QTest::newRow("metadata") << QStringLiteral("appstreamcli")
                                  << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                 Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId))};
        // With -l the page is read from the given file instead of being looked up in the manual
        // path.
        QTest::newRow("manual page") << QStringLiteral("man")
                                     << QStringList{QStringLiteral("--warnings"), QStringLiteral("-l"),
                                                    Installed(QStringLiteral("share/man/man1/tarnbeck.1"))};
    }
    void validators()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        const QString strPath = QStandardPaths::findExecutable(program);
        // A missing tool fails the test instead of skipping it, so the checks cannot drop out
        // unnoticed.
        QVERIFY2(!strPath.isEmpty(), qPrintable(program + QStringLiteral(" is not installed (scripts/deps.sh)")));
        const QByteArray output = Run(strPath, args);
        QVERIFY2(!output.startsWith('<'), output.constData());
    }

    // The file types as the desktop's database reads them, and the entry's types.
    void fileTypes()
    {
        const QString strMime = Installed(QStringLiteral("share/mime"));
        const QByteArray output = Run(QStringLiteral("update-mime-database"), {strMime});
        QVERIFY2(!output.startsWith('<'), output.constData());
        QFile globs(strMime + QStringLiteral("/globs2"));
        QVERIFY(globs.open(QIODevice::ReadOnly));
        const QByteArray data = globs.readAll();
        // A globs2 line is weight:type:pattern. The expected texts begin with the colon after the
        // weight, so the type must match from its first letter while the weight may be any number.
        for (const char *psz : {":application/x-tarnbeck-project:*.qvp", ":text/x-tarnbeck-keywords:*.kwd",
                                ":text/x-tarnbeck-template:*.tpt"})
            QVERIFY2(data.contains(psz), psz);
        QFile entry(Installed(QStringLiteral("share/applications/%1.desktop").arg(kId)));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        // The semicolon belongs to the check: it ends an item in the entry's list, so a longer
        // type that merely starts the same does not match.
        for (const char *psz :
             {"text/html;", "text/css;", "application/x-perl;", "text/x-java;", "application/x-tarnbeck-project;",
              "text/x-tarnbeck-keywords;", "text/x-tarnbeck-template;"})
            QVERIFY2(text.contains(psz), psz);
    }

    void versionFromTheInstallation()
    {
        // Run through the link in bin. The comparison is exact and error output is merged in, so a
        // stray warning fails it as well.
        QCOMPARE(Run(Installed(QStringLiteral("bin/tarnbeck")), {QStringLiteral("--version")}),
                 QByteArray("Tarnbeck 3.602\n"));
    }

    // Started as the desktop entry says, from a fresh home: it works in its data folder, which holds
    // the shipped keyword folders and templates. Started from a shell, it works where it was
    // started and makes no data folder.
    void startedAsTheEntryOrFromAShell_data()
    {
        QTest::addColumn<bool>("fromEntry");
        QTest::newRow("desktop entry") << true;
        QTest::newRow("shell") << false;
    }
    void startedAsTheEntryOrFromAShell()
    {
        QFETCH(bool, fromEntry);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("somewhere")));
        QStringList listCommand{QStringLiteral("tarnbeck")};
        if (fromEntry) {
            QFile entry(Installed(QStringLiteral("share/applications/%1.desktop").arg(kId)));
            QVERIFY(entry.open(QIODevice::ReadOnly));
            // With MultilineOption ^ and $ match at line ends, so the first Exec line is found
            // anywhere in the text.
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption)
                    .match(QString::fromUtf8(entry.readAll()));
            QVERIFY(match.hasMatch());
            // No files: the launcher drops the field code.
            listCommand = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // "Exec=prog -a %F" leaves {"prog", "-a"}. The split is at spaces alone; quoting in
            // the entry is not interpreted.
            listCommand.removeAll(QStringLiteral("%F"));
        }
        // Built from nothing instead of from the system's environment: an XDG_DATA_HOME set around
        // the test would move the data folder away from .local/share in the fresh home.
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("PATH"), Installed(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Chromium in Qt WebEngine does not start as root with its sandbox on, and tests may run
        // as root.
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        // Looked up in the installed bin folder alone, so a copy of the program elsewhere on the
        // machine cannot stand in for it.
        const QString strProgram =
            QStandardPaths::findExecutable(listCommand.first(), {Installed(QStringLiteral("bin"))});
        QCOMPARE(strProgram, Installed(QStringLiteral("bin/tarnbeck")));
        QProcess program;
        program.setProcessEnvironment(env);
        // Neither the home nor the data folder, so the two cases end in different folders and
        // staying put can be told from moving.
        program.setWorkingDirectory(home.filePath(QStringLiteral("somewhere")));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(strProgram, listCommand.mid(1));
        QVERIFY(program.waitForStarted());
        const QString strData = home.filePath(QStringLiteral(".local/share/Kestrelon/Tarnbeck"));
        const QString strExpected = fromEntry ? strData : home.filePath(QStringLiteral("somewhere"));
        // On Linux this link shows the current folder of the running process, read from outside
        // without the program's help.
        const QString strCwd = QStringLiteral("/proc/%1/cwd").arg(program.processId());
        // Up once its first-start dialog waits for the user.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(strCwd).symLinkTarget(), strExpected, 30000);
        // A program that had ended would leave no such link, but it could still have stopped just
        // after the comparison.
        QCOMPARE(program.state(), QProcess::Running);
        if (fromEntry) {
            // Goes by the names in the installed library, so each shipped folder must be there
            // while additional ones would pass.
            for (const QString &strFolder : QDir(Installed(QStringLiteral("share/tarnbeck/Keywords")))
                                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                QVERIFY2(QFileInfo(strData + QStringLiteral("/Keywords/") + strFolder).isDir(), qPrintable(strFolder));
            // Here the lists must be equal. Both come sorted by name, so the order on disk plays
            // no part.
            QCOMPARE(QDir(strData + QStringLiteral("/Templates")).entryList(QDir::Files),
                     QDir(Installed(QStringLiteral("share/tarnbeck/Templates"))).entryList(QDir::Files));
            QVERIFY(QFileInfo(strData + QStringLiteral("/Projects")).isDir());
        } else {
            QVERIFY(!QFileInfo::exists(strData));
        }
        // The program is still waiting for its user and would not end by itself.
        program.kill();
        QVERIFY(program.waitForFinished());
    }
};

// The test needs no display of its own; the started program gets the offscreen platform.
QTEST_GUILESS_MAIN(TestInstalled)
#include "tst_installed.moc"
