/*
 * Each prompt takes one of two paths: with a handler installed, the request is packed into a
 * CPromptRequest and the matching field of the answer is returned; without one, a real Qt dialog
 * runs modally. The file getters share AskFiles, which sets up the dialog, applies the filter and
 * returns the chosen paths. The handler is a single static shared by all callers, so it stays in
 * force until SetHandler replaces it.
 */
#include "frame/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QWidget>

// Made on first use and returned by reference, so SetHandler can assign to it. An empty function
// means real dialogs.
CPrompt::Handler &CPrompt::CurrentHandler()
{
    static Handler handler;
    return handler;
}

CPrompt::Handler CPrompt::SetHandler(Handler handler)
{
    Handler old = CurrentHandler();
    CurrentHandler() = std::move(handler);
    return old;
}

// The modal widget comes first, so a prompt raised from within a dialog belongs to that dialog and
// not to the window behind it. May be nullptr, which gives a prompt without a parent.
QWidget *CPrompt::Parent()
{
    QWidget *pWidget = QApplication::activeModalWidget();
    if (!pWidget)
        pWidget = QApplication::activeWindow();
    return pWidget;
}

QMessageBox::StandardButton CPrompt::MessageBox(const QString &strText, QMessageBox::StandardButtons nButtons,
                                                QMessageBox::Icon nIcon, const QString &strCaption)
{
    const QString strTitle = strCaption.isEmpty() ? QStringLiteral("Tarnbeck") : strCaption;
    if (CurrentHandler()) {
        CPromptRequest req;
        req.m_nKind = CPromptRequest::Message;
        req.m_strText = strText;
        req.m_strCaption = strTitle;
        req.m_nIcon = nIcon;
        req.m_nButtons = nButtons;
        return CurrentHandler()(req).m_nButton;
    }
    QMessageBox box(nIcon, strTitle, strText, nButtons, Parent());
    // Without this, Qt could take a text containing tags for rich text and not show it as written.
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

namespace {
struct CFilterEntry
{
    QString m_strText;
    QStringList m_listPatterns;
};

// The two-part form "Text|*.A;*.B|Text|*.*||": each text is shown as written; its patterns match
// without regard to case, and "*.*" matches every name (also those without a dot).
QList<CFilterEntry> ParseTwoPartFilter(const QString &strFilter)
{
    QList<CFilterEntry> entries;
    // No bar means Qt's own form: the empty list tells ApplyFilter to pass the text on unchanged.
    if (!strFilter.contains(QLatin1Char('|')))
        return entries;
    const QStringList parts = strFilter.split(QLatin1Char('|'));
    // "Pages|*.HTM;*.HTML|All|*.*||" splits into six parts: i = 0 gives Pages with two patterns, i
    // = 2 gives All with "*", and the empty text at i = 4 ends the loop. A last text without a
    // pattern part is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        CFilterEntry entry;
        entry.m_strText = parts[i];
        for (QString strPattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            strPattern = strPattern.trimmed();
            entry.m_listPatterns << (strPattern == QLatin1String("*.*") ? QStringLiteral("*") : strPattern);
        }
        entries << entry;
    }
    return entries;
}
} // namespace

void CPrompt::ApplyFilter(QFileDialog &dlg, const QString &strFilter)
{
    const QList<CFilterEntry> entries = ParseTwoPartFilter(strFilter);
    if (entries.isEmpty()) {
        if (!strFilter.isEmpty())
            dlg.setNameFilter(strFilter);
        return;
    }
    QStringList listTexts;
    for (const CFilterEntry &entry : entries)
        listTexts << entry.m_strText;
    dlg.setNameFilters(listTexts);
    // The dialog tidies the blanks of its filter texts away: show them as written.
    if (auto *pTypes = dlg.findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < pTypes->count() && i < listTexts.size(); ++i)
            pTypes->setItemText(i, listTexts[i]);
    // The dialog reads patterns out of the texts; put the real patterns in after it, each time.
    auto fnUse = [&dlg, entries](const QString &strText) {
        // The text may arrive with its blanks tidied, so "Web  pages" has to match "Web pages"
        // too. When two entries have the same text, the patterns of the later one stay.
        auto *pModel = dlg.findChild<QFileSystemModel *>();
        for (const CFilterEntry &entry : entries)
            if (pModel && (entry.m_strText == strText || entry.m_strText.simplified() == strText))
                pModel->setNameFilters(entry.m_listPatterns);
    };
    // The connection outlives this call, so the lambda holds its own copy of the entries; dlg is
    // also the receiver, which ends the connection with it.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, fnUse);
    // No selection signal has come for the entry shown at the start, so its patterns are put in by
    // hand.
    fnUse(listTexts.first());
}

namespace {
QFileDialog::Options FileDialogOptions(CPromptRequest::Kind nKind)
{
    // Qt's own dialog: its patterns match without regard to case, as users of ".GIF" filters expect.
    QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
    if (nKind == CPromptRequest::Directory)
        options |= QFileDialog::ShowDirsOnly;
    return options;
}

// The handler is a parameter because this free function cannot reach the private CurrentHandler.
// The caption travels in m_strText, and m_strCaption stays empty.
QStringList AskFiles(CPromptRequest::Kind nKind, const QString &strCaption, const QString &strDir,
                     const QString &strFilter, const CPrompt::Handler &handler)
{
    if (handler) {
        CPromptRequest req;
        req.m_nKind = nKind;
        req.m_strText = strCaption;
        req.m_strDir = strDir;
        req.m_strFilter = strFilter;
        // Read from the options the real dialog gets, so the two cannot drift apart: true for
        // SaveFile as long as DontConfirmOverwrite is not among them, false for the other kinds.
        req.m_bAsksBeforeReplacing =
            nKind == CPromptRequest::SaveFile && !FileDialogOptions(nKind).testFlag(QFileDialog::DontConfirmOverwrite);
        return handler(req).m_listFiles;
    }
    QFileDialog dlg(CPrompt::Parent(), strCaption, strDir);
    // Must come before ApplyFilter, which looks for the combo box and file model inside Qt's own
    // dialog; a native one would not offer them.
    CPrompt::SetUpFileDialog(dlg, nKind);
    CPrompt::ApplyFilter(dlg, strFilter);
    if (dlg.exec() != QDialog::Accepted)
        return QStringList();
    return dlg.selectedFiles();
}
} // namespace

void CPrompt::SetUpFileDialog(QFileDialog &dlg, CPromptRequest::Kind nKind)
{
    // Options go first, as Qt asks for DontUseNativeDialog to be set before other properties.
    dlg.setOptions(FileDialogOptions(nKind));
    switch (nKind) {
    case CPromptRequest::OpenFile: dlg.setFileMode(QFileDialog::ExistingFile); break;
    case CPromptRequest::OpenFiles: dlg.setFileMode(QFileDialog::ExistingFiles); break;
    case CPromptRequest::Directory: dlg.setFileMode(QFileDialog::Directory); break;
    // Meant for SaveFile, but Message and Dialog would land here too.
    default:
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        break;
    }
}

QString CPrompt::GetOpenFileName(const QString &strCaption, const QString &strDir, const QString &strFilter)
{
    // A cancelled dialog gives an empty list, which value(0) turns into an empty string.
    return AskFiles(CPromptRequest::OpenFile, strCaption, strDir, strFilter, CurrentHandler()).value(0);
}

QStringList CPrompt::GetOpenFileNames(const QString &strCaption, const QString &strDir, const QString &strFilter)
{
    return AskFiles(CPromptRequest::OpenFiles, strCaption, strDir, strFilter, CurrentHandler());
}

QString CPrompt::GetSaveFileName(const QString &strCaption, const QString &strDir, const QString &strFilter)
{
    return AskFiles(CPromptRequest::SaveFile, strCaption, strDir, strFilter, CurrentHandler()).value(0);
}

QString CPrompt::GetExistingDirectory(const QString &strCaption, const QString &strDir)
{
    // The empty filter makes ApplyFilter return without touching the dialog.
    return AskFiles(CPromptRequest::Directory, strCaption, strDir, QString(), CurrentHandler()).value(0);
}

int CPrompt::Exec(QDialog &dlg)
{
    if (CurrentHandler()) {
        CPromptRequest req;
        req.m_nKind = CPromptRequest::Dialog;
        req.m_strText = dlg.windowTitle();
        req.m_pDialog = &dlg;
        // The dialog is never run here; the handler works on it through m_pDialog. An answer left
        // at its default is 0, which is QDialog::Rejected, so it counts as cancelled.
        return CurrentHandler()(req).m_nResult;
    }
    return dlg.exec();
}
