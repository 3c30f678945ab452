#pragma once
// Runs the rest of a scope as the unprivileged user, so that file permissions count also when the
// tests run as root. Real and effective ids both change (access() uses the real one); the saved ids
// stay, so that the test takes its own ids back at the end of the scope.
#include <QtGlobal>

#include <unistd.h>

class CRunAsNobody
{
public:
    CRunAsNobody()
    {
        m_bDropped = ::geteuid() == 0 && ::setresgid(65534, 65534, 0) == 0 && ::setresuid(65534, 65534, 0) == 0;
    }
    ~CRunAsNobody()
    {
        if (m_bDropped && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0))
            qFatal("cannot take back the test's privileges");
    }
    CRunAsNobody(const CRunAsNobody &) = delete;
    CRunAsNobody &operator=(const CRunAsNobody &) = delete;
    // False when running as root and the ids could not be changed: permissions would not count.
    bool Effective() const { return m_bDropped || ::geteuid() != 0; }

private:
    bool m_bDropped = false;
};
