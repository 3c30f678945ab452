#pragma once
// The HTML editor view: the edit control with the colouring state, the language lists and the
// preview copy of unsaved text.
#include "editor/ui/EditorView.h"

#include <QByteArray>
#include <QString>

class CTarnbeckDoc;

class CTarnbeckView : public CEditorView
{
    Q_OBJECT
public:
    enum ChangeType { ChangeNone, ChangeOther, ChangeInsert, ChangeDelete, ChangeBackspace, ChangeCut,
                      ChangePaste, ChangeMove };

    explicit CTarnbeckView(QWidget *pParent = nullptr);
    ~CTarnbeckView() override;

    CTarnbeckDoc *GetDocument() const;
    void OnInitialUpdate() override;

    void SelectLanguageByFileName(const QString &strFileName);
    // Writes the text to "tempFile.html" beside the document; returns the preview path, or an empty
    // text when it could not be written (the reason is then shown).
    QString WritePreviewCopy(const QString &strDocPath);
    QFont GetEditorFont();

    // Colouring engine.
    void ColorizeRange(long nStart, long nEnd);
    void ColorizeLines(long a, long b);
    void ColorizeAll();
    void AddKeywords(const QString &strList) { m_strKeywords += strList; }
    void AddConstants(const QString &strList) { m_strConstants += strList; }
    void SetStringChars(const QString &str) { m_strStringChars = str; }
    int FindKeyword(const QString &strWord) const;
    int FindConstant(const QString &strWord) const;
    bool IsStringChar(char c) const { return m_strStringChars.contains(QLatin1Char(c)); }

    QMenu *CreateContextMenu() override;

    // Colouring state.
    int m_bColoring = 1;
    char m_chComment = 1;
    QString m_strStringChars;
    QString m_strKeywords;
    QString m_strConstants;
    int m_bInColoring = 0;
    int m_nChangeType = ChangeNone;
    long m_chrgSaved[2] = {0, 0};

private:
    void SetupEditor();

    bool m_bFontSet = false;
};
