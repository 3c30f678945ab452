#pragma once
// A small file system of its own (tmpfs), mounted on a folder for one test and removed after it, so
// that a save can meet a full disk. Mounting needs root; Mounted() says whether it worked.
#include <QDir>
#include <QProcess>

#include <unistd.h>

class CSmallDisk
{
public:
    explicit CSmallDisk(const QString &strDir, const QString &strSize = QStringLiteral("64k")) : m_strDir(strDir)
    {
        QDir().mkpath(strDir);
        if (::geteuid() != 0)
            return;
        m_bMounted =
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=%1,mode=0755").arg(strSize), QStringLiteral("tmpfs"), strDir}) == 0;
    }
    ~CSmallDisk()
    {
        if (m_bMounted)
            QProcess::execute(QStringLiteral("umount"), {m_strDir});
    }
    CSmallDisk(const CSmallDisk &) = delete;
    CSmallDisk &operator=(const CSmallDisk &) = delete;
    bool Mounted() const { return m_bMounted; }

private:
    QString m_strDir;
    bool m_bMounted = false;
};
