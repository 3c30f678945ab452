/*
 * Copies the wizard's additional files and keeps what is needed to tell the user afterwards how it
 * went. Run clears the earlier result and starts a CFileOperation, whose prompts write errors and
 * cancellation straight into the members through pointers. Report must follow Run: it compares the
 * source with the project folder as they are on disk at that moment, and uses the gathered errors
 * to leave out entries that failed.
 */
#include "projects/ui/ProjectFilesCopy.h"
#include "panes/core/FileOperation.h"
#include "panes/ui/FileOpPrompts.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The copy's prompts, with its errors kept and its Cancel noted.
class CGatheringPrompts : public CFileOpPrompts
{
public:
    CGatheringPrompts(QWidget *pOwner, QStringList *plistErrors, bool *pbCancelled)
        : CFileOpPrompts(pOwner, QStringLiteral("Copying")), m_plistErrors(plistErrors), m_pbCancelled(pbCancelled)
    {
    }
    // The answer is passed on unchanged. The flag is joined with its old value, so a Cancel once
    // noted is not undone by a later answer.
    CConflictAnswer AskConflict(const CConflictEntry &source, const CConflictEntry &target) override
    {
        const CConflictAnswer answer = CFileOpPrompts::AskConflict(source, target);
        *m_pbCancelled = *m_pbCancelled || answer.m_nChoice == CConflictAnswer::Cancel;
        return answer;
    }
    bool Progress(qint64 nDone, qint64 nTotal, const QString &strPath) override
    {
        const bool bGoOn = CFileOpPrompts::Progress(nDone, nTotal, strPath);
        *m_pbCancelled = *m_pbCancelled || !bGoOn;
        return bGoOn;
    }
    // Replaces the base class's handling, so an error is just added to the list and the user sees
    // them together in the report.
    void Error(const QString &strMessage) override { m_plistErrors->append(strMessage); }

private:
    // Not owned: they point to members of the CProjectFilesCopy whose Run created this object, and
    // that Run outlives it.
    QStringList *m_plistErrors;
    bool *m_pbCancelled;
};

// At most this many errors and copied entries are named; the rest are counted.
constexpr int kNamedErrors = 10;
} // namespace

bool CProjectFilesCopy::Run(QWidget *pOwner, const QString &strFrom, const QString &strProjectDir)
{
    m_strFrom = strFrom;
    m_strProjectDir = strProjectDir;
    m_listErrors.clear();
    m_bCancelled = false;
    // A folder gives its content, a file itself.
    CGatheringPrompts prompts(pOwner, &m_listErrors, &m_bCancelled);
    CFileOperation copy(CFileOperation::Copy, prompts);
    if (QFileInfo(strFrom).isDir())
        return copy.RunFolderContent(strFrom, strProjectDir);
    // An empty source becomes an empty list, not a list holding one empty path.
    return copy.Run(strFrom.isEmpty() ? QStringList() : QStringList(strFrom), strProjectDir);
}

QString CProjectFilesCopy::Report() const
{
    // The entries of the source that are in the project now and that no error names.
    const QFileInfo from(m_strFrom);
    const QStringList listEntries =
        from.isDir() ? QDir(m_strFrom).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                     : QStringList(from.fileName());
    // cleanPath drops a trailing slash, so "/a/pics/" and the entry "x.png" give "/a/pics/x.png"
    // and not a double slash that no error text would match.
    const QString strSourceDir = from.isDir() ? QDir::cleanPath(m_strFrom) : from.absolutePath();
    QStringList listCopied;
    for (const QString &strName : listEntries) {
        const QString strSource = strSourceDir + QLatin1Char('/') + strName;
        // The character after the path keeps "/a/pic" from matching an error about "/a/pic2". A
        // colon ends the path of the entry itself; a slash means something inside it failed, so a
        // folder with one failed file is not listed as copied.
        const bool bNamed = std::any_of(m_listErrors.cbegin(), m_listErrors.cend(), [&strSource](const QString &str) {
            return str.contains(QDir::toNativeSeparators(strSource) + QLatin1Char(':')) ||
                   str.contains(QDir::toNativeSeparators(strSource) + QLatin1Char('/'));
        });
        if (!bNamed && QFileInfo::exists(m_strProjectDir + QLatin1Char('/') + strName))
            listCopied << strName;
    }
    QString strReport;
    if (m_bCancelled)
        strReport += QStringLiteral("\nThe copy was cancelled.");
    if (!m_listErrors.isEmpty()) {
        strReport += QStringLiteral("\nNot copied:\n") + m_listErrors.mid(0, kNamedErrors).join(QLatin1Char('\n'));
        // With 13 errors, ten are listed and the line reads "... and 3 more."
        if (m_listErrors.size() > kNamedErrors)
            strReport += QStringLiteral("\n... and %1 more.").arg(m_listErrors.size() - kNamedErrors);
    }
    // The numbers count entries at the top of the source, not the files inside its folders. With
    // 12 of 14 copied, it shows "(12 of 14)", ten names and ", ...".
    strReport += listCopied.isEmpty()
                     ? QStringLiteral("\nNothing was copied into %1.").arg(QDir::toNativeSeparators(m_strProjectDir))
                     : QStringLiteral("\nCopied into %1 (%2 of %3): %4")
                           .arg(QDir::toNativeSeparators(m_strProjectDir))
                           .arg(listCopied.size())
                           .arg(listEntries.size())
                           .arg(listCopied.mid(0, kNamedErrors).join(QStringLiteral(", ")) +
                                (listCopied.size() > kNamedErrors ? QStringLiteral(", ...") : QString()));
    return strReport;
}
