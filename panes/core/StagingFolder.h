#pragma once
// A private folder beside a target (mode 0700, a new unpredictable name): a copy is built in it and
// renamed out to its place only when it is complete, so Cancel or a failure never leaves a half
// copy under the target's name. Whatever is still in it goes with it.
//
// Made with mkdtemp rather than QTemporaryDir: the target folder may have a name that is not valid
// text, and only the native bytes reach it.
#include <QByteArray>

class CStagingFolder
{
public:
    explicit CStagingFolder(const QByteArray &parent);
    ~CStagingFolder();
    CStagingFolder(const CStagingFolder &) = delete;
    CStagingFolder &operator=(const CStagingFolder &) = delete;

    // False when the folder could not be made; Errno() says why.
    bool IsValid() const { return !m_path.isEmpty(); }
    int Errno() const { return m_nErrno; }
    QByteArray Path() const { return m_path; }

private:
    QByteArray m_path;
    int m_nErrno = 0;
};
