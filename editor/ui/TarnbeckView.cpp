#include "editor/ui/TarnbeckView.h"
#include "app/core/FileBytes.h"
#include "app/core/PathRules.h"
#include "app/core/ProfileStore.h"
#include "app/frame/Prompt.h"
#include "app/ui/TarnbeckApp.h"
#include "editor/core/LanguageChoice.h"
#include "editor/core/WordSet.h"
#include "editor/ui/EditorFont.h"
#include "editor/ui/TarnbeckDoc.h"

#include <QDir>
#include <QMenu>

CTarnbeckView::CTarnbeckView(QWidget *pParent) : CEditorView(pParent)
{
    SetupEditor();
}

CTarnbeckView::~CTarnbeckView() = default;

CTarnbeckDoc *CTarnbeckView::GetDocument() const
{
    return static_cast<CTarnbeckDoc *>(CView::GetDocument());
}

void CTarnbeckView::SetupEditor()
{
    // The verdict for the file being opened decides whether this window colours at all.
    m_bColoring = (TheApp() && TheApp()->m_nSyntaxColoringLimit >= 1) ? 1 : 0;
    setWrapMode(QsciScintilla::WrapNone);
    QString strFace = GetProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace"));
    if (strFace.isEmpty())
        strFace = QStringLiteral("Courier New");
    SetEditorFont(EditorFont::MakeFont(strFace, EditorFont::StoredSizeCapped(180)));
}

void CTarnbeckView::OnInitialUpdate()
{
    GetEditorFont();
}

QFont CTarnbeckView::GetEditorFont()
{
    if (!m_bFontSet) {
        const int nSize = GetProfileInt(QStringLiteral("Startup"), QStringLiteral("FontSize"), 180);
        const QString strFace = GetProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace"),
                                                 QStringLiteral("Courier New"));
        SetEditorFont(EditorFont::MakeFont(strFace, nSize));
        m_bFontSet = true;
    }
    return m_fontEditor;
}

void CTarnbeckView::SelectLanguageByFileName(const QString &strFileName)
{
    if (!m_bColoring && TheApp() && TheApp()->GetSyntaxColoringLimit(strFileName) >= 1)
        m_bColoring = 1;
    const CLanguageLists lists = ChooseLanguageLists(strFileName);
    if (!lists.m_strKeywords.isEmpty()) {
        AddKeywords(lists.m_strKeywords);
        SetStringChars(lists.m_strStringChars);
    }
    if (!lists.m_strConstants.isEmpty())
        AddConstants(lists.m_strConstants);
    ColorizeAll();
}

int CTarnbeckView::FindKeyword(const QString &strWord) const
{
    return int(CWordSet::FindListWord(m_strKeywords, strWord));
}

int CTarnbeckView::FindConstant(const QString &strWord) const
{
    return int(CWordSet::FindListWord(m_strConstants, strWord));
}

void CTarnbeckView::ColorizeRange(long, long)
{
}

void CTarnbeckView::ColorizeLines(long, long)
{
}

void CTarnbeckView::ColorizeAll()
{
}

QString CTarnbeckView::WritePreviewCopy(const QString &strDocPath)
{
    const QString strPreview = PathRules::FolderWithSlash(strDocPath) + QLatin1String(PathRules::PreviewFileName());
    // A page that is itself named tempFile.html is shown as saved: its own file is never overwritten.
    if (QDir::cleanPath(strPreview) == QDir::cleanPath(strDocPath))
        return strDocPath;
    const QByteArray text = GetBytes();
    QByteArray out;
    out.reserve(text.size() + text.size() / 16 + 2);
    qsizetype nLineStart = 0;
    const qsizetype n = text.size();
    for (;;) {
        qsizetype nLineEnd = nLineStart;
        while (nLineEnd < n && text[nLineEnd] != '\n' && text[nLineEnd] != '\r')
            ++nLineEnd;
        qsizetype nKeep = nLineEnd;
        while (nKeep > nLineStart && uchar(text[nKeep - 1]) < 32)
            --nKeep;
        out.append(text.constData() + nLineStart, nKeep - nLineStart);
        out.append("\r\n", 2);
        if (nLineEnd >= n)
            break;
        nLineStart = nLineEnd + ((text[nLineEnd] == '\r' && nLineEnd + 1 < n && text[nLineEnd + 1] == '\n') ? 2 : 1);
    }
    QString strError;
    if (!FileBytes::ReplaceFile(strPreview, out, &strError)) {
        CPrompt::MessageBox(QStringLiteral("Cannot write the preview %1").arg(strError), QMessageBox::Ok,
                            QMessageBox::Warning);
        return QString();
    }
    return strPreview;
}

QMenu *CTarnbeckView::CreateContextMenu()
{
    return nullptr;
}
