// Save As in the editors: a name typed without extension is saved with the kind's own extension,
// so the file opens again in its kind, coloured and with its wizards; a file that cannot be
// written offers Save As.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "tests/app/RunAsNobody.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "app/TarnbeckApp.h"
#include "editor/core/SyntaxStyle.h"
#include "editor/ui/TarnbeckView.h"

#include <QDir>

// Drives Save As, and a Save that fails, through the command router and checks the document's
// path, the bytes on disk and the recorded messages. The prompts come up while a command executes,
// so a test queues the file name and the button before it runs the command. Prompts without a
// queued answer get Cancel. The documents are real files in the fixture's folder, and init and
// cleanup bracket each row.
class TestEditorSaveAs : public QObject
{
    Q_OBJECT
private:
    // The size limit for colouring is 100000 bytes, far above the few bytes saved here, so a
    // reopened page can be coloured.
    CProgramFixture m_fix{CProgramOptions().Coloring(1, 100000).DefaultAnswer(CPromptRecorder::AnswerCancel)};
    CTarnbeckApp *App() const { return m_fix.App(); }
    // Gives 0 for a null document or one without a template, so a failed open ends as a kind
    // mismatch before the view is used.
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
        // "draft" has no extension and is opened as a page, so its kind supplies ".html" for the
        // typed "page". The number is the resource id of the document template: 129 here, 136 for
        // plain text.
        QTest::newRow("page") << "draft"
                              << "page"
                              << "page.html" << 129;
        QTest::newRow("plain text") << "old.txt"
                                    << "notes"
                                    << "notes.txt" << 136;
        // A typed extension stays: the name must not become "style.css.html". The file still opens
        // under kind 129.
        QTest::newRow("typed extension kept") << "old.html"
                                              << "style.css"
                                              << "style.css" << 129;
        // The dot belongs to the folder "my.site". Only the last part of the path decides whether
        // an extension was typed, so "page" still gets one.
        QTest::newRow("dot in a folder name only") << "old.html"
                                                   << "my.site/page"
                                                   << "my.site/page.html" << 129;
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
        // The bare name must not be left behind as a second file: "page" has to be absent, while
        // "style.css", typed as it is saved, has to exist.
        QCOMPARE(QFileInfo::exists(m_fix.Path(typed)), typed == saved);
        QCOMPARE(m_fix.Messages(), QStringList());
        const bool bPage = saved.endsWith(QLatin1String(".html"));
        // Asked while the document is still open under its new name. The wizard goes by the
        // extension, so it is off for "style.css" although that kind is also 129.
        QCOMPARE(CCommandRouter::Instance().Query(Cmd::WizBody).m_bEnabled, bPage);
        // Opened again, the file is in its kind; a page is coloured.
        pDoc->OnCloseDocument();
        // Deferred deletions wait for an event loop, and none runs between the close and the next
        // open. Delivering them here removes what the close left to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CDocument *pAgain = App()->OpenDocumentFile(strSaved);
        QCOMPARE(KindOf(pAgain), kind);
        if (bPage) {
            auto *pView = dynamic_cast<CTarnbeckView *>(pAgain->GetFirstView());
            QVERIFY(pView);
            // Position 1 is the P in "<P>". Colouring may arrive later from the event loop, so the
            // style is polled.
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
        // The dialog returns "page", which does not exist; the clash with "page.html" arises only
        // when the extension is added. Execute reports success even when the answer is No.
        m_fix.Prompts().QueueFile(m_fix.Path(QStringLiteral("page")));
        m_fix.Prompts().QueueButton(QMessageBox::No);
        QVERIFY(SaveAs());
        QCOMPARE(CProgramFixture::ReadFile(strOld), QByteArray("old page"));
        QCOMPARE(pDoc->GetPathName(), m_fix.Path(QStringLiteral("draft.html")));
        QCOMPARE(m_fix.Messages(), QStringList({strQuestion}));

        // The same name again, now with Yes. Messages accumulate within a test, so the question is
        // expected twice at the end.
        m_fix.Prompts().QueueFile(m_fix.Path(QStringLiteral("page")));
        m_fix.Prompts().QueueButton(QMessageBox::Yes);
        QVERIFY(SaveAs());
        QCOMPARE(CProgramFixture::ReadFile(strOld), QByteArray("new page"));
        QCOMPARE(pDoc->GetPathName(), strOld);
        QCOMPARE(m_fix.Messages(), QStringList({strQuestion, strQuestion}));
    }

    // A read-only file: the failure names the file and the reason and offers another name. Yes
    // saves there through Save As; No leaves the document modified. The old file is intact.
    void readOnlyFileOffersSaveAs_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("yes") << QMessageBox::Yes;
        QTest::newRow("no") << QMessageBox::No;
    }
    void readOnlyFileOffersSaveAs()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        const QString strPath = m_fix.WriteFile(QStringLiteral("ro/page.html"), "old bytes");
        const QString strOther = m_fix.Path(QStringLiteral("rw/copy"));
        QVERIFY(QDir().mkpath(m_fix.Path(QStringLiteral("rw"))));
        CDocument *pDoc = App()->OpenDocumentFile(strPath);
        QVERIFY(pDoc);
        auto *pView = dynamic_cast<CTarnbeckView *>(pDoc->GetFirstView());
        // The keys go in at the start of the text, which becomes "new old bytes" and marks the
        // document as modified.
        QTest::keyClicks(pView, QStringLiteral("new "));
        // Others may reach and write the folders; the file itself is read-only.
        for (const QString &strDir : {m_fix.Dir(), m_fix.Path(QStringLiteral("ro")), m_fix.Path(QStringLiteral("rw"))})
            QVERIFY(
                QFile::setPermissions(strDir, QFile::Permissions::fromInt(strDir == m_fix.Dir() ? 0x7755 : 0x7777)));
        // Each hex digit covers one of owner, user, group and others, with 4 for reading, so
        // 0x4444 leaves nobody the right to write.
        QVERIFY(QFile::setPermissions(strPath, QFile::Permissions::fromInt(0x4444)));
        m_fix.Prompts().QueueButton(answer);
        m_fix.Prompts().QueueFile(strOther);
        {
            // Root may write in spite of permission bits, so the save has to run with lowered
            // rights. They are confined to this block; the checks after it read the files
            // normally.
            CRunAsNobody nobody;
            if (!nobody.Effective())
                QSKIP("running as root and the privileges could not be dropped: permissions would not count");
            QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileSave));
        }
        QCOMPARE(CProgramFixture::ReadFile(strPath), QByteArray("old bytes"));
        // Running as another user, the program may also report once that it cannot keep its settings.
        QStringList messages = m_fix.Messages();
        messages.removeIf([](const QString &str) { return str.startsWith(QLatin1String("Tarnbeck could not save")); });
        QCOMPARE(messages.size(), 1);
        const QString strMessage = messages[0];
        QVERIFY2(strMessage.startsWith(QStringLiteral("Cannot write %1: ").arg(strPath)), qPrintable(strMessage));
        QVERIFY2(strMessage.endsWith(QLatin1String("\n\nSave it under another name?")), qPrintable(strMessage));
        // Yes must lead to one save dialog and No to none, in which case the queued name stays
        // unused.
        int nSaveAs = 0;
        for (const CPromptRequest &request : m_fix.Prompts().m_listRequests)
            nSaveAs += request.m_nKind == CPromptRequest::SaveFile;
        QCOMPARE(nSaveAs, answer == QMessageBox::Yes ? 1 : 0);
        if (answer == QMessageBox::Yes) {
            // The offered name follows the extension rule too: "copy" is saved as "copy.html".
            QCOMPARE(pDoc->GetPathName(), strOther + QStringLiteral(".html"));
            QCOMPARE(CProgramFixture::ReadFile(strOther + QStringLiteral(".html")), QByteArray("new old bytes"));
            QVERIFY(!pDoc->IsModified());
        } else {
            QCOMPARE(pDoc->GetPathName(), strPath);
            QVERIFY(pDoc->IsModified());
        }
    }
};

TARNBECK_GUI_TEST_MAIN(TestEditorSaveAs)
#include "tst_editorsaveas.moc"
