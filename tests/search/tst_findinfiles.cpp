// Find in Files through the whole program: the search of a folder, a result opened in its editor,
// and a replace in two files, one open and modified, one closed.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "app/MainFrame.h"
#include "base/CommandIds.h"
#include "editor/ui/EditorView.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "search/ui/FindInFilesDlg.h"
#include "search/ui/ReplacePreviewDlg.h"
#include "search/ui/SearchResultsPane.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

class TestFindInFiles : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix;

    // The dialog is filled in and closed with Find or Replace...
    void QueueSearch(const QString &strFind, const QString &strReplace, bool bReplace)
    {
        const QString strFolder = m_fix.Dir();
        m_fix.Prompts().QueueDialog([=](QDialog *pDialog) {
            auto *pDlg = qobject_cast<CFindInFilesDlg *>(pDialog);
            if (!pDlg)
                return int(QDialog::Rejected);
            pDlg->m_pFind->setEditText(strFind);
            pDlg->m_pReplace->setEditText(strReplace);
            pDlg->m_pIn->setEditText(strFolder);
            pDlg->m_pFiles->setEditText(QString());
            (bReplace ? pDlg->m_pReplaceButton : pDlg->m_pFindButton)->click();
            return pDlg->result();
        });
    }
    void WriteSite()
    {
        m_fix.WriteFile(QStringLiteral("a.html"), "<p>old one</p>\n<p>old two</p>\n");
        m_fix.WriteFile(QStringLiteral("b.html"), "old three\n");
        m_fix.WriteFile(QStringLiteral("c.css"), "p { color: red; }\n");
        m_fix.WriteFile(QStringLiteral("logo.png"), QByteArray("old\0\x01\x02", 6));
    }
    static CEditorView *ActiveEditor(CMainFrame *pFrame)
    {
        return pFrame ? dynamic_cast<CEditorView *>(pFrame->GetActiveView()) : nullptr;
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void resultOpensWithTheMatchSelected()
    {
        WriteSite();
        QueueSearch(QStringLiteral("old"), QString(), false);
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
        CSearchResultsPane *pPane = CSearchResultsPane::Get();
        QVERIFY(pPane);
        QTRY_VERIFY(!pPane->IsRunning());
        QCOMPARE(pPane->Tree()->topLevelItemCount(), 2);
        QVERIFY2(pPane->StatusText().startsWith(QStringLiteral("3 matches in 2 files")),
                 qPrintable(pPane->StatusText()));
        QVERIFY(pPane->StatusText().contains(QStringLiteral("1 binary skipped")));
        // F8 opens the first result, then the next one.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::NextResult));
        CEditorView *pView = ActiveEditor(m_fix.Frame());
        QVERIFY(pView);
        QCOMPARE(pView->selectedText(), QStringLiteral("old"));
        const QString strFirst = pView->GetDocument()->GetPathName();
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::NextResult));
        pView = ActiveEditor(m_fix.Frame());
        QCOMPARE(pView->selectedText(), QStringLiteral("old"));
        int nLine = 0, nIndex = 0;
        pView->getCursorPosition(&nLine, &nIndex);
        QVERIFY(pView->GetDocument()->GetPathName() != strFirst || nLine == 1);
    }

    void replaceInAnOpenAndAClosedFile()
    {
        WriteSite();
        CDocument *pOpen = m_fix.Open(QStringLiteral("b.html"), "old three\n");
        QVERIFY(pOpen);
        auto *pView = dynamic_cast<CEditorView *>(pOpen->GetFirstView());
        QVERIFY(pView);
        pView->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0L);
        pView->InsertTyped("x ");
        QVERIFY(pOpen->IsModified());
        QueueSearch(QStringLiteral("old"), QStringLiteral("new"), true);
        m_fix.Prompts().QueueDialog([](QDialog *pDialog) {
            auto *pDlg = qobject_cast<CReplacePreviewDlg *>(pDialog);
            if (!pDlg)
                return int(QDialog::Rejected);
            // The second match of a.html stays.
            QTreeWidgetItem *pFile = pDlg->m_pTree->findItems(QStringLiteral("a.html"), Qt::MatchEndsWith).value(0);
            if (!pFile || pFile->childCount() != 2)
                return int(QDialog::Rejected);
            pFile->child(1)->setCheckState(0, Qt::Unchecked);
            return int(QDialog::Accepted);
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
        QTRY_COMPARE(m_fix.Messages().size(), 1);
        const QString strSummary = m_fix.Messages().first();
        QVERIFY2(strSummary.startsWith(QStringLiteral("Replaced 2 matches in 2 files.")), qPrintable(strSummary));
        // The closed file on disk, the open one in its editor only, left modified.
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("a.html"))),
                 QByteArray("<p>new one</p>\n<p>old two</p>\n"));
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("b.html"))), QByteArray("old three\n"));
        QCOMPARE(pView->GetBytes(), QByteArray("x new three\n"));
        QVERIFY(pOpen->IsModified());
        // Undo takes the replacement back, in one step.
        pView->undo();
        QCOMPARE(pView->GetBytes(), QByteArray("x old three\n"));
        m_fix.CloseAll();
    }

    void fileChangedSinceTheSearchIsSkipped()
    {
        WriteSite();
        QueueSearch(QStringLiteral("old"), QStringLiteral("new"), true);
        m_fix.Prompts().QueueDialog([this](QDialog *) {
            // Another program writes the page while the preview is shown.
            m_fix.WriteFile(QStringLiteral("b.html"), "old three, changed\n");
            return int(QDialog::Accepted);
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
        QTRY_COMPARE(m_fix.Messages().size(), 1);
        const QString strSummary = m_fix.Messages().first();
        QVERIFY2(strSummary.contains(QStringLiteral("Changed since the search, left as they are:\n") +
                                     m_fix.Path(QStringLiteral("b.html"))),
                 qPrintable(strSummary));
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("b.html"))), QByteArray("old three, changed\n"));
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("a.html"))),
                 QByteArray("<p>new one</p>\n<p>new two</p>\n"));
    }
};

TARNBECK_GUI_TEST_MAIN(TestFindInFiles)
#include "tst_findinfiles.moc"
