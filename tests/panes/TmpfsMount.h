#pragma once
// A small RAM disk for a test: a tmpfs of the given size mounted on a new folder, unmounted when the
// object ends. Needs root (CI runs the tests as root); Mounted() is false elsewhere, and the test
// skips.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <unistd.h>

class CTmpfsMount
{
public:
    CTmpfsMount(const QString &strDir, const QByteArray &size) : m_strDir(strDir)
    {
        QDir().mkpath(strDir);
        const QByteArray options = "size=" + size + ",mode=0755";
        m_bMounted = ::geteuid() == 0 &&
                     ::mount("tmpfs", QFile::encodeName(strDir).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~CTmpfsMount()
    {
        if (m_bMounted)
            ::umount2(QFile::encodeName(m_strDir).constData(), MNT_DETACH);
    }
    CTmpfsMount(const CTmpfsMount &) = delete;
    CTmpfsMount &operator=(const CTmpfsMount &) = delete;

    bool Mounted() const { return m_bMounted; }
    // Makes the disk read-only from now on: nothing on it can be changed or removed, also by root.
    bool MakeReadOnly() const
    {
        return ::mount(nullptr, QFile::encodeName(m_strDir).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QString m_strDir;
    bool m_bMounted = false;
};
