// Runs a link update as the program does (journal, then the pages) and is killed in the middle of
// it, inside the save of a page, for the test of what the next start does:
//   tst_linkupdate_victim <journal folder> <project folder> <moved from> <moved to> <pages to write>
// It writes that many pages, begins the temporary file of the next one, then kills itself. Exit 2
// when it could not get so far.
#include "base/FileBytes.h"
#include "projects/core/LinkJournal.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>

#include <csignal>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 6)
        return 2;
    const QString strProject = QFile::decodeName(argv[2]);
    const int nWrite = QByteArray(argv[5]).toInt();
    CLinkRewriter rewriter(strProject, QFile::decodeName(argv[3]), QFile::decodeName(argv[4]));
    const QList<CPageLinkFix> listFixes = rewriter.Plan();
    CLinkJournal journal;
    if (nWrite >= listFixes.size() ||
        !journal.Begin(QFile::decodeName(argv[1]), strProject, rewriter.Moves(), listFixes))
        return 2;
    CLinkRewriter::Apply(listFixes.mid(0, nWrite));
    QTemporaryFile temp(FileBytes::TemporaryFileFor(listFixes[nWrite].m_strPath));
    if (!temp.open() || temp.write(listFixes[nWrite].m_baNew.left(3)) != 3 || !temp.flush())
        return 2;
    // A save names its file in the folder when it renames it into place: killed just then.
    temp.setAutoRemove(false);
    if (temp.fileName().isEmpty())
        return 2;
    std::raise(SIGKILL);
    return 2;
}
