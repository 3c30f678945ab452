// The four document kinds and the ways into them: the generic open picks the kind by extension,
// OpenFileByKind by its own rule, every route into the HTML editor computes the colouring verdict
// first, and a file that is already open is only activated.
#include "tests/support/GuiTestMain.h"
#include "base/FileKinds.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/TarnbeckView.h"

#include <QAction>
#include <QMimeData>
#include <QTest>

#include <sys/stat.h>

// Runs the program inside a fixture, opens files by different routes, and checks which document,
// frame and view result and what ends up on disk. init and cleanup begin and end the fixture
// around each test, so files and open documents are set up anew in each. The kind of a document is
// read from its template's resource id: 129 for the HTML editor, 145 for the browser, 130 for a
// project and 136 for plain text. Prompts are answered by the fixture, and tests read their texts
// back through Messages().
class TestDocuments : public QObject
{
    Q_OBJECT
private:
    // Cancel is the default answer to a prompt; a test that needs another one queues it or sets a
    // new default before the step that asks.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerCancel)};
    CTarnbeckApp *App() const { return m_fix.App(); }
    // Gives null for a file that is not open, which the tests use to tell that a document was
    // closed.
    CDocument *Find(const QString &strPath) const { return App()->DocManager().FindOpenDocument(strPath); }
    // Returns 0 when the file is not open or has no template. No expected kind is 0, so a failed
    // open shows up as a wrong kind.
    int KindOf(const QString &strPath) const
    {
        CDocument *pDoc = Find(strPath);
        return pDoc && pDoc->GetDocTemplate() ? pDoc->GetDocTemplate()->GetResourceId() : 0;
    }
    CMDIChildWnd *FrameOf(CDocument *pDoc) const
    {
        return pDoc ? CMDIChildWnd::FromView(pDoc->GetFirstView()) : nullptr;
    }
    // Tells whether the file on disk is still the same one, even if its content is equal. The
    // struct starts zeroed, so a failed stat gives 0.
    static ino_t Inode(const QString &strPath)
    {
        struct stat st = {};
        ::stat(QFile::encodeName(strPath).constData(), &st);
        return st.st_ino;
    }
    // Sets the switch and the size limit that decide the colouring verdict. Call it before opening
    // a file, since the verdict is reached during the open.
    void Colouring(int nOn, int nLimit)
    {
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn"), nOn);
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), nLimit);
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void templatesInOrderWithTheirStrings()
    {
        const QList<CDocTemplate *> templates = App()->DocManager().GetTemplates();
        QCOMPARE(templates.size(), 4);
        // The order matters: .html is declared by both the first and the second template, and
        // files with an undeclared extension go to the first.
        QCOMPARE(templates[0], App()->State().GetHtmlTemplate());
        QCOMPARE(templates[1], App()->State().GetBrowserTemplate());
        QCOMPARE(templates[2], App()->State().GetProjectTemplate());
        QCOMPARE(templates[3], App()->State().GetTextTemplate());
        // Seven fields parted by line breaks. The leading break stands for an empty window title,
        // and the blank before the closing bracket in the browser's filter belongs to the expected
        // text.
        const QStringList expected = {
            "\nHTML\nWeb Page\nInternet Files (*.html)\n.html\nTarnbeck.Document\nqv Document",
            "\nBrowser\nFile in Browser\nInternet Files (*.html )\n.html\nInternet.Document\nqv Document",
            "\nProject\nProject Workspace\nTarnbeck Project Files (*.qvp)\n.qvp\nTarnbeck.Document\nqv Document",
            "\nText\nText File\nText Files (*.txt)\n.txt\nText.Document\nqv Document"};
        const QList<int> ids = {129, 145, 130, 136};
        for (int i = 0; i < 4; ++i) {
            QStringList fields;
            // Walks the field indexes from first to last, so joining the results must rebuild the
            // whole string; this relies on the enum values being consecutive.
            for (int n = CDocTemplate::windowTitle; n <= CDocTemplate::regFileTypeName; ++n)
                fields << templates[i]->GetDocString(CDocTemplate::DocStringIndex(n));
            QCOMPARE(fields.join(QLatin1Char('\n')), expected[i]);
            QCOMPARE(templates[i]->GetResourceId(), ids[i]);
        }
    }

    void genericOpenPicksKindByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("html goes to the editor, not the browser") << "page.html" << 129;
        QTest::newRow("extension without case") << "PAGE.HTML" << 129;
        QTest::newRow("project") << "site.qvp" << 130;
        QTest::newRow("plain text") << "notes.txt" << 136;
        QTest::newRow("TXT") << "NOTES.TXT" << 136;
        QTest::newRow("undeclared css to the first kind") << "style.css" << 129;
        QTest::newRow("undeclared htm") << "page.htm" << 129;
        // OpenFileByKind sends .INI files to plain text, as its own rows show; the two ways of
        // opening differ on purpose-made lists of extensions.
        QTest::newRow("ini is undeclared here") << "tool.ini" << 129;
        QTest::newRow("no extension") << "README" << 129;
        // Only the file's own name counts, so the .txt of the folder does not make this plain
        // text.
        QTest::newRow("dot in a folder name") << "my.txt/readme" << 129;
    }
    void genericOpenPicksKindByExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        const QString strPath = m_fix.WriteFile(name, "<p>x</p>\n");
        QVERIFY(App()->OpenDocumentFile(strPath));
        QCOMPARE(KindOf(strPath), kind);
        // Falling back to the first kind must happen without a prompt.
        QVERIFY(m_fix.Messages().isEmpty());
    }

    void projectsEnterTheRecentProjectList()
    {
        QStringList paths;
        for (const char *psz : {"p1/one.qvp", "p2/two.qvp", "p3/three.qvp", "p4/four.qvp", "p5/five.qvp"})
            paths << m_fix.WriteFile(QLatin1String(psz), "site\r\n");
        for (const QString &strPath : paths) {
            QVERIFY(App()->OpenDocumentFile(strPath));
            // Closed at once, so that opening paths[2] again below is a real open and not just an
            // activation.
            Find(strPath)->OnCloseDocument();
        }
        // Opened again: back on top, once; the oldest has dropped off.
        QVERIFY(App()->OpenDocumentFile(paths[2]));
        QStringList listed;
        for (int i = 1; i <= 5; ++i)
            listed << GetProfileString(QStringLiteral("recent project list"), QStringLiteral("Project%1").arg(i));
        // After five opens the list reads five, four, three, two, and one has dropped off. Opening
        // three again moves it up without a second entry: three, five, four, two. The fifth slot
        // stays empty.
        QCOMPARE(listed, QStringList({paths[2], paths[4], paths[3], paths[1], QString()}));
    }

    void openFileIsOnlyActivated()
    {
        const QString strA = m_fix.WriteFile(QStringLiteral("a.html"), "a");
        const QString strB = m_fix.WriteFile(QStringLiteral("b.html"), "b");
        CDocument *pA = App()->OpenDocumentFile(strA);
        CDocument *pB = App()->OpenDocumentFile(strB);
        QVERIFY(pA && pB && pA != pB);
        QCOMPARE(m_fix.Frame()->MDIGetActive(), FrameOf(pB));
        // The second spelling has a "/./" in it but names the same file, so it must find the same
        // document.
        for (const QString &strAgain : {strA, m_fix.Dir() + QStringLiteral("/./a.html")}) {
            QCOMPARE(App()->OpenDocumentFile(strAgain), pA);
            QCOMPARE(m_fix.Frame()->MDIGetActive(), FrameOf(pA));
            QCOMPARE(App()->State().GetHtmlTemplate()->GetDocuments().size(), 2);
            // Puts b.html back in front, so the next round has to bring a.html forward again.
            m_fix.Frame()->MDIActivate(FrameOf(pB));
        }
        // Through OpenFileByKind too.
        App()->OpenFileByKind(strA, false);
        QCOMPARE(m_fix.Frame()->MDIGetActive(), FrameOf(pA));
        // Still two windows after three repeated opens of a.html.
        QCOMPARE(m_fix.Frame()->ChildFrames().size(), 2);
    }

    void namesDifferingInCaseAreTwoFiles()
    {
        const QString strUpper = m_fix.WriteFile(QStringLiteral("s/Index.html"), "upper");
        const QString strLower = m_fix.WriteFile(QStringLiteral("s/index.html"), "lower");
        CDocument *pUpper = App()->OpenDocumentFile(strUpper);
        CDocument *pLower = App()->OpenDocumentFile(strLower);
        QVERIFY(pUpper && pLower && pUpper != pLower);
        // The newest comes first, and the two spellings stay separate entries. The test needs a
        // file system that distinguishes case.
        QCOMPARE(App()->RecentFileList().Files().mid(0, 2), QStringList({strLower, strUpper}));
    }

    void openFileByKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("notes.TXT") << "notes.TXT" << 136;
        QTest::newRow("data.dat") << "data.dat" << 136;
        QTest::newRow("setup.INI") << "setup.INI" << 136;
        QTest::newRow("words.kwd") << "words.kwd" << 136;
        QTest::newRow("page.tpt") << "page.tpt" << 136;
        QTest::newRow("driver.inf") << "driver.inf" << 136;
        QTest::newRow("page.html") << "page.html" << 129;
        QTest::newRow("style.css") << "style.css" << 129;
        // The extension must match as a whole: .text is not .txt.
        QTest::newRow("notes.text") << "notes.text" << 129;
    }
    void openFileByKind()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        // The six bytes written below are far under this limit, so an HTML view must come up with
        // colouring on.
        Colouring(1, 10000);
        const QString strPath = m_fix.WriteFile(name, "TABLE\n");
        App()->OpenFileByKind(strPath, false);
        QCOMPARE(KindOf(strPath), kind);
        QCOMPARE(App()->State().GetCurrentFile(), strPath);
        // The kind was compared just above and is not 0, so the document is known to be open and
        // Find cannot give null here.
        if (kind == 129) {
            // The document gave its view the verdict for the file before the text went in.
            auto *pView = dynamic_cast<CTarnbeckView *>(Find(strPath)->GetFirstView());
            QVERIFY(pView);
            QVERIFY(pView->m_bColoring);
        }
    }

    void isPlainTextFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("plain");
        for (const char *psz : {"/a/b.txt", "/a/B.TXT", "x.dat", "x.inf", "x.kwd", "x.tpt", "x.Ini"})
            QTest::newRow(psz) << QString::fromLatin1(psz) << true;
        // The near misses: only the last extension counts in x.txt.bak, a folder's extension does
        // not count, and "txt" without a dot has none. The empty path gets a tag of its own, as
        // its text could not serve as one.
        for (const char *psz : {"/a/b.html", "x.css", "x.txt.bak", "/a.txt/readme", "txt", "x.text", ""})
            QTest::newRow(*psz ? psz : "empty") << QString::fromLatin1(psz) << false;
    }
    void isPlainTextFile()
    {
        QFETCH(QString, path);
        QFETCH(bool, plain);
        QCOMPARE(FileKinds::IsPlainTextFile(path), plain);
    }

    // Whatever the route into the HTML editor, the verdict is that of the file being opened.
    void verdictForEveryRoute_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("coloured");
        for (const char *pszRoute : {"File Open", "recent list", "New", "generic open"}) {
            const QString strRoute = QLatin1String(pszRoute);
            QTest::newRow(qPrintable(strRoute + QLatin1String(", colouring off"))) << strRoute << 0 << 100 << 0;
            // The file written by the test has 1000 bytes against a limit of 100, so it is not
            // coloured. A new page has no such file to measure and keeps its colouring.
            QTest::newRow(qPrintable(strRoute + QLatin1String(", file over the limit")))
                << strRoute << 1 << 100 << (strRoute == QLatin1String("New") ? 1 : 0);
            QTest::newRow(qPrintable(strRoute + QLatin1String(", small file"))) << strRoute << 1 << 100000 << 1;
        }
    }
    void verdictForEveryRoute()
    {
        QFETCH(QString, route);
        QFETCH(int, on);
        QFETCH(int, size);
        QFETCH(int, coloured);
        // An earlier small file leaves a verdict that allows colouring.
        Colouring(1, 10000);
        const QString strSmall = m_fix.WriteFile(QStringLiteral("small.html"), "<p>small</p>");
        App()->OpenFileByKind(strSmall, false);
        QVERIFY(dynamic_cast<CTarnbeckView *>(Find(strSmall)->GetFirstView())->m_bColoring);
        Find(strSmall)->OnCloseDocument();
        // Changed only after the small file was opened and closed, so a route that reused the
        // earlier verdict would give 1 in the rows that expect 0.
        Colouring(on, size);
        const QString strOther = m_fix.WriteFile(QStringLiteral("other.html"), QByteArray(1000, 'x'));
        CDocument *pDoc = nullptr;
        if (route == QLatin1String("File Open")) {
            // The answer has to be queued first, because the file prompt is answered while the
            // command runs.
            m_fix.Prompts().QueueFile(strOther);
            QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileOpen));
            pDoc = Find(strOther);
        } else if (route == QLatin1String("recent list")) {
            // Added last, so it is the newest entry and the one that a count of 1 reopens.
            App()->AddToRecentFileList(strOther);
            App()->ReopenRecentFiles(1);
            pDoc = Find(strOther);
        } else if (route == QLatin1String("New")) {
            // A new page cannot be looked up by the path of other.html, so the document comes
            // straight from the fixture.
            pDoc = m_fix.NewEmptyPage();
        } else {
            pDoc = App()->OpenDocumentFile(strOther);
        }
        QVERIFY(pDoc);
        auto *pView = dynamic_cast<CTarnbeckView *>(pDoc->GetFirstView());
        QVERIFY(pView);
        QCOMPARE(pView->m_bColoring, coloured);
    }

    // replaceActive: the first-opened document of the active window's kind gives way.
    void replaceActive_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("firstClosed");
        QTest::addColumn<QByteArray>("firstOnDisk");
        for (const char *pszExt : {"html", "txt"}) {
            const QString strExt = QLatin1String(pszExt);
            // The X is typed in front of the text, so a saved file reads "Xfirst".
            QTest::newRow(qPrintable(strExt + QLatin1String(", Yes saves and closes")))
                << strExt << "Yes" << true << QByteArray("Xfirst");
            QTest::newRow(qPrintable(strExt + QLatin1String(", No closes unsaved")))
                << strExt << "No" << true << QByteArray("first");
            QTest::newRow(qPrintable(strExt + QLatin1String(", Cancel keeps it")))
                << strExt << "Cancel" << false << QByteArray("first");
            // No content is expected here: the path is a folder by then, and the test checks the
            // error message instead.
            QTest::newRow(qPrintable(strExt + QLatin1String(", failed save keeps it")))
                << strExt << "fail" << false << QByteArray();
        }
    }
    // Opens two files of one kind, edits the first, then opens a third that asks for replacement.
    // The prompt must be about the first, though the second is active. The third opens only if the
    // first could be closed.
    void replaceActive()
    {
        QFETCH(QString, ext);
        QFETCH(QString, answer);
        QFETCH(bool, firstClosed);
        QFETCH(QByteArray, firstOnDisk);
        const QString strFirst = m_fix.WriteFile(QStringLiteral("first.") + ext, "first");
        const QString strSecond = m_fix.WriteFile(QStringLiteral("second.") + ext, "second");
        const QString strThird = m_fix.WriteFile(QStringLiteral("third.") + ext, "third");
        App()->OpenFileByKind(strFirst, false);
        CDocument *pFirst = Find(strFirst);
        QVERIFY(pFirst);
        QTest::keyClicks(pFirst->GetFirstView()->GetWidget(), QStringLiteral("X"));
        QVERIFY(pFirst->IsModified());
        App()->OpenFileByKind(strSecond, false);
        // The second has to be active, or the test could not tell the first-opened document from
        // the active one.
        QCOMPARE(m_fix.Frame()->MDIGetActive(), FrameOf(Find(strSecond)));
        if (answer == QLatin1String("fail")) {
            // The file's place is taken by a folder: the save cannot succeed.
            QVERIFY(QFile::remove(strFirst));
            // A folder at that path stops the save even for a user whom file permissions would not
            // hold back.
            QVERIFY(QDir().mkdir(strFirst));
        }
        // The answer is captured by value because the fixture keeps the function. "Yes" and "fail"
        // both answer Yes to the save question, and other prompts, such as the write error, get
        // Ok.
        m_fix.Prompts().SetDefault([answer](const CPromptRequest &req) {
            if (req.m_strText.startsWith(QLatin1String("Save changes")))
                return AnswerButton(answer == QLatin1String("No")       ? QMessageBox::No
                                    : answer == QLatin1String("Cancel") ? QMessageBox::Cancel
                                                                        : QMessageBox::Yes);
            return AnswerButton(QMessageBox::Ok);
        });
        App()->OpenFileByKind(strThird, true);
        // value(0) gives an empty text when nothing was asked, so a missing prompt fails the
        // comparison instead of reading past the list.
        QCOMPARE(m_fix.Messages().value(0), QStringLiteral("Save changes to %1?").arg(strFirst));
        QCOMPARE(Find(strFirst) == nullptr, firstClosed);
        QVERIFY(Find(strSecond));
        QCOMPARE(Find(strThird) != nullptr, firstClosed);
        // A document that stays open must still count as modified, or the typed X could later be
        // lost without a question.
        if (!firstClosed)
            QVERIFY(pFirst->IsModified());
        // The first message was the save question, so the write error is the second.
        if (answer == QLatin1String("fail"))
            QVERIFY2(m_fix.Messages().value(1).startsWith(QStringLiteral("Cannot write %1").arg(strFirst)),
                     qPrintable(m_fix.Messages().join(QLatin1Char('|'))));
        else
            QCOMPARE(CProgramFixture::ReadFile(strFirst), firstOnDisk);
    }

    // Save is off for an unmodified page: neither its menu item, nor its button, nor Ctrl+S saves.
    void disabledSaveNeverRuns()
    {
        const QString strPath = m_fix.WriteFile(QStringLiteral("page.html"), "page");
        CDocument *pDoc = App()->OpenDocumentFile(strPath);
        QVERIFY(pDoc);
        m_fix.Frame()->show();
        m_fix.Frame()->activateWindow();
        // Key presses reach shortcuts only in an active window; without this wait, a Ctrl+S that
        // does nothing would prove little.
        QVERIFY(QTest::qWaitForWindowActive(m_fix.Frame()));
        QWidget *pEditor = pDoc->GetFirstView()->GetWidget();
        pEditor->setFocus();
        const ino_t nInode = Inode(strPath);
        // Brings the actions in line with the unmodified page before their state is read.
        CCommandRouter::Instance().UpdateAll();
        const QList<QAction *> actions = CCommandRouter::Instance().Actions(Cmd::FileSave);
        // With no actions bound, the loop would pass without having tried anything.
        QVERIFY(!actions.isEmpty());
        for (QAction *pAction : actions) {
            QVERIFY(!pAction->isEnabled());
            pAction->trigger();
        }
        QTest::keyClick(pEditor, Qt::Key_S, Qt::ControlModifier);
        // A save replaces the file; an unsaved file keeps its identity.
        QCOMPARE(Inode(strPath), nInode);
        // Neither the triggers nor the key may have brought up a prompt.
        QVERIFY(m_fix.Prompts().m_listRequests.isEmpty());
        // Once modified, Ctrl+S saves.
        QTest::keyClicks(pEditor, QStringLiteral("X"));
        // The edit alone may leave the action disabled from the last update, and Qt ignores the
        // shortcut of a disabled action.
        CCommandRouter::Instance().UpdateAll();
        QTest::keyClick(pEditor, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(CProgramFixture::ReadFile(strPath), QByteArray("Xpage"));
    }

    void filesDroppedFromTheDesktopOpen()
    {
        const QString strPage = m_fix.WriteFile(QStringLiteral("drop/page.html"), "page");
        const QString strNotes = m_fix.WriteFile(QStringLiteral("drop/notes.txt"), "notes");
        // The events carry just a pointer to this data, so it must outlive both of them.
        QMimeData data;
        data.setUrls(
            {QUrl::fromLocalFile(strPage), QUrl::fromLocalFile(strNotes), QUrl(QStringLiteral("http://example.com/"))});
        // Events are sent straight to the frame, first the entry and then the drop, as in a real
        // drag.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_fix.Frame(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_fix.Frame(), &drop);
        QCOMPARE(KindOf(strPage), 129);
        QCOMPARE(KindOf(strNotes), 136);
        // The web address in the drop opens nothing: three URLs, two documents.
        QCOMPARE(App()->DocManager().AllDocuments().size(), 2);
    }

    void replaceActiveWithoutAnEditorActive_data()
    {
        QTest::addColumn<QString>("active");
        QTest::newRow("nothing open") << "";
        QTest::newRow("project window") << "site.qvp";
    }
    void replaceActiveWithoutAnEditorActive()
    {
        QFETCH(QString, active);
        // An empty name is the row with nothing open.
        if (!active.isEmpty())
            QVERIFY(App()->OpenDocumentFile(m_fix.WriteFile(active, "site\r\n")));
        const QString strPath = m_fix.WriteFile(QStringLiteral("page.html"), "page");
        // Asks for replacement although no editor is active, so there is no document to give way
        // and the page simply opens.
        App()->OpenFileByKind(strPath, true);
        QCOMPARE(KindOf(strPath), 129);
        // The page alone, or the page beside the project, which must not be closed to make room.
        QCOMPARE(App()->DocManager().AllDocuments().size(), active.isEmpty() ? 1 : 2);
        // No question about saving may appear, since nothing is being replaced.
        QVERIFY(m_fix.Messages().isEmpty());
    }
};

TARNBECK_GUI_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
