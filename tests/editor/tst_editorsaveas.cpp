// Save As in the editors: a name typed without extension is saved with the kind's own extension,
// so the file opens again in its kind, coloured and with its wizards.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "app/core/CommandIds.h"
#include "app/frame/CommandRouter.h"
#include "app/frame/DocTemplate.h"
#include "app/frame/Document.h"
#include "app/ui/TarnbeckApp.h"
#include "editor/core/SyntaxStyle.h"
#include "editor/ui/TarnbeckView.h"

#include <QDir>

class TestEditorSaveAs : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix{CProgramOptions().Coloring(1, 100000).DefaultAnswer(CPromptRecorder::AnswerCancel)};
    CTarnbeckApp *App() const { return m_fix.App(); }
    int KindOf(CDocument *pDoc) const
    {
        return pDoc && pDoc->GetDocTemplate() ? pDoc->GetDocTemplate()->GetResourceId() : 0;
    }
    static bool SaveAs() { return CCommandRouter::Instance().Execute(Cmd::FileSaveAs); }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void typedNameGetsTheKindsExtension_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("kind");
        QTest::newRow("page") << "draft" << "page" << "page.html" << 129;
        QTest::newRow("plain text") << "old.txt" << "notes" << "notes.txt" << 136;
        QTest::newRow("typed extension kept") << "old.html" << "style.css" << "style.css" << 129;
        QTest::newRow("dot in a folder name only") << "old.html" << "my.site/page" << "my.site/page.html" << 129;
    }
    void typedNameGetsTheKindsExtension()
    {
        QFETCH(QString, opened);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(int, kind);
        const QByteArray text("<P>x</P>\n");
        QVERIFY(QDir().mkpath(m_fix.Path(QStringLiteral("my.site"))));
        CDocument *pDoc = App()->OpenDocumentFile(m_fix.WriteFile(opened, text));
        QVERIFY(pDoc);
        m_fix.Prompts().QueueFile(m_fix.Path(typed));
        QVERIFY(SaveAs());
        const QString strSaved = m_fix.Path(saved);
        QCOMPARE(pDoc->GetPathName(), strSaved);
        QCOMPARE(CProgramFixture::ReadFile(strSaved), text);
        QCOMPARE(QFileInfo::exists(m_fix.Path(typed)), typed == saved);
        QCOMPARE(m_fix.Messages(), QStringList());
        const bool bPage = saved.endsWith(QLatin1String(".html"));
        QCOMPARE(CCommandRouter::Instance().Query(Cmd::WizBody).m_bEnabled, bPage);
        // Opened again, the file is in its kind; a page is coloured.
        pDoc->OnCloseDocument();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CDocument *pAgain = App()->OpenDocumentFile(strSaved);
        QCOMPARE(KindOf(pAgain), kind);
        if (bPage) {
            auto *pView = dynamic_cast<CTarnbeckView *>(pAgain->GetFirstView());
            QVERIFY(pView);
            QTRY_COMPARE(int(pView->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1L)), int(StyleKeyword));
        }
    }

    // The name saved to is not the one the dialog checked: replacing it is asked about.
    void extendedNameThatExistsIsAskedAbout()
    {
        const QString strOld = m_fix.WriteFile(QStringLiteral("page.html"), "old page");
        CDocument *pDoc = App()->OpenDocumentFile(m_fix.WriteFile(QStringLiteral("draft.html"), "new page"));
        QVERIFY(pDoc);
        const QString strQuestion = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(strOld);
        m_fix.Prompts().QueueFile(m_fix.Path(QStringLiteral("page")));
        m_fix.Prompts().QueueButton(QMessageBox::No);
        QVERIFY(SaveAs());
        QCOMPARE(CProgramFixture::ReadFile(strOld), QByteArray("old page"));
        QCOMPARE(pDoc->GetPathName(), m_fix.Path(QStringLiteral("draft.html")));
        QCOMPARE(m_fix.Messages(), QStringList({strQuestion}));

        m_fix.Prompts().QueueFile(m_fix.Path(QStringLiteral("page")));
        m_fix.Prompts().QueueButton(QMessageBox::Yes);
        QVERIFY(SaveAs());
        QCOMPARE(CProgramFixture::ReadFile(strOld), QByteArray("new page"));
        QCOMPARE(pDoc->GetPathName(), strOld);
        QCOMPARE(m_fix.Messages(), QStringList({strQuestion, strQuestion}));
    }
};

TARNBECK_GUI_TEST_MAIN(TestEditorSaveAs)
#include "tst_editorsaveas.moc"
