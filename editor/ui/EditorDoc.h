#pragma once
// Common ground of the two editor documents: the file's bytes go into the view in the file's
// encoding and come back out unchanged; saving never damages the old file.
#include "frame/Document.h"
#include "editor/core/TextEncoding.h"
#include "editor/ui/FileOnDisk.h"

class CEditorView;

class CEditorDoc : public CDocument
{
    Q_OBJECT
public:
    CEditorDoc();
    CEditorView *GetView() const;

    bool OnSaveDocument(const QString &strPath) override;
    // Every new name (Save As, a rename or move in a tree, a link update) is followed by the watch
    // over the file (CFileOnDisk::FollowPath).
    void SetPathName(const QString &strPath, bool bAddToMRU = true) override;
    int CheckFileOnDisk() override { return m_fileOnDisk.Check(); }
    bool IsModified() const override { return CDocument::IsModified() || m_fileOnDisk.IsKeptWithoutFile(); }

    // The encoding of the document's file (FileEncoding): the view holds its text, which is
    // written back in it.
    ETextEncoding Encoding() const { return m_nEncoding; }
    // The encoding the text is written in from now on (for a text not read from the file: a new
    // page from a template, a recovered copy).
    void SetEncoding(ETextEncoding nEncoding);
    // The text of bytes read again from the document's file.
    QByteArray TextOfFile(const QByteArray &data) const;
    // The text in the document's encoding for a copy shown by the browser: characters the encoding
    // cannot hold become character references.
    QByteArray PreviewBytes(const QByteArray &text) const;
    // The file's bytes read again as another encoding (a wrong guess put right); a modified
    // document asks first. The choice is kept for the file until the program ends.
    bool ReopenWithEncoding(ETextEncoding nEncoding);
    // The document saved in another encoding from now on; it stays as it was when the save does not happen.
    bool SaveWithEncoding(ETextEncoding nEncoding);
    // Every line end of the text made eol ("\r\n", "\n" or "\r"), as one undoable edit; new
    // line ends follow it.
    void ConvertLineEnds(const QByteArray &eol);

Q_SIGNALS:
    // The document's encoding or line ends changed.
    void encodingChanged();

protected:
    // Reads the file into the first view; false with LastError() set on failure.
    bool LoadFile(const QString &strPath);
    bool ConfirmOverwrite(const QString &strPath) override
    {
        return m_fileOnDisk.ConfirmOverwrite(strPath) && ConfirmEncoding(strPath);
    }

private:
    // Before a save: a character the encoding cannot hold is written as a character reference, or
    // the file is saved as UTF-8, or the save is cancelled (false), as the user chooses.
    bool ConfirmEncoding(const QString &strPath);

    CFileOnDisk m_fileOnDisk{this};
    ETextEncoding m_nEncoding = ETextEncoding::Utf8;
};
