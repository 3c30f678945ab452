// What the Exit bookkeeping writes, what the next start reopens from it, and Save All.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "base/WindowPlacement.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/View.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"

#include <QTest>

// Drives the program through the fixture: a test writes files, opens or lists them, runs one
// command or method and then compares settings, files on disk and recorded prompts. A slot ending
// in _data gives the rows for the slot of the same name.
class TestAppExit : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerCancel)};
    CTarnbeckApp *App() const { return m_fix.App(); }
    static QString Setting(const QString &strSection, const QString &strKey)
    {
        // The marker tells a key that was never written from one written with an empty value.
        return GetProfileString(strSection, strKey, QStringLiteral("<absent>"));
    }
    // Opens a new file and gives its window a place and size of its own, so that placements
    // written in the wrong order show up in a comparison. The count includes the new window: with
    // one window open it gets QRect(5, 4, 201, 151), with two QRect(10, 8, 202, 152). Returns null
    // when the document was not opened.
    CDocument *Open(const QString &strName, const QByteArray &data = "x")
    {
        CDocument *pDoc = App()->OpenDocumentFile(m_fix.WriteFile(strName, data));
        if (CMDIChildWnd *pFrame = pDoc ? CMDIChildWnd::FromView(pDoc->GetFirstView()) : nullptr) {
            pFrame->showNormal();
            const int n = m_fix.Frame()->ChildFrames().size();
            pFrame->SetNormalGeometry(QRect(5 * n, 4 * n, 200 + n, 150 + n));
        }
        return pDoc;
    }
    static void Type(CDocument *pDoc, const QString &strText)
    {
        // The text goes in front of what the file held: typing Z into "page" is expected to give
        // "Zpage".
        QTest::keyClicks(pDoc->GetFirstView()->GetWidget(), strText);
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    // In placementsOf the active window, the one opened last, comes first and the others follow in
    // the order they were opened. Four is the most that is kept: of the five pages, e.htm, a.html,
    // b.html and c.html get w1 to w4 and d.css gets none. A project does not count as a page, so
    // its row expects a FilesOpen of 1.
    void saveStateOnExit_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("filesOnExit");
        QTest::addColumn<int>("filesOpen");
        QTest::addColumn<QString>("projectOnExit");
        QTest::addColumn<QStringList>("placementsOf"); // w1, w2... from the active window on
        QTest::newRow("three pages") << QStringList{"a.html", "b.html", "c.html"} << "yes" << 3 << "no"
                                     << QStringList{"c.html", "a.html", "b.html"};
        QTest::newRow("five pages") << QStringList{"a.html", "b.html", "c.html", "d.css", "e.htm"} << "yes" << 4 << "no"
                                    << QStringList{"e.htm", "a.html", "b.html", "c.html"};
        QTest::newRow("plain text only") << QStringList{"notes.txt"} << "no" << 2 << "no" << QStringList();
        QTest::newRow("nothing open") << QStringList() << "no" << 2 << "no" << QStringList();
        QTest::newRow("a project and a page")
            << QStringList{"site.qvp", "a.html"} << "yes" << 1 << "yes" << QStringList{"a.html"};
        // With a plain text file active no placement is expected, although two pages are open and
        // FilesOnExit is "yes".
        QTest::newRow("plain text active among pages")
            << QStringList{"a.html", "b.html", "notes.txt"} << "yes" << 2 << "no" << QStringList();
    }
    void saveStateOnExit()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, filesOnExit);
        QFETCH(int, filesOpen);
        QFETCH(QString, projectOnExit);
        QFETCH(QStringList, placementsOf);
        // Set beforehand so that the rows expecting "no" can tell an untouched count: they get
        // this 2 back, where a count of their pages would give 0.
        WriteProfileInt(QStringLiteral("Startup"), QStringLiteral("FilesOpen"), 2);
        for (const QString &strName : files)
            QVERIFY(Open(strName));
        // Read from the live windows before the save, so that the settings are compared with the
        // placements of that moment.
        QStringList expected;
        for (const QString &strName : placementsOf) {
            CDocument *pDoc = App()->DocManager().FindOpenDocument(m_fix.Dir() + QLatin1Char('/') + strName);
            expected << CChildFrame::ReadPlacement(CMDIChildWnd::FromView(pDoc->GetFirstView())).Format();
        }
        App()->SaveStateOnExit();
        QCOMPARE(Setting(QStringLiteral("Startup"), QStringLiteral("FilesOnExit")), filesOnExit);
        QCOMPARE(GetProfileInt(QStringLiteral("StartUp"), QStringLiteral("FilesOpen"), -1), filesOpen);
        QCOMPARE(Setting(QStringLiteral("Startup"), QStringLiteral("ProjectOnExit")), projectOnExit);
        // Missing keys are skipped and the others keep their order, so a key too many makes this
        // list longer than the expected one.
        QStringList written;
        for (int i = 1; i <= 4; ++i)
            if (CProfileStore::Instance().HasKey(QStringLiteral("Settings"), QStringLiteral("w%1").arg(i)))
                written << Setting(QStringLiteral("Settings"), QStringLiteral("w%1").arg(i));
        QCOMPARE(written, expected);
    }

    // The file added last heads the recent list, hence the order c, b, a. A count above the list's
    // length, 9 for three files, opens the three there are.
    void reopenRecentFiles_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("reopened");
        QTest::newRow("two of three") << 2 << QStringList{"c.html", "b.html"};
        QTest::newRow("more than the list holds") << 9 << QStringList{"c.html", "b.html", "a.html"};
        QTest::newRow("none") << 0 << QStringList();
    }
    void reopenRecentFiles()
    {
        QFETCH(int, count);
        QFETCH(QStringList, reopened);
        for (const char *psz : {"a.html", "b.html", "c.html"})
            App()->AddToRecentFileList(m_fix.WriteFile(QLatin1String(psz), psz));
        // The placements all differ, and the file at place i, counted from 0, has to get w(i+1):
        // c.html takes w1 and b.html w2. All three are written even where fewer files are
        // reopened.
        const QStringList placements = {"0,1,-1,-1,-1,-1,10,10,310,210", "0,1,-1,-1,-1,-1,20,20,320,220",
                                        "0,1,-1,-1,-1,-1,30,30,330,230"};
        for (int i = 0; i < 3; ++i)
            WriteProfileString(QStringLiteral("Settings"), QStringLiteral("w%1").arg(i + 1), placements[i]);
        App()->ReopenRecentFiles(count);
        QCOMPARE(App()->DocManager().AllDocuments().size(), reopened.size());
        for (int i = 0; i < reopened.size(); ++i) {
            CDocument *pDoc = App()->DocManager().FindOpenDocument(m_fix.Dir() + QLatin1Char('/') + reopened[i]);
            QVERIFY(pDoc);
            QCOMPARE(CChildFrame::ReadPlacement(CMDIChildWnd::FromView(pDoc->GetFirstView())).Format(), placements[i]);
        }
    }

    // The missing file stands between the two good ones in the list: c.html opens, gone.html gives
    // the one message and a.html still opens. Two open documents therefore show that the loop went
    // on.
    void reopenSkipsAMissingFileAndGoesOn()
    {
        App()->AddToRecentFileList(m_fix.WriteFile(QStringLiteral("a.html"), "a"));
        App()->AddToRecentFileList(m_fix.Dir() + QStringLiteral("/gone.html"));
        App()->AddToRecentFileList(m_fix.WriteFile(QStringLiteral("c.html"), "c"));
        App()->ReopenRecentFiles(4);
        QCOMPARE(App()->DocManager().AllDocuments().size(), 2);
        QCOMPARE(m_fix.Messages().size(), 1);
        QVERIFY(m_fix.Messages()[0].contains(m_fix.Dir() + QStringLiteral("/gone.html")));
    }

    // Save All: every modified document is saved; one without a path gets a Save As dialog; a failure
    // is reported, leaves that document modified and the others are still saved.
    void saveAll_data()
    {
        QTest::addColumn<QString>("saveAsAnswer");
        QTest::addColumn<bool>("failOne");
        QTest::newRow("Save As answered") << "new.html" << false;
        QTest::newRow("Save As cancelled") << "" << false;
        QTest::newRow("one save fails") << "new.html" << true;
    }
    void saveAll()
    {
        QFETCH(QString, saveAsAnswer);
        QFETCH(bool, failOne);
        CDocument *pPage = Open(QStringLiteral("page.html"), "page");
        CDocument *pText = Open(QStringLiteral("notes.txt"), "notes");
        CDocument *pClean = Open(QStringLiteral("clean.html"), "clean");
        CDocument *pNew = m_fix.NewEmptyPage();
        QVERIFY(pPage && pText && pClean && pNew);
        for (CDocument *pDoc : {pPage, pText, pNew})
            Type(pDoc, QStringLiteral("Z"));
        // A folder in the file's place makes the write fail whatever user runs the test, while
        // file permissions would not stop root. The file has to go first, since mkdir fails while
        // the name is taken.
        if (failOne) {
            QVERIFY(QFile::remove(m_fix.Dir() + QStringLiteral("/notes.txt")));
            QVERIFY(QDir(m_fix.Dir()).mkdir(QStringLiteral("notes.txt")));
        }
        const QString strNewPath = saveAsAnswer.isEmpty() ? QString() : m_fix.Dir() + QLatin1Char('/') + saveAsAnswer;
        // Answers by the kind of prompt: a Save As dialog gets the path, or an empty answer that
        // counts as a cancel, and anything else gets OK, such as the message of the failed save.
        m_fix.Prompts().SetDefault([strNewPath](const CPromptRequest &req) {
            if (req.m_nKind == CPromptRequest::SaveFile)
                return strNewPath.isEmpty() ? CPromptAnswer() : AnswerFile(strNewPath);
            return AnswerButton(QMessageBox::Ok);
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::SaveAll));
        int nSaveAs = 0;
        for (const CPromptRequest &req : m_fix.Prompts().m_listRequests)
            nSaveAs += req.m_nKind == CPromptRequest::SaveFile;
        // In all three rows only the page without a path may ask; a failed save of notes.txt must
        // not bring up a Save As dialog as well.
        QCOMPARE(nSaveAs, 1);
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Dir() + QStringLiteral("/page.html")), QByteArray("Zpage"));
        QVERIFY(!pPage->IsModified());
        QVERIFY(!pClean->IsModified());
        // A cancelled Save As leaves the new page modified, and the message count below expects no
        // message for it.
        QCOMPARE(pNew->IsModified(), strNewPath.isEmpty());
        if (!strNewPath.isEmpty()) {
            QCOMPARE(CProgramFixture::ReadFile(strNewPath), QByteArray("Z"));
            QCOMPARE(pNew->GetPathName(), strNewPath);
        }
        QCOMPARE(pText->IsModified(), failOne);
        QCOMPARE(m_fix.Messages().size(), failOne ? 1 : 0);
        if (failOne)
            QVERIFY(m_fix.Messages()[0].startsWith(QStringLiteral("Cannot write %1/notes.txt: ").arg(m_fix.Dir())));
        else
            QCOMPARE(CProgramFixture::ReadFile(m_fix.Dir() + QStringLiteral("/notes.txt")), QByteArray("Znotes"));
    }

    // Exit and the main window's close box ask about every modified document before anything
    // closes, whatever number of windows a document has; a Cancel closes nothing.
    void closingAsksAboutEveryDocumentFirst_data()
    {
        QTest::addColumn<bool>("bExit");         // Exit, else the close box
        QTest::addColumn<bool>("bTwoWindows");   // one page in two windows, else two pages
        QTest::addColumn<QString>("strAnswers"); // Y, N, C per question, in order
        QTest::addColumn<bool>("bClosed");
        QTest::addColumn<QString>("strSaved"); // per page: 1 saved, 0 not
        // The same seven cases run for both routes, since Exit and the close box have to ask
        // alike.
        for (const bool bExit : {true, false}) {
            const QString strRoute = bExit ? QStringLiteral("Exit, ") : QStringLiteral("close box, ");
            const auto row = [&](const char *pszName) -> QTestData & {
                return QTest::addRow("%s%s", qPrintable(strRoute), pszName);
            };
            row("two pages, Yes Yes") << bExit << false << "YY" << true << "11";
            row("two pages, No No") << bExit << false << "NN" << true << "00";
            row("two pages, No Cancel") << bExit << false << "NC" << false << "00";
            // The Yes saves the first page even though the Cancel after it keeps everything open,
            // hence "10": the first page saved, the second not.
            row("two pages, Yes Cancel") << bExit << false << "YC" << false << "10";
            // One document in two windows gets a single question, so these rows have one answer
            // and one digit.
            row("two windows, Yes") << bExit << true << "Y" << true << "1";
            row("two windows, No") << bExit << true << "N" << true << "0";
            row("two windows, Cancel") << bExit << true << "C" << false << "0";
        }
    }
    void closingAsksAboutEveryDocumentFirst()
    {
        QFETCH(bool, bExit);
        QFETCH(bool, bTwoWindows);
        QFETCH(QString, strAnswers);
        QFETCH(bool, bClosed);
        QFETCH(QString, strSaved);
        // Holds documents, not windows: a second window on one.html adds no entry, so the loops
        // over docs run once in that case.
        QList<CDocument *> docs{Open(QStringLiteral("one.html"), "one")};
        if (bTwoWindows)
            QVERIFY(CCommandRouter::Instance().Execute(Cmd::WindowNew));
        else
            docs << Open(QStringLiteral("two.html"), "two");
        for (CDocument *pDoc : docs)
            Type(pDoc, QStringLiteral("Z"));
        const int nWindows = int(m_fix.Frame()->ChildFrames().size());
        QCOMPARE(nWindows, 2);
        for (const QChar ch : strAnswers)
            m_fix.Prompts().QueueButton(ch == QLatin1Char('Y')   ? QMessageBox::Yes
                                        : ch == QLatin1Char('N') ? QMessageBox::No
                                                                 : QMessageBox::Cancel);
        if (bExit)
            CCommandRouter::Instance().Execute(Cmd::AppExit);
        else
            m_fix.Frame()->close();
        // There have to be as many questions as answers: fewer would mean a changed page was
        // passed over, more that a document was asked about again for its second window.
        QCOMPARE(m_fix.Messages().size(), strAnswers.size());
        QCOMPARE(!m_fix.Frame()->isVisible(), bClosed);
        const QStringList names{QStringLiteral("one.html"), QStringLiteral("two.html")};
        for (int i = 0; i < docs.size(); ++i) {
            const bool bSaved = strSaved[i] == QLatin1Char('1');
            const QByteArray original = names[i].startsWith(QLatin1String("one")) ? "one" : "two";
            // A saved file reads "Zone" or "Ztwo"; a page answered with No or Cancel keeps its old
            // bytes on disk.
            QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(names[i])), bSaved ? "Z" + original : original);
        }
        // The document pointers are read only when nothing closed, as the documents may be gone
        // once their windows are.
        if (!bClosed) {
            // Nothing closed: every window is there, and a page not saved is still modified.
            QCOMPARE(int(m_fix.Frame()->ChildFrames().size()), nWindows);
            for (int i = 0; i < docs.size(); ++i)
                QCOMPARE(docs[i]->IsModified(), strSaved[i] == QLatin1Char('0'));
        }
    }
};

TARNBECK_GUI_TEST_MAIN(TestAppExit)
#include "tst_appexit.moc"
