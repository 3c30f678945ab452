/*
 * Works out how the relative links of a project's pages must change after files have moved, and
 * writes the changed pages. Plan collects the pages, gets each one's bytes from the page source or
 * the file, and hands them to PlanBytes, which finds the link spans, traces each link to its old
 * target, follows the moves and builds the new bytes. Nothing is written until Apply, which takes
 * the fixes and compares each file with the bytes planned on. The constructor brings the moves
 * into the clean absolute form that the path comparisons rely on.
 */
#include "projects/core/LinkRewriter.h"
#include "base/FileBytes.h"
#include "base/FileKinds.h"
#include "base/PathRules.h"
#include "projects/core/LinkScanner.h"
#include "projects/core/LinkText.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {
// Paths are compared as text from here on, so both sides need this one form: absolute, without
// "..", doubled slashes or a slash at the end.
QString CleanPath(const QString &strPath)
{
    return QDir::cleanPath(QFileInfo(strPath).absoluteFilePath());
}

// The page's bytes with the edits made (they are in the order of the text and do not overlap).
QByteArray WithEdits(const QByteArray &data, const QList<CLinkEdit> &listEdits)
{
    // Copies the stretch before each edit, then its new text, and goes on behind the replaced
    // bytes. With "abcdef" and an edit at 2 of length 2 to "XYZ", this gives "ab", "XYZ" and at
    // last "ef".
    QByteArray result;
    result.reserve(data.size());
    qsizetype nDone = 0;
    for (const CLinkEdit &edit : listEdits) {
        result += data.mid(nDone, edit.m_nStart - nDone);
        result += edit.m_baText;
        nDone = edit.m_nStart + edit.m_nLength;
    }
    return result + data.mid(nDone);
}

// The link from a page's folder to a path: "." when the path is that folder.
QString RelativeLink(const QString &strFolder, const QString &strTarget)
{
    const QString strLink = QDir(strFolder).relativeFilePath(strTarget);
    return strLink.isEmpty() ? QStringLiteral(".") : strLink;
}
} // namespace

CLinkRewriter::CLinkRewriter(const QString &strProjectDir, const QList<CPathMove> &listMoves)
    : m_strProjectDir(CleanPath(strProjectDir))
{
    for (const CPathMove &move : listMoves) {
        const CPathMove clean{CleanPath(move.m_strFrom), CleanPath(move.m_strTo)};
        if (clean.m_strFrom != clean.m_strTo)
            m_listMoves.append(clean);
    }
}

CLinkRewriter::CLinkRewriter(const QString &strProjectDir, const QString &strOldPath, const QString &strNewPath)
    : CLinkRewriter(strProjectDir, QList<CPathMove>{{strOldPath, strNewPath}})
{
}

void CLinkRewriter::SetLimits(int nMaxFiles, qint64 nMaxPageBytes)
{
    m_nMaxFiles = nMaxFiles;
    m_nMaxPageBytes = nMaxPageBytes;
}

QString CLinkRewriter::Follow(const QString &strPath, const QString &strFrom, const QString &strTo)
{
    if (strPath == strFrom)
        return strTo;
    // The slash check keeps names that only begin alike apart: when /p/img moves to /p/pics,
    // /p/img/a.png becomes /p/pics/a.png, but /p/img2/a.png stays.
    if (strPath.size() > strFrom.size() && strPath.startsWith(strFrom) && strPath[strFrom.size()] == QLatin1Char('/'))
        return strTo + strPath.mid(strFrom.size());
    return strPath;
}

QString CLinkRewriter::FollowMoves(const QString &strPath, bool bBack) const
{
    // The first move that fits decides and its result is not passed through the others, so with
    // moves a to b and b to a, a ends at b and does not come back.
    for (const CPathMove &move : m_listMoves) {
        const QString strMoved =
            bBack ? Follow(strPath, move.m_strTo, move.m_strFrom) : Follow(strPath, move.m_strFrom, move.m_strTo);
        if (strMoved != strPath)
            return strMoved;
    }
    return strPath;
}

QList<CPageLinkFix> CLinkRewriter::Plan()
{
    m_bSearchCut = false;
    m_listUnread.clear();
    QList<CPageLinkFix> listFixes;
    if (m_listMoves.isEmpty())
        return listFixes;
    QStringList listPages;
    int nSeen = 0;
    QDirIterator it(m_strProjectDir, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = it.next();
        // Every file counts towards the limit, not only pages. With a limit of 3 the fourth file
        // ends the search, and the pages found so far are still planned.
        if (++nSeen > m_nMaxFiles) {
            m_bSearchCut = true;
            break;
        }
        if (FileKinds::IsWebPageOrStyle(strPath))
            listPages << strPath;
    }
    // The directory iterator promises no order; sorting gives fixes and unread pages the same
    // order on each run.
    listPages.sort();
    for (const QString &strPage : std::as_const(listPages)) {
        QByteArray data;
        QString strError;
        const bool bFromSource = m_fnSource && m_fnSource(strPage, &data);
        // The size is checked before reading, so an oversized file is never loaded. Bytes from the
        // page source are in memory already and have no limit here.
        if (!bFromSource && QFileInfo(strPage).size() > m_nMaxPageBytes) {
            m_listUnread.append({strPage, QStringLiteral("%1: the file is too large to search for links")
                                              .arg(QDir::toNativeSeparators(strPage))});
            continue;
        }
        if (!bFromSource && !FileBytes::ReadRegularFile(strPage, &data, &strError)) {
            m_listUnread.append({strPage, strError});
            continue;
        }
        // An editor holds the page's text as it is.
        CPageLinkFix fix = bFromSource ? PlanBytes(strPage, data, ETextEncoding::Utf8) : PlanPage(strPage, data);
        fix.m_bFromSource = bFromSource;
        if (!fix.m_listEdits.isEmpty())
            listFixes.append(fix);
    }
    return listFixes;
}

CPageLinkFix CLinkRewriter::PlanPage(const QString &strPagePath, const QByteArray &data) const
{
    ETextEncoding nEncoding = m_fnEncodingOf ? m_fnEncodingOf(strPagePath, data) : ETextEncoding::Utf8;
    return PlanBytes(strPagePath, data, nEncoding);
}

CPageLinkFix CLinkRewriter::PlanBytes(const QString &strPagePath, const QByteArray &bytes,
                                      ETextEncoding nEncoding) const
{
    CPageLinkFix fix;
    fix.m_strPath = CleanPath(strPagePath);
    fix.m_baOld = bytes;
    fix.m_baNew = bytes;
    // The spans and edits below are offsets into this decoded text, not into the file's bytes, so
    // they must not be applied to m_baOld.
    const QByteArray data = TextCodec::Read(bytes, &nEncoding);
    // A moved page's links were written for the folder it was in.
    const QString strWasAt = FollowBack(fix.m_strPath);
    const bool bPageMoved = strWasAt != fix.m_strPath;
    const QString strOldFolder = QFileInfo(strWasAt).path();
    const QString strNewFolder = QFileInfo(fix.m_strPath).path();
    bool bHasBase = false;
    const QList<CLinkSpan> listSpans = PathRules::LowerExtension(fix.m_strPath) == QLatin1String(".css")
                                           ? CLinkScanner::FindInStyleSheet(data, 0, data.size())
                                           : CLinkScanner::FindInPage(data, &bHasBase);
    // With a base address in the page, relative links no longer start from the page's folder, so
    // the page is left without edits.
    if (bHasBase || m_listMoves.isEmpty())
        return fix;
    for (const CLinkSpan &span : listSpans) {
        const QByteArray text = data.mid(span.m_nStart, span.m_nLength);
        const CLinkText link(text);
        if (!link.IsRelative())
            continue;
        const QString strLinkPath = link.Path();
        // The link is resolved from the page's old folder, then followed. For a page moved from
        // /p/x.html to /p/sub/x.html, "img/l.png" meant /p/img/l.png; that file did not move, so
        // the link becomes "../img/l.png".
        const QString strWas = QDir::cleanPath(strOldFolder + QLatin1Char('/') + strLinkPath);
        const QString strTarget = Follow(strWas);
        if (!bPageMoved && strTarget == strWas)
            continue;
        if (QDir::cleanPath(strNewFolder + QLatin1Char('/') + strLinkPath) == strTarget)
            continue; // still right from where the page is now
        QString strNewLink = RelativeLink(strNewFolder, strTarget);
        // Cleaning the path dropped a slash at the end, so it is put back: "img/" becomes "pics/",
        // not "pics".
        if (strLinkPath.endsWith(QLatin1Char('/')) && !strNewLink.endsWith(QLatin1Char('/')))
            strNewLink += QLatin1Char('/');
        QByteArray newText = link.WithPath(strNewLink, span.m_baStops);
        TextCodec::CUnheld unheld;
        // The plain spelling is tried first; only if the encoding lacks one of its characters is
        // the link built again in the escaped form.
        if (TextCodec::FindUnheld(newText, nEncoding, 0, &unheld))
            newText = link.WithPath(strNewLink, span.m_baStops, true);
        if (newText != text)
            fix.m_listEdits.append({span.m_nStart, span.m_nLength, newText});
    }
    // Each link the page's encoding holds, and so does the rest of its text: it comes back as it was read.
    if (!TextCodec::Encode(WithEdits(data, fix.m_listEdits), nEncoding, &fix.m_baNew)) {
        // Without edits Plan leaves the page out, and the new bytes go back to the old ones, so
        // the fix changes nothing.
        fix.m_listEdits.clear();
        fix.m_baNew = bytes;
    }
    return fix;
}

// Each file is read again and compared just before saving, so changes made since planning are not
// overwritten. This also holds for fixes planned on an editor's bytes: if the file differs from
// them, it is reported and left. A failure does not stop the pages after it, and progress counts
// failed pages too.
QList<CLinkFailure> CLinkRewriter::Apply(const QList<CPageLinkFix> &listFixes, const Progress &fnProgress)
{
    QList<CLinkFailure> listFailures;
    int nDone = 0;
    for (const CPageLinkFix &fix : listFixes) {
        QByteArray now;
        QString strError;
        if (!FileBytes::ReadRegularFile(fix.m_strPath, &now, &strError))
            listFailures.append({fix.m_strPath, strError});
        else if (now != fix.m_baOld)
            listFailures.append({fix.m_strPath, QStringLiteral("%1: the file was changed after its links were read")
                                                    .arg(QDir::toNativeSeparators(fix.m_strPath))});
        else if (!FileBytes::SaveFileSafely(fix.m_strPath, fix.m_baNew, &strError))
            listFailures.append({fix.m_strPath, strError});
        if (fnProgress)
            fnProgress(++nDone, int(listFixes.size()));
    }
    return listFailures;
}
