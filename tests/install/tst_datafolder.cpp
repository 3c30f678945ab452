// The data folder: the shipped library copied in file by file, each shipped file once, never over a
// file that is there; the folder made the working folder.
#include "app/DataFolder.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray Read(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString &strPath, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// The files under a folder, relative to it, without the list of offered files.
QStringList FilesUnder(const QString &strDir)
{
    QStringList list;
    QDirIterator it(strDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        list << QDir(strDir).relativeFilePath(it.next());
    list.removeAll(QLatin1String(DataFolder::kOfferedList));
    list.sort();
    return list;
}
} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_strShipped;
    QString m_strFolder;

    QString Shipped(const QString &strName) const { return m_strShipped + QLatin1Char('/') + strName; }
    QString Mine(const QString &strName) const { return m_strFolder + QLatin1Char('/') + strName; }

private Q_SLOTS:
    void init()
    {
        // A library of its own for each test, as the installation ships it.
        QVERIFY(m_dir.isValid());
        m_strShipped = m_dir.filePath(QStringLiteral("share/tarnbeck/%1").arg(QTest::currentTestFunction()));
        m_strFolder = m_dir.filePath(QStringLiteral("data/%1").arg(QTest::currentTestFunction()));
        const QString strSource = QStringLiteral(TARNBECK_SOURCE_LIBRARY);
        for (const QString &strFile : FilesUnder(strSource)) {
            QVERIFY(QDir().mkpath(QFileInfo(Shipped(strFile)).absolutePath()));
            QVERIFY(QFile::copy(strSource + QLatin1Char('/') + strFile, Shipped(strFile)));
        }
        QVERIFY(QFileInfo::exists(Shipped(QStringLiteral("Keywords/Tables/tables.kwd"))));
    }

    void firstRunCopiesTheLibrary()
    {
        QCOMPARE(DataFolder::Seed(m_strShipped, m_strFolder), QStringList());
        QCOMPARE(FilesUnder(m_strFolder), FilesUnder(m_strShipped));
        for (const QString &strFile : FilesUnder(m_strShipped))
            QCOMPARE(Read(Mine(strFile)), Read(Shipped(strFile)));
        for (const char *pszSub : {"Projects", "Templates", "Keywords"})
            QVERIFY(QFileInfo(Mine(QLatin1String(pszSub))).isDir());
        QVERIFY(QFileInfo(Mine(QLatin1String(DataFolder::kOfferedList))).isFile());
    }

    // Later starts: a file the user deleted or renamed does not come back, and no file is written
    // over.
    void laterRunsBringNothingBack()
    {
        QCOMPARE(DataFolder::Seed(m_strShipped, m_strFolder), QStringList());
        QVERIFY(QFile::remove(Mine(QStringLiteral("Keywords/Tables/tables.kwd"))));
        QVERIFY(
            QFile::rename(Mine(QStringLiteral("Keywords/CSS/rules.kwd")), Mine(QStringLiteral("Keywords/CSS/my.kwd"))));
        QVERIFY(QDir(Mine(QStringLiteral("Keywords/Forms"))).removeRecursively());
        Write(Mine(QStringLiteral("Templates/blank.tpt")), "mine");
        const QStringList listBefore = FilesUnder(m_strFolder);
        QCOMPARE(DataFolder::Seed(m_strShipped, m_strFolder), QStringList());
        QCOMPARE(FilesUnder(m_strFolder), listBefore);
        QCOMPARE(Read(Mine(QStringLiteral("Templates/blank.tpt"))), QByteArray("mine"));
    }

    // A folder filled before there was a list (or by hand): what is there stays, the rest comes.
    void filesThereBeforeAreKept()
    {
        Write(Mine(QStringLiteral("Keywords/Tables/tables.kwd")), "my tables");
        QCOMPARE(DataFolder::Seed(m_strShipped, m_strFolder), QStringList());
        QCOMPARE(Read(Mine(QStringLiteral("Keywords/Tables/tables.kwd"))), QByteArray("my tables"));
        QCOMPARE(FilesUnder(m_strFolder), FilesUnder(m_strShipped));
    }

    // A later version ships more: the new files come, beside the user's, never over them.
    void newShippedFilesAreAdded()
    {
        QCOMPARE(DataFolder::Seed(m_strShipped, m_strFolder), QStringList());
        QVERIFY(QFile::remove(Mine(QStringLiteral("Keywords/Tables/tables.kwd"))));
        Write(Shipped(QStringLiteral("Keywords/Svg/svg.kwd")), "svg");
        Write(Shipped(QStringLiteral("Templates/gallery.tpt")), "shipped gallery");
        Write(Mine(QStringLiteral("Templates/gallery.tpt")), "my gallery");
        QCOMPARE(DataFolder::Seed(m_strShipped, m_strFolder), QStringList());
        QCOMPARE(Read(Mine(QStringLiteral("Keywords/Svg/svg.kwd"))), QByteArray("svg"));
        QCOMPARE(Read(Mine(QStringLiteral("Templates/gallery.tpt"))), QByteArray("my gallery"));
        QVERIFY(!QFileInfo::exists(Mine(QStringLiteral("Keywords/Tables/tables.kwd"))));
    }

    // A file that could not be copied is named, and copied at a later start.
    void failedCopyIsTriedAgain()
    {
        Write(Mine(QStringLiteral("Keywords/Forms")), "a file where a folder goes");
        const QStringList listErrors = DataFolder::Seed(m_strShipped, m_strFolder);
        QCOMPARE(listErrors.size(), 1);
        QVERIFY2(listErrors[0].contains(Mine(QStringLiteral("Keywords/Forms"))), qPrintable(listErrors[0]));
        QVERIFY(QFile::remove(Mine(QStringLiteral("Keywords/Forms"))));
        QCOMPARE(DataFolder::Seed(m_strShipped, m_strFolder), QStringList());
        QCOMPARE(Read(Mine(QStringLiteral("Keywords/Forms/forms.kwd"))),
                 Read(Shipped(QStringLiteral("Keywords/Forms/forms.kwd"))));
    }

    void enterMakesItTheWorkingFolder()
    {
        const QString strOld = QDir::currentPath();
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg"))));
        QCOMPARE(DataFolder::Location(), m_dir.filePath(QStringLiteral("xdg/Kestrelon/Tarnbeck")));
        QCOMPARE(DataFolder::Enter(m_strShipped), QStringList());
        QCOMPARE(QDir::currentPath(), DataFolder::Location());
        QVERIFY(QFileInfo::exists(QStringLiteral("Keywords/Tables/tables.kwd")));
        QDir::setCurrent(strOld);
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
