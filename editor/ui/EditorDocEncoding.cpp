// The encoding of an editor document's file: reading again in another one, saving in another one,
// characters the encoding cannot hold, and the text's line ends.
#include "base/FileBytes.h"
#include "frame/Prompt.h"
#include "editor/core/EncodingDetector.h"
#include "editor/core/TextCodec.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/FileEncoding.h"

#include <QDir>
#include <QPushButton>

namespace {
// One place to change: m_nLength bytes at byte offset m_nPos give way to m_text, which may be
// longer or shorter. Offsets are those of the text before any replacement: if 3 bytes at 10 become
// 7, a place found at 20 would move to 24, so the later place has to go first.
struct CReplacement
{
    qsizetype m_nPos;
    qsizetype m_nLength;
    QByteArray m_text;
};

// Replaces places of the view's text (in the order of the text) as one undoable edit.
void ReplaceInView(CEditorView *pView, const QList<CReplacement> &listReplacements)
{
    if (listReplacements.isEmpty())
        return;
    // RunEdit takes the whole loop as a single edit, so textEdited is emitted once after the last
    // replacement and not for each one.
    pView->RunEdit({EditRequestOther}, [pView, &listReplacements]() {
        pView->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
        // From the end, so that the places before stay where they were found.
        for (auto it = listReplacements.crbegin(); it != listReplacements.crend(); ++it) {
            pView->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, (unsigned long)it->m_nPos,
                                 long(it->m_nPos + it->m_nLength));
            pView->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, (unsigned long)it->m_text.size(),
                                 it->m_text.constData());
        }
        pView->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    });
}

// How a character the encoding cannot hold is written in a file of this kind, as far as it has
// references.
TextCodec::EUnheld ReferenceForm(const QString &strPath)
{
    switch (EncodingDetector::KindOfPath(strPath)) {
    case EDeclarationKind::Markup: return TextCodec::EUnheld::HtmlReference;
    case EDeclarationKind::StyleSheet: return TextCodec::EUnheld::CssEscape;
    case EDeclarationKind::None: break;
    }
    // Refuse here means that the file has no reference form, and ConfirmEncoding then offers only
    // UTF-8 or Cancel.
    return TextCodec::EUnheld::Refuse;
}

enum EUnheldAnswer { AnswerReferences, AnswerUtf8, AnswerCancel };

// Yes and No are relabelled: Yes stands for references, No for UTF-8. Every other answer counts as
// Cancel.
EUnheldAnswer AskUnheld(const QString &strText, bool bReferences)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tarnbeck"), strText,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, CPrompt::Parent());
    // The question quotes a path and text from the file, which must not be taken for rich text.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Character &References"));
    box.button(QMessageBox::Yes)->setVisible(bReferences);
    box.button(QMessageBox::No)->setText(QStringLiteral("Save as &UTF-8"));
    box.setDefaultButton(QMessageBox::Cancel);
    const int nAnswer = CPrompt::Exec(box);
    if (nAnswer == QMessageBox::Yes && bReferences)
        return AnswerReferences;
    return nAnswer == QMessageBox::No ? AnswerUtf8 : AnswerCancel;
}
} // namespace

// The signal goes out even when the encoding stays the same. The text and the modified flag are
// left alone.
void CEditorDoc::SetEncoding(ETextEncoding nEncoding)
{
    m_nEncoding = nEncoding;
    Q_EMIT encodingChanged();
}

QByteArray CEditorDoc::TextOfFile(const QByteArray &data) const
{
    // Read gets a pointer to the encoding, so it is handed a copy and the document's own encoding
    // stays as it is.
    ETextEncoding nEncoding = m_nEncoding;
    return FileEncoding::Read(data, &nEncoding);
}

QByteArray CEditorDoc::PreviewBytes(const QByteArray &text) const
{
    QByteArray out;
    // If the text cannot be encoded even with references, the preview gets the view's bytes
    // unchanged.
    return TextCodec::Encode(text, m_nEncoding, &out, TextCodec::EUnheld::HtmlReference) ? out : text;
}

// ConfirmOverwrite calls this before the file is written. OnSaveDocument encodes without
// references and fails on a character that does not fit, so the text or the encoding has to be
// changed here first.
bool CEditorDoc::ConfirmEncoding(const QString &strPath)
{
    CEditorView *pView = GetView();
    if (!pView || m_nEncoding == ETextEncoding::Utf8)
        return true;
    const QByteArray text = pView->GetBytes();
    TextCodec::CUnheld unheld;
    if (!TextCodec::FindUnheld(text, m_nEncoding, 0, &unheld))
        return true;
    // References stand for characters; a byte that forms none can be kept only in UTF-8.
    const TextCodec::EUnheld nForm = ReferenceForm(strPath);
    QList<CReplacement> listReferences;
    // Each search starts behind the last find: a 3-byte character at 10 is followed by a search
    // from 13. A code of 0 marks a byte that forms no character; one such byte empties the list,
    // since references could not cover the whole text. The first find stays in unheld for the
    // message.
    for (TextCodec::CUnheld each = unheld; nForm != TextCodec::EUnheld::Refuse;) {
        if (each.m_cCode == 0) {
            listReferences.clear();
            break;
        }
        listReferences.append({each.m_nPos, each.m_nLength, TextCodec::Reference(each.m_cCode, nForm)});
        if (!TextCodec::FindUnheld(text, m_nEncoding, each.m_nPos + each.m_nLength, &each))
            break;
    }
    const long nLine = pView->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, (unsigned long)unheld.m_nPos) + 1;
    const QString strCharacter =
        unheld.m_cCode != 0
            ? QString::fromUtf8(text.mid(unheld.m_nPos, unheld.m_nLength))
            : QStringLiteral("the byte %1").arg(uchar(text[unheld.m_nPos]), 2, 16, QLatin1Char('0')).toUpper();
    QString strQuestion =
        QStringLiteral("%1\n\n%2 cannot hold \"%3\" (line %4)%5.\n\n")
            .arg(QDir::toNativeSeparators(strPath), TextEncoding::Name(m_nEncoding), strCharacter)
            .arg(nLine)
            .arg(listReferences.size() > 1 ? QStringLiteral(" and %1 more characters").arg(listReferences.size() - 1)
                                           : QString());
    strQuestion +=
        listReferences.isEmpty()
            ? QStringLiteral("Save the file as UTF-8 instead?")
            : QStringLiteral("Write such characters as character references (%1), or save the file as UTF-8?")
                  .arg(QString::fromLatin1(listReferences.first().m_text));
    switch (AskUnheld(strQuestion, !listReferences.isEmpty())) {
    // The references go into the view itself, where they can be undone, and the save then encodes
    // the changed text.
    case AnswerReferences: ReplaceInView(pView, listReferences); return true;
    case AnswerUtf8: {
        // A declaration that names another encoding would make the page read wrongly: it says UTF-8.
        qsizetype nStart = 0;
        qsizetype nLength = 0;
        // A label that FromLabel does not know is replaced too; only one that already means UTF-8
        // stays.
        ETextEncoding nDeclared = ETextEncoding::Utf8;
        if (EncodingDetector::FindDeclaration(text, EncodingDetector::KindOfPath(strPath), &nStart, &nLength) &&
            !(TextEncoding::FromLabel(text.mid(nStart, nLength), &nDeclared) && nDeclared == ETextEncoding::Utf8))
            ReplaceInView(pView, {{nStart, nLength, QByteArray("utf-8")}});
        SetEncoding(ETextEncoding::Utf8);
        FileEncoding::Choose(strPath, ETextEncoding::Utf8);
        return true;
    }
    case AnswerCancel: break;
    }
    return false;
}

// Reading, decoding and the question come first, so a return of false leaves the view, the
// encoding and the disk record untouched.
bool CEditorDoc::ReopenWithEncoding(ETextEncoding nEncoding)
{
    CEditorView *pView = GetView();
    const QString strPath = GetPathName();
    if (!pView || strPath.isEmpty())
        return false;
    QByteArray data;
    QString strError;
    if (!FileBytes::ReadRegularFile(strPath, &data, &strError)) {
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    QByteArray text;
    if (!TextCodec::Decode(data, nEncoding, &text)) {
        CPrompt::MessageBox(QStringLiteral("%1\n\nThis file cannot be read as %2 without changing its bytes.")
                                .arg(QDir::toNativeSeparators(strPath), TextEncoding::Name(nEncoding)),
                            QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    if (IsModified() &&
        CPrompt::MessageBox(QStringLiteral("%1\n\nReopening the file as %2 discards your changes. Reopen it?")
                                .arg(QDir::toNativeSeparators(strPath), TextEncoding::Name(nEncoding)),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) != QMessageBox::Yes)
        return false;
    pView->ReplaceAllBytes(text);
    // The save point settles the control's modified state, SetModifiedFlag the document's; both
    // must match the bytes just recorded.
    pView->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    m_fileOnDisk.Record(strPath, data);
    SetModifiedFlag(false);
    FileEncoding::Choose(strPath, nEncoding);
    SetEncoding(nEncoding);
    return true;
}

bool CEditorDoc::SaveWithEncoding(ETextEncoding nEncoding)
{
    const ETextEncoding nBefore = m_nEncoding;
    // The encoding is switched before the save because OnSaveDocument and ConfirmEncoding both
    // read m_nEncoding.
    SetEncoding(nEncoding);
    if (!DoFileSave()) {
        SetEncoding(nBefore);
        return false;
    }
    // m_nEncoding is remembered and not nEncoding: the user may have chosen UTF-8 in
    // ConfirmEncoding during the save.
    FileEncoding::Choose(GetPathName(), m_nEncoding);
    return true;
}

void CEditorDoc::ConvertLineEnds(const QByteArray &eol)
{
    CEditorView *pView = GetView();
    if (!pView)
        return;
    // Anything but "\r\n" and a lone "\r", an empty value included, gives Unix line ends.
    const QsciScintilla::EolMode nMode = eol == "\r\n" ? QsciScintilla::EolWindows
                                         : eol == "\r" ? QsciScintilla::EolMac
                                                       : QsciScintilla::EolUnix;
    pView->RunEdit({EditRequestOther}, [pView, nMode]() { pView->convertEols(nMode); });
    pView->setEolMode(nMode);
    Q_EMIT encodingChanged();
}
