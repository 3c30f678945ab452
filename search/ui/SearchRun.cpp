/*
 * Builds the texts for one run: its title, its status line and the notice that the limit was
 * reached. They are put together from the run's fields on each call, so a text follows the
 * progress last stored there.
 */
#include "search/ui/SearchRun.h"

#include <QLocale>

QString CSearchRun::Title() const
{
    // One arg call with three texts fills the places in a single pass, so a search text such as %3
    // stays as typed.
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(m_bReplace ? QStringLiteral("Replace") : QStringLiteral("Find"), m_options.m_strFind, m_strIn);
}

QString CSearchRun::StatusText() const
{
    const QLocale locale;
    const CSearchProgress &p = m_progress;
    qint64 nUnread = 0;
    for (const CFileHits &file : m_listFiles)
        nUnread += file.m_strError.isEmpty() ? 0 : 1;
    QString str =
        QStringLiteral("%1 %2 in %3 %4")
            .arg(locale.toString(p.m_nMatches), p.m_nMatches == 1 ? QStringLiteral("match") : QStringLiteral("matches"),
                 locale.toString(p.m_nFilesMatched),
                 p.m_nFilesMatched == 1 ? QStringLiteral("file") : QStringLiteral("files"));
    // While m_bListed is false the total gets a plus sign, as in "10 of 25+ files searched".
    QString strFiles = QStringLiteral("%1 of %2%3 files searched")
                           .arg(locale.toString(p.m_nSearched), locale.toString(p.m_nFiles),
                                p.m_bListed ? QString() : QStringLiteral("+"));
    if (p.m_nBinary)
        strFiles += QStringLiteral(", %1 binary skipped").arg(locale.toString(p.m_nBinary));
    if (nUnread)
        strFiles += QStringLiteral(", %1 not read").arg(locale.toString(nUnread));
    // The order matters: the limit outranks the other states, and "Searching..." is left for a run
    // that is neither limited, stopped nor done.
    const QString strState = p.m_bLimited ? LimitText() + QLatin1Char(' ')
                             : m_bStopped ? QStringLiteral("Stopped. ")
                             : p.m_bDone  ? QString()
                                          : QStringLiteral("Searching... ");
    return strState + str + QStringLiteral(" (") + strFiles + QStringLiteral(")");
}

QString CSearchRun::LimitText() const
{
    return m_progress.m_bLimited
               ? QStringLiteral("The search stopped at %1 matches.").arg(QLocale().toString(m_nMatchLimit))
               : QString();
}
