/*
 * Creates a uniquely named folder inside the given parent on construction and removes it with its
 * contents on destruction, ignoring any failure.
 */
#include "panes/core/StagingFolder.h"
#include "panes/core/PosixFiles.h"

#include <cerrno>
#include <cstdlib>

CStagingFolder::CStagingFolder(const QByteArray &parent)
{
    QByteArray name = PosixFiles::Join(parent, QByteArrayLiteral(".tarnbeck-XXXXXX"));
    if (::mkdtemp(name.data()))
        m_path = name;
    else
        m_nErrno = errno;
}

CStagingFolder::~CStagingFolder()
{
    if (IsValid())
        PosixFiles::RemoveTree(m_path, nullptr);
}
