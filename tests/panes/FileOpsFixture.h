#pragma once
// The folders of a file operations test: HOME and XDG_DATA_HOME (so the desktop trash) in one
// temporary folder for the whole test program, and a new work folder inside it for each test
// function. Work folders share HOME's file system, so their items go to $XDG_DATA_HOME/Trash.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

class CFileOpsFixture
{
public:
    // initTestCase: before anything asks for the trash (Qt reads both variables on every use).
    void Start()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(Trash().left(Trash().lastIndexOf(QLatin1Char('/')))));
    }
    // init and cleanup.
    void NewWork()
    {
        m_pWork = std::make_unique<QTemporaryDir>(m_home.filePath(QStringLiteral("work-XXXXXX")));
        QVERIFY(m_pWork->isValid());
    }
    // Names that are not valid text are beyond QTemporaryDir: the folder goes by its bytes.
    void EndWork()
    {
        std::filesystem::remove_all(QFile::encodeName(Dir()).toStdString());
        m_pWork.reset();
    }

    QString Trash() const { return m_home.filePath(QStringLiteral("data/Trash")); }
    QString Dir() const { return m_pWork->path(); }
    QString Path(const QString &strName) const { return m_pWork->filePath(strName); }
    // A file of the work folder with these bytes and mode (its folders made); its full path.
    QString Write(const QString &strName, const QByteArray &data, int nMode = 0644) const
    {
        const QString strPath = Path(strName);
        QDir().mkpath(QFileInfo(strPath).absolutePath());
        QFile file(strPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() ||
            ::chmod(QFile::encodeName(strPath).constData(), mode_t(nMode)) != 0)
            qFatal("cannot write %s", qPrintable(strPath));
        return strPath;
    }
    static QByteArray Read(const QString &strPath)
    {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The entries of a folder, dot entries too, in byte order.
    static QStringList Names(const QString &strDir)
    {
        QStringList list = QDir(strDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                  QDir::Unsorted);
        list.sort();
        return list;
    }

private:
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_pWork;
};
