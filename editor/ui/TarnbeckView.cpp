/*
 * Colours the text of the HTML editor, keeps long lines in display segments and writes the preview
 * copy. OnProtected records an edit's type and selection beforehand, and OnChange turns them into
 * the lines, or the whole text, to recolour. Small ranges are styled at once; larger ones wait in
 * m_pending for m_timerColoring, and edited long lines for m_timerRestyle. While a pass runs,
 * m_bInColoring keeps ColorizeRange, StyleRange and OnChange from starting another. Change the
 * word lists through AddKeywords, AddConstants and SetStringChars, as these drop the tokenizer
 * built from them.
 */
#include "editor/ui/TarnbeckView.h"
#include "base/FileBytes.h"
#include "base/PathRules.h"
#include "base/ProfileStore.h"
#include "frame/Prompt.h"
#include "frame/MenuResources.h"
#include "editor/core/ColoringVerdict.h"
#include "editor/core/DisplaySegmenter.h"
#include "editor/core/LanguageChoice.h"
#include "editor/ui/CloseTagAid.h"
#include "editor/ui/CompletionAid.h"
#include "editor/ui/MatchTagAid.h"
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "frame/CommandRouter.h"
#include "editor/ui/EditorFont.h"
#include "editor/ui/TarnbeckDoc.h"

#include <QColor>
#include <cstring>
#include <QDir>
#include <QMenu>

namespace {
// The rows of the HTML editor's own commands, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(GotoMatchingTag), "Go to &Matching Tag\tCtrl+M", "Move the caret to the partner of the tag, bracket or quote at it\nGo to Matching Tag", nullptr, "Ctrl+M ?MatchTags"},
    {TARNBECK_COMMAND(SelectElement), "Select E&lement\tCtrl+Shift+M", "Select the element at the caret, from its start tag to its end tag\nSelect Element", nullptr, "Ctrl+Shift+M ?MatchTags"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

CTarnbeckView::CTarnbeckView(QWidget *pParent) : CEditorView(pParent)
{
    // Single shots of zero delay: the event loop gets a turn between chunks, and ColorNextChunk
    // starts the timer again itself for as long as text is waiting.
    m_timerColoring.setSingleShot(true);
    m_timerColoring.setInterval(0);
    connect(&m_timerColoring, &QTimer::timeout, this, [this]() { ColorNextChunk(); });
    m_timerRestyle.setSingleShot(true);
    m_timerRestyle.setInterval(kRestyleDelayMs);
    connect(&m_timerRestyle, &QTimer::timeout, this, [this]() { RestyleEdited(); });
    SetupEditor();
    RegisterView(this, true);
    m_pCloseTagAid = new CCloseTagAid(this);
    m_pCompletionAid = new CCompletionAid(this);
    m_pMatchTagAid = new CMatchTagAid(this);
    OnCommand(Cmd::GotoMatchingTag, [this]() { m_pMatchTagAid->GotoMatch(); });
    OnUpdate(Cmd::GotoMatchingTag, [](CCmdUI &ui) { ui.Enable(CMatchTagAid::IsOn()); });
    OnCommand(Cmd::SelectElement, [this]() { m_pMatchTagAid->SelectElement(); });
    OnUpdate(Cmd::SelectElement, [this](CCmdUI &ui) { ui.Enable(CMatchTagAid::IsOn() && IsMarkupColoring()); });
}

CTarnbeckView::~CTarnbeckView()
{
    RegisterView(this, false);
}

CTarnbeckDoc *CTarnbeckView::GetDocument() const
{
    return static_cast<CTarnbeckDoc *>(CView::GetDocument());
}

void CTarnbeckView::SetupEditor()
{
    setWrapMode(QsciScintilla::WrapNone);
    QString strFace = GetProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace"));
    if (strFace.isEmpty())
        strFace = QStringLiteral("Courier New");
    SetEditorFont(EditorFont::MakeFont(strFace, EditorFont::StoredSizeCapped(180)));
    SetEventMask();
}

void CTarnbeckView::DefineStyles()
{
    // One table of styles for every language, each in the variants that cut long lines into display
    // segments.
    for (const CSyntaxStyleLook &look : s_aSyntaxStyleLooks) {
        const QColor color(look.m_nRed, look.m_nGreen, look.m_nBlue);
        // The two display bits give four copies of each look: a look numbered 1 is defined as 1,
        // 9, 17 and 25. All four must look alike, or the cuts in a long line would show as changes
        // of colour.
        for (int nVariant : {0, 0x08, 0x10, 0x18}) {
            const auto nStyle = (unsigned long)(look.m_nStyle | nVariant);
            SendScintilla(SCI_STYLESETFORE, nStyle, color);
            SendScintilla(SCI_STYLESETBOLD, nStyle, long(look.m_bBold));
        }
    }
}

void CTarnbeckView::SetColoringLimit(int nLimit)
{
    m_bColoring = nLimit >= 1;
}

void CTarnbeckView::OnInitialUpdate()
{
    GetEditorFont();
}

QFont CTarnbeckView::GetEditorFont()
{
    if (!m_bFontSet) {
        const int nSize = GetProfileInt(QStringLiteral("Startup"), QStringLiteral("FontSize"), 180);
        const QString strFace =
            GetProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace"), QStringLiteral("Courier New"));
        SetEditorFont(EditorFont::MakeFont(strFace, nSize));
        m_bFontSet = true;
    }
    return m_fontEditor;
}

bool CTarnbeckView::TakesTyped(QChar ch) const
{
    return m_pCloseTagAid->TakesTyped(ch);
}

void CTarnbeckView::AfterTyped(QChar ch)
{
    m_pCloseTagAid->AfterTyped(ch);
    m_pCompletionAid->AfterTyped(ch);
}

QMenu *CTarnbeckView::CreateContextMenu()
{
    return MenuResources::BuildPopup(MenuResources::HtmlContextMenu);
}

void CTarnbeckView::SelectLanguageByFileName(const QString &strFileName)
{
    // This can only switch colouring on; a view already told to colour stays so, whatever the
    // limit for this file name is.
    if (!m_bColoring && GetSyntaxColoringLimit(strFileName) >= 1)
        m_bColoring = true;
    const CLanguageLists lists = ChooseLanguageLists(strFileName);
    if (!lists.m_strKeywords.isEmpty()) {
        AddKeywords(lists.m_strKeywords);
        SetStringChars(lists.m_strStringChars);
    }
    if (!lists.m_strConstants.isEmpty())
        AddConstants(lists.m_strConstants);
    // Order matters: ChooseMarkupColoring goes by this profile, and ColorizeAll then takes the
    // mark-up route or the word-list route according to whether m_pMarkup exists.
    m_nMarkupProfile = MarkupModeOfFileName(strFileName);
    ChooseMarkupColoring();
    ColorizeAll();
}

void CTarnbeckView::AddKeywords(const QString &strList)
{
    m_strKeywords += strList;
    m_pTokenizer.reset();
}

void CTarnbeckView::AddConstants(const QString &strList)
{
    m_strConstants += strList;
    m_pTokenizer.reset();
}

void CTarnbeckView::SetStringChars(const QString &str)
{
    m_strStringChars = str;
    m_pTokenizer.reset();
}

const CSyntaxTokenizer &CTarnbeckView::Tokenizer()
{
    // Rebuilt after any change of the lists: words are then found by hashing, never by a list scan.
    if (!m_pTokenizer) {
        m_pTokenizer = std::make_unique<CSyntaxTokenizer>(m_strKeywords, m_strConstants, m_strStringChars, m_chComment);
        m_indexKeywords.SetList(m_strKeywords);
        m_indexConstants.SetList(m_strConstants);
    }
    return *m_pTokenizer;
}

int CTarnbeckView::FindKeyword(const QString &strWord)
{
    // Called for its effect on the index, which would otherwise answer from the lists as they were
    // before the last change.
    Tokenizer();
    return int(m_indexKeywords.Find(strWord));
}

int CTarnbeckView::FindConstant(const QString &strWord)
{
    Tokenizer();
    return int(m_indexConstants.Find(strWord));
}

long CTarnbeckView::ChunkEnd(long nFrom, long nLimit) const
{
    // Chunks end at a line start: no token crosses a line end, so chunks colour as the whole would.
    if (nLimit - nFrom <= kChunk)
        return nLimit;
    // The cut falls at the start of the line after the one holding byte nFrom + kChunk, so a chunk
    // runs past kChunk: from 0, with a line reaching from 524200 up to 524300, it is 524300 bytes
    // long. A single huge line is taken whole.
    const long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)(nFrom + kChunk));
    const long nNext = SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)(nLine + 1));
    return (nNext <= nFrom || nNext > nLimit) ? nLimit : nNext;
}

void CTarnbeckView::ColorizeRange(long nStart, long nEnd)
{
    if (!m_bColoring || m_bInColoring)
        return;
    if (m_pMarkup)
        ColorizeMarkup(nStart, nEnd, true);
    else
        StyleRange(nStart, nEnd, true);
}

void CTarnbeckView::StyleRange(long nStart, long nEnd, bool bTokens)
{
    if (m_bInColoring)
        return;
    if (!ClampToText(&nStart, &nEnd))
        return;
    // From here to EndColoringPass there must be no early return, or the flag would stay set and
    // block the passes that come later.
    m_bInColoring = true;
    const CSyntaxTokenizer *pTokenizer = bTokens ? &Tokenizer() : nullptr;
    for (long nFrom = nStart; nFrom < nEnd;) {
        const long nTo = ChunkEnd(nFrom, nEnd);
        const long n = nTo - nFrom;
        // The pointer leads straight into the control's text and holds only until the control is
        // changed, so it is fetched anew for each chunk and used up before the styles are written.
        const char *pText = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, (unsigned long)nFrom, n));
        if (m_baStyles.size() < n)
            m_baStyles.resize(n);
        if (pTokenizer && m_pMarkup)
            TokenizeInto(nFrom, pText, n, m_baStyles.data(), true);
        else if (pTokenizer)
            pTokenizer->StyleRange(pText, n, m_baStyles.data());
        else
            std::memset(m_baStyles.data(), StylePlain, size_t(n));
        // Runs once the token styles are in place, because it puts the display variants into the
        // same bytes. Plain text passes through here too, since long lines are segmented even
        // without colouring.
        SegmentLongLines(nFrom, pText, m_baStyles.data(), n);
        ApplyStyleBuffer(nFrom, m_baStyles.constData(), n);
        nFrom = nTo;
    }
    EndColoringPass();
}

void CTarnbeckView::EndColoringPass()
{
    // A large pass does not keep its buffers.
    if (m_baStyles.size() > 64 * 1024) {
        m_baStyles = QByteArray();
        m_baOldStyles = QByteArray();
    }
    MarkTextStyled();
    m_bInColoring = false;
}

bool CTarnbeckView::ClampToText(long *pnFrom, long *pnTo)
{
    // With a text of 100 bytes, 90 to 150 becomes 90 to 100, while 120 to 150 shrinks to 100 to
    // 100 and is refused, as is a range given backwards.
    const long nLength = SendScintilla(SCI_GETLENGTH);
    *pnFrom = qBound(0L, *pnFrom, nLength);
    *pnTo = qBound(0L, *pnTo, nLength);
    return *pnFrom < *pnTo;
}

void CTarnbeckView::ApplyStyleBuffer(long nPos, const char *pStyles, long nLength)
{
    // A chunk-sized range is written in one call: the control itself keeps unchanged bytes and
    // redraws only what changed. A shorter range is compared first and only its differing runs are
    // written.
    constexpr long kCompareLimit = 64 * 1024;
    if (nLength > kCompareLimit) {
        WriteStyles(nPos, pStyles, nLength);
        return;
    }
    // SCI_GETSTYLEDTEXT delivers a character byte and a style byte for each position and two
    // closing zeros, hence twice the length plus 2. The loop below then packs the styles into the
    // front half in place: target i never passes source 2 * i + 1, so no style is overwritten
    // before it is read.
    if (m_baOldStyles.size() < 2 * nLength + 2)
        m_baOldStyles.resize(2 * nLength + 2);
    char *pOld = m_baOldStyles.data();
    SendScintilla(SCI_GETSTYLEDTEXT, nPos, nPos + nLength, pOld);
    // The styles of the styled text are every second byte.
    for (long i = 0; i < nLength; ++i)
        pOld[i] = pOld[2 * i + 1];
    WriteChangedRuns(nPos, pOld, pStyles, nLength);
}

bool CTarnbeckView::WriteChangedRuns(long nPos, const char *pOld, const char *pNew, long nLength)
{
    constexpr long kJoinGap = 16;
    bool bWritten = false;
    long i = 0;
    while (i < nLength) {
        if (pOld[i] == pNew[i]) {
            ++i;
            continue;
        }
        // Differences at most 16 bytes apart go into one write, the equal bytes between them
        // included. With differences at 0, 10 and 40, the first write covers 0 to 10, since 40
        // lies 30 bytes past the last one; the next starts at 40.
        long nLastDiff = i;
        for (long j = i + 1; j < nLength && j - nLastDiff <= kJoinGap; ++j) {
            if (pOld[j] != pNew[j])
                nLastDiff = j;
        }
        WriteStyles(nPos + i, pNew + i, nLastDiff + 1 - i);
        bWritten = true;
        i = nLastDiff + 1;
    }
    return bWritten;
}

void CTarnbeckView::WriteStyles(long nPos, const char *pStyles, long nLength)
{
    SendScintilla(SCI_STARTSTYLING, (unsigned long)nPos, 0xffL);
    SendScintilla(SCI_SETSTYLINGEX, (unsigned long)nLength, pStyles);
}

void CTarnbeckView::ColorizeLines(long a, long b)
{
    if (b < a)
        std::swap(a, b);
    const long nLength = SendScintilla(SCI_GETLENGTH);
    a = qBound(0L, a, nLength);
    b = qBound(0L, b, nLength);
    // A long line is brought up to date when typing pauses, coloured or not.
    const long nLongest = qMax(LineLengthAt(a), LineLengthAt(b));
    if (nLongest >= CDisplaySegmenter::kLongLine || IsRestylePending()) {
        NoteLongLine(nLongest);
        ScheduleRestyle(a, b);
        return;
    }
    if (!m_bColoring)
        return;
    // Widened to whole lines, because a change inside a line can alter the tokens after it: an
    // added quote recolours what follows.
    const long nFrom = SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)a));
    const long nTo = SendScintilla(SCI_GETLINEENDPOSITION, SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)b));
    ScheduleColoring(nFrom, nTo);
}

void CTarnbeckView::ColorizeAll()
{
    ScheduleColoring(0, SendScintilla(SCI_GETLENGTH));
}

void CTarnbeckView::ScheduleColoring(long nFrom, long nTo)
{
    if (!m_bColoring || nFrom >= nTo)
        return;
    if (nTo - nFrom <= kSyncLimit) {
        ColorizeRange(nFrom, nTo);
        return;
    }
    // A large range keeps the window responsive: what is on the screen now, the rest from the event
    // loop in chunks (before, after or around the visible lines alike).
    const long nFirstLine = SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE));
    const long nLastLine = nFirstLine + SendScintilla(SCI_LINESONSCREEN) + 1;
    const long nVisibleFrom = SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nFirstLine);
    // The visible part is cut to the range below; when the two do not meet, the result runs
    // backwards, and in StyleRange ClampToText turns it down.
    const long nVisibleTo = SendScintilla(SCI_GETLINEENDPOSITION, (unsigned long)nLastLine);
    if (m_pMarkup)
        ColorizeMarkup(qMax(nFrom, nVisibleFrom), qMin(nTo, nVisibleTo), false);
    else
        ColorizeRange(qMax(nFrom, nVisibleFrom), qMin(nTo, nVisibleTo));
    // The visible part is queued again along with the rest: its mark-up colours started from the
    // state kept at the first visible line, which the pass from nFrom may still change.
    m_pending.Add(nFrom, nTo);
    m_timerColoring.start();
}

void CTarnbeckView::ColorNextChunk()
{
    if (!m_pending.IsPending()) {
        ColorNextFollowChunk();
        return;
    }
    const long nLength = SendScintilla(SCI_GETLENGTH);
    const long nPendingTo = qMin(long(m_pending.To()), nLength);
    // An edit may have moved the pending start into a line: colour from that line's start.
    const long nFrom =
        SendScintilla(SCI_POSITIONFROMLINE,
                      SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)qMin(long(m_pending.From()), nLength)));
    const long nTo = ChunkEnd(nFrom, nPendingTo);
    // Only the last chunk follows the state beyond its end; after an earlier one the next chunk
    // carries on from there anyway.
    if (m_pMarkup)
        ColorizeMarkup(nFrom, nTo, nTo >= nPendingTo);
    else
        ColorizeRange(nFrom, nTo);
    m_pending.Clear();
    if (nTo < nPendingTo)
        m_pending.Add(nTo, nPendingTo);
    // Asks about m_follow as well, which may hold lines even when m_pending has just run empty.
    if (IsColoringPending())
        m_timerColoring.start();
}

void CTarnbeckView::OnTextChanging(long nPos, bool bInsert, long nLength)
{
    // Keep the ranges still waiting for colour on the same text; an edited long line's range takes
    // in every later edit.
    m_pending.Map(nPos, bInsert, nLength, false);
    m_follow.Map(nPos, bInsert, nLength, false);
    m_edited.Map(nPos, bInsert, nLength, true);
    // Whether the line was long before its first edit decides where its update may start.
    if (!IsRestylePending())
        m_bDirtyLineWasLong = LineLengthAt(nPos) >= CDisplaySegmenter::kLongLine;
}

void CTarnbeckView::OnTextReplaced()
{
    // The timers and ranges belong to the old text and are dropped first; the long-line notes are
    // reset before SegmentLoadedLongLines, so that they describe the new text alone.
    m_timerColoring.stop();
    m_pending.Clear();
    m_follow.Clear();
    m_timerRestyle.stop();
    m_edited.Clear();
    m_bLongLines = false;
    m_nLongestLine = 0;
    SegmentLoadedLongLines();
}

void CTarnbeckView::OnProtected(EEditRequest nRequest)
{
    const int nNewType = ChangeTypeAfter(m_nChangeType, nRequest);
    // The selection is saved before the edit, since afterwards the control tells only the new one,
    // and OnChange plans from both. When several announcements come before one OnChange,
    // ChangeTypeAfter works each into the type reached so far.
    if (StoresSelection(nRequest, nNewType)) {
        m_chrgSaved[0] = SendScintilla(SCI_GETSELECTIONSTART);
        m_chrgSaved[1] = SendScintilla(SCI_GETSELECTIONEND);
    }
    m_nChangeType = nNewType;
}

void CTarnbeckView::OnChange()
{
    if (m_bInColoring)
        return;
    const CCharRange selection{SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND)};
    const CRecolourPlan plan = PlanRecolouring(m_nChangeType, selection, CCharRange{m_chrgSaved[0], m_chrgSaved[1]});
    if (plan.m_bAll) {
        ColorizeAll();
    } else {
        for (int i = 0; i < plan.m_nCount; ++i)
            ColorizeLines(long(plan.m_aLines[i].m_nMin), long(plan.m_aLines[i].m_nMax));
        // Typing, deleting or pasting at several carets changed the text at every one of them.
        const long nSelections = SendScintilla(SCI_GETSELECTIONS);
        // The main selection alone would miss the others. Carets at 10, 200 and 900 give one
        // further call for 10 to 900, so the lines between them are coloured as well.
        if (nSelections > 1) {
            long nFrom = long(selection.m_nMin);
            long nTo = long(selection.m_nMax);
            for (long i = 0; i < nSelections; ++i) {
                nFrom = qMin(nFrom, long(SendScintilla(SCI_GETSELECTIONNSTART, (unsigned long)i)));
                nTo = qMax(nTo, long(SendScintilla(SCI_GETSELECTIONNEND, (unsigned long)i)));
            }
            ColorizeLines(nFrom, nTo);
        }
    }
    m_nChangeType = ChangeNone;
}

QString CTarnbeckView::WritePreviewCopy(const QString &strDocPath)
{
    const QString strPreview = PathRules::FolderWithSlash(strDocPath) + QLatin1String(PathRules::PreviewFileName());
    // A page that is itself named tempFile.html is shown as saved: its own file is never overwritten.
    if (QDir::cleanPath(strPreview) == QDir::cleanPath(strDocPath))
        return strDocPath;
    // Each line without its line end and its trailing control characters, ended by CR LF.
    const QByteArray text = GetBytes();
    QByteArray out;
    // Leaves room for line ends of one byte becoming two: a text of 1600 bytes reserves 1702. It
    // is only an estimate, as append enlarges the array when many short lines need more.
    out.reserve(text.size() + text.size() / 16 + 2);
    qsizetype nLineStart = 0;
    const qsizetype n = text.size();
    // Each round writes one line, so there is one CR LF more than the text has line ends: an empty
    // text gives a single CR LF, and the letter a with a line feed gives a, CR LF, CR LF.
    for (;;) {
        qsizetype nLineEnd = nLineStart;
        while (nLineEnd < n && text[nLineEnd] != '\n' && text[nLineEnd] != '\r')
            ++nLineEnd;
        qsizetype nKeep = nLineEnd;
        // The cast matters: where char is signed, bytes from 128 on would be negative and be
        // trimmed as control characters. Tabs at the end go, spaces (32) stay.
        while (nKeep > nLineStart && uchar(text[nKeep - 1]) < 32)
            --nKeep;
        out.append(text.constData() + nLineStart, nKeep - nLineStart);
        out.append("\r\n", 2);
        if (nLineEnd >= n)
            break;
        nLineStart = nLineEnd + ((text[nLineEnd] == '\r' && nLineEnd + 1 < n && text[nLineEnd + 1] == '\n') ? 2 : 1);
    }
    // The copy is in the page's encoding, so that the browser reads it as it reads the page.
    if (const auto *pDoc = dynamic_cast<const CEditorDoc *>(GetDocument()))
        out = pDoc->PreviewBytes(out);
    QString strError;
    if (!FileBytes::ReplaceFile(strPreview, out, &strError)) {
        CPrompt::MessageBox(QStringLiteral("Cannot write the preview copy.\n%1").arg(strError), QMessageBox::Ok,
                            QMessageBox::Warning);
        return QString();
    }
    return strPreview;
}
