// Recovery of unsaved work in the whole program: a modified editor document gets an exact private
// copy that saving and closing remove; copies a dead program left are offered at the next start and
// restored modified with their path, discarded, or kept for later; a killed program's session is
// left for the next start while a running one's is never taken.
#include "tests/support/OwnHome.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/RecoveryService.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "app/MainFrame.h"
#include "app/RecoverDlg.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/FileEncoding.h"

#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

namespace {
const QString kCaption = QStringLiteral("Recover Unsaved Work");

// Gives the permission bits with the file type masked off, so a result compares directly with 0700
// or 0600. lstat looks at a symbolic link itself, not at its target. A path that cannot be
// examined gives -1, which equals no real mode and so fails the comparison.
int ModeOf(const QString &strPath)
{
    struct stat st;
    return ::lstat(QFile::encodeName(strPath).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A missing view or one that is not a CEditorView gives a marker text instead of a null pointer
// access, so the failed comparison shows what went wrong.
QByteArray BytesOf(const CDocument *pDoc)
{
    const auto *pView = dynamic_cast<const CEditorView *>(pDoc->GetFirstView());
    return pView ? pView->GetBytes() : QByteArray("<no editor>");
}

// The copies in a session folder once the writer has done its work.
QList<CRecoveryEntry> CopiesIn(const QString &strDir)
{
    // Copies are written through a queue, so without the flush the folder could lag behind what
    // the program has already asked for. With no active service there is nothing to flush and the
    // folder is read as it stands.
    if (CRecoveryService *pService = CRecoveryService::Active())
        pService->Writer().Flush();
    return CRecoveryStore::ReadEntries(strDir);
}

QByteArray DataOf(const CRecoveryEntry &entry)
{
    // A failed read gives a marker rather than an empty array, so that it cannot pass for the copy
    // of an empty document.
    QByteArray data;
    return CRecoveryStore::ReadData(entry, &data) ? data : QByteArray("<unreadable>");
}

// Writes a session as a program that then died would have left it; returns its folder.
QString WriteStaleSession(const QString &strRoot, const QString &strKind, const QString &strPath,
                          const QByteArray &data)
{
    // The store is a local that goes out of scope without EndSession(): the folder stays behind
    // while its lock is let go, which is the state a dead program leaves.
    CRecoveryStore crashed(strRoot);
    if (!crashed.BeginSession())
        return QString();
    CRecoveryEntry entry;
    entry.m_strSessionDir = crashed.SessionDir();
    entry.m_strId = crashed.NewEntryId();
    entry.m_strPath = strPath;
    // An empty path stands for a document that was not saved yet. Its title is then the kind with
    // a 1 added, so "Text" gives "Text1", which the dialog test expects to see as "Text1
    // (untitled)".
    entry.m_strTitle = strPath.isEmpty() ? strKind + QStringLiteral("1") : QFileInfo(strPath).fileName();
    entry.m_strKind = strKind;
    entry.m_time = QDateTime::currentDateTimeUtc();
    // An empty result means that the session or its entry could not be written; callers check for
    // it before they start the program.
    return CRecoveryStore::WriteEntry(entry, data) ? crashed.SessionDir() : QString();
}
} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix{
        CProgramOptions().BeginWith(CProgramOptions::Nothing).DefaultAnswer(CPromptRecorder::AnswerCancel)};
    CTarnbeckApp *App() const { return m_fix.App(); }
    // Active() can be null, which CopiesIn() checks for and this does not, so call it only while
    // the program runs.
    static QString SessionDir() { return CRecoveryService::Active()->Store().SessionDir(); }

    // Opens the file in the editor of its kind and types into it until its copy is written.
    CDocument *OpenAndType(const QString &strPath)
    {
        App()->OpenFileByKind(strPath, false);
        CDocument *pDoc = App()->DocManager().FindOpenDocument(strPath);
        if (!pDoc)
            return nullptr;
        // In a freshly opened document the caret stands at the start, so the typed text lands in
        // front of the file's own bytes.
        QTest::keyClicks(pDoc->GetFirstView()->GetWidget(), QStringLiteral("typed"));
        // Waits for equal bytes, not just for a copy to exist, because one written halfway through
        // the typing would hold part of the word. It looks at the first copy in the session, so no
        // other document may have one at that time. A timeout only warns and the document is still
        // returned; callers that depend on the copy compare it again.
        if (!QTest::qWaitFor([&]() { return DataOf(CopiesIn(SessionDir()).value(0)) == BytesOf(pDoc); }))
            qWarning("no copy of %s was written", qPrintable(strPath));
        return pDoc;
    }

private Q_SLOTS:
    // Short delays, for rest after the last change and for the longest wait, let copies appear
    // well within the time the tests poll for.
    void initTestCase() { CRecoveryService::SetDelays(50, 200); }
    // Zeros do not mean "no wait" but bring back the built-in delays, so nothing run later in this
    // process keeps the short ones.
    void cleanupTestCase() { CRecoveryService::SetDelays(0, 0); }
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void copyHasExactBytesAndSaveRemovesIt_data()
    {
        QTest::addColumn<QString>("strName");
        QTest::addColumn<QString>("strKind");
        QTest::newRow("HTML") << QStringLiteral("page.html") << QStringLiteral("HTML");
        QTest::newRow("plain text") << QStringLiteral("notes.txt") << QStringLiteral("Text");
    }

    void copyHasExactBytesAndSaveRemovesIt()
    {
        QFETCH(QString, strName);
        QFETCH(QString, strKind);
        // The bytes FF and FE cannot occur in UTF-8, so a copy that went through a text conversion
        // would differ. The space after \xfe is needed: a hex escape takes in every hex digit that
        // follows, and the b of "bytes" is one.
        const QByteArray original("line\r\n\xff\xfe bytes\r\n");
        QVERIFY(m_fix.Start());
        CDocument *pDoc = OpenAndType(m_fix.WriteFile(strName, original));
        QVERIFY(pDoc && pDoc->IsModified());

        const QList<CRecoveryEntry> list = CopiesIn(SessionDir());
        // Five keystrokes still make one entry, since a document's copy is rewritten under the
        // same entry.
        QCOMPARE(list.size(), 1);
        const CRecoveryEntry &entry = list.first();
        QCOMPARE(DataOf(entry), BytesOf(pDoc));
        // The bytes of the file (CR LF, bytes that are not UTF-8) are kept as they are.
        QVERIFY(DataOf(entry).contains(original));
        QCOMPARE(entry.m_strPath, pDoc->GetPathName());
        QCOMPARE(entry.m_strTitle, strName);
        QCOMPARE(entry.m_strKind, strKind);
        QCOMPARE(ModeOf(SessionDir()), 0700);
        // The parent of the session folder is the recovery root, which must be closed to other
        // users too.
        QCOMPARE(ModeOf(QFileInfo(SessionDir()).absolutePath()), 0700);
        QCOMPARE(ModeOf(entry.MetaPath()), 0600);
        QCOMPARE(ModeOf(entry.DataPath()), 0600);
        // Writing a copy must leave the user's own file alone until it is saved.
        QCOMPARE(m_fix.ReadFile(pDoc->GetPathName()), original);

        // Typing on rewrites the copy.
        QTest::keyClicks(pDoc->GetFirstView()->GetWidget(), QStringLiteral(" more"));
        // The rewrite comes after a delay, so this polls. value(0) gives a default entry when the
        // list is empty, so a moment without a copy is just a failed attempt.
        QTRY_COMPARE(DataOf(CopiesIn(SessionDir()).value(0)), BytesOf(pDoc));

        QVERIFY(pDoc->DoFileSave());
        // There is no polling here: by the time DoFileSave() returns the removal must have been
        // asked for, and the flush in CopiesIn() carries out what is queued.
        QVERIFY(CopiesIn(SessionDir()).isEmpty());
        QCOMPARE(m_fix.ReadFile(pDoc->GetPathName()), BytesOf(pDoc));
    }

    void closeWithoutSavingAndCleanExitRemoveCopies()
    {
        const QByteArray original("<p>kept</p>\n");
        QVERIFY(m_fix.Start());
        CDocument *pDoc = OpenAndType(m_fix.WriteFile(QStringLiteral("closed.html"), original));
        QVERIFY(pDoc);
        // Taken before the window closes, as the document may be gone afterwards and pDoc must not
        // be used then.
        const QString strPath = pDoc->GetPathName();
        // The answer has to be queued before close(), which brings up the question while it runs.
        m_fix.Prompts().QueueButton(QMessageBox::No);
        CMDIChildWnd *pFrame = CProgramFixture::FrameOf(pDoc);
        QVERIFY(pFrame->close());
        QCOMPARE(m_fix.Prompts().Messages().value(0), QStringLiteral("Save changes to %1?").arg(strPath));
        QTRY_VERIFY(App()->DocManager().FindOpenDocument(strPath) == nullptr && CopiesIn(SessionDir()).isEmpty());
        QCOMPARE(m_fix.ReadFile(strPath), original);

        // A document still modified at a clean exit: the whole session goes.
        QVERIFY(OpenAndType(m_fix.WriteFile(QStringLiteral("open.html"), original)));
        // The folder's name must be fetched before Stop(), while the service that knows it is
        // still active.
        const QString strSession = SessionDir();
        m_fix.Stop();
        QVERIFY(!QFileInfo::exists(strSession));
        // The root must be empty too, which also covers the session's lock file, as that lies
        // beside the folder and not in it.
        QVERIFY(
            QDir(QFileInfo(strSession).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void staleCopiesAreOffered_data()
    {
        // strButton is the object name by which the button is found in the dialog, and nAnswer the
        // dialog result expected to follow from it. With bTitled false the copy has no path.
        QTest::addColumn<QString>("strKind");
        QTest::addColumn<bool>("bTitled");
        QTest::addColumn<QString>("strButton");
        QTest::addColumn<int>("nAnswer");
        QTest::newRow("restore a page") << QStringLiteral("HTML") << true << QStringLiteral("restore")
                                        << int(CRecoverDlg::Restore);
        QTest::newRow("restore untitled text")
            << QStringLiteral("Text") << false << QStringLiteral("restore") << int(CRecoverDlg::Restore);
        QTest::newRow("discard") << QStringLiteral("HTML") << true << QStringLiteral("discard")
                                 << int(CRecoverDlg::Discard);
        QTest::newRow("later") << QStringLiteral("Text") << true << QStringLiteral("later") << int(CRecoverDlg::Later);
    }

    void staleCopiesAreOffered()
    {
        QFETCH(QString, strKind);
        QFETCH(bool, bTitled);
        QFETCH(QString, strButton);
        QFETCH(int, nAnswer);
        const QByteArray old("old text\n");
        QByteArray recovered("recovered\r\n\0\x01\r", 14);
        const QString strPath = bTitled ? m_fix.WriteFile(QStringLiteral("site/page.html"), old) : QString();
        const QString strStale = WriteStaleSession(CRecoveryStore::DefaultRoot(), strKind, strPath, recovered);
        QVERIFY(!strStale.isEmpty());
        // A second copy, left unchecked in the dialog: whatever the answer, it is kept.
        const QString strKeepPath = m_fix.WriteFile(QStringLiteral("keep.html"), old);
        const QString strKeep =
            WriteStaleSession(CRecoveryStore::DefaultRoot(), QStringLiteral("HTML"), strKeepPath, QByteArray("kept"));
        QVERIFY(!strKeep.isEmpty());

        QStringList listRows;
        m_fix.Prompts().QueueDialog([&](QDialog *pDialog) {
            auto *pDlg = qobject_cast<CRecoverDlg *>(pDialog);
            for (int nRow = 0; pDlg && nRow < pDlg->RowCount(); ++nRow) {
                listRows << pDlg->RowText(nRow, 0) + QLatin1Char('|') + pDlg->RowText(nRow, 2);
                if (pDlg->RowText(nRow, 0) == QDir::toNativeSeparators(strKeepPath))
                    pDlg->SetChecked(nRow, false);
            }
            pDialog->findChild<QPushButton *>(strButton)->click();
            return pDialog->result();
        });
        // A file on the command line: the program starts without its New chooser.
        QVERIFY(m_fix.Start({m_fix.WriteFile(QStringLiteral("other.html"), "x")}));
        QTRY_COMPARE(m_fix.Prompts().Dialogs(), QStringList{kCaption});
        const QString strName = bTitled ? QDir::toNativeSeparators(strPath)
                                        : QStringLiteral("%1 (untitled)").arg(strKind + QStringLiteral("1"));
        listRows.sort();
        QStringList listExpected{strName + QLatin1Char('|') + QLocale().formattedDataSize(recovered.size()),
                                 QDir::toNativeSeparators(strKeepPath) + QLatin1Char('|') +
                                     QLocale().formattedDataSize(4)};
        listExpected.sort();
        QCOMPARE(listRows, listExpected);
        QVERIFY(!App()->DocManager().FindOpenDocument(strKeepPath));
        QCOMPARE(CopiesIn(strKeep).size(), 1);

        CDocTemplate *pKind =
            strKind == QLatin1String("HTML") ? App()->State().GetHtmlTemplate() : App()->State().GetTextTemplate();
        CDocument *pRestored = nullptr;
        for (CDocument *pDoc : pKind->GetDocuments())
            if (pDoc->GetPathName() == strPath)
                pRestored = pDoc;
        if (nAnswer != CRecoverDlg::Restore) {
            QVERIFY(!pRestored);
            QCOMPARE(CopiesIn(strStale).size(), nAnswer == CRecoverDlg::Later ? 1 : 0);
            if (bTitled)
                QCOMPARE(m_fix.ReadFile(strPath), old);
            // What was put off is offered at the next start; what was discarded is not.
            CRecoveryStore next(CRecoveryStore::DefaultRoot());
            QCOMPARE(next.ClaimStaleSessions().size(), nAnswer == CRecoverDlg::Later ? 2 : 1);
            return;
        }
        QVERIFY(pRestored);
        QVERIFY(pRestored->IsModified());
        QCOMPARE(BytesOf(pRestored), recovered);
        // Typing and undoing everything leaves it modified: the text is still not the file's.
        auto *pView = dynamic_cast<CEditorView *>(pRestored->GetFirstView());
        QTest::keyClicks(pView, QStringLiteral("ab"));
        while (pView->isUndoAvailable())
            pView->undo();
        QVERIFY(pRestored->IsModified());
        QCOMPARE(BytesOf(pRestored), recovered);
        QVERIFY(CopiesIn(strStale).isEmpty());
        // Still unsaved, it has a copy in this run's session.
        QTRY_COMPARE(DataOf(CopiesIn(SessionDir()).value(0)), recovered);
        if (!bTitled)
            return;
        QCOMPARE(m_fix.ReadFile(strPath), old);
        QVERIFY(pRestored->DoFileSave());
        QCOMPARE(m_fix.ReadFile(strPath), recovered);
        QVERIFY(CopiesIn(SessionDir()).isEmpty());
    }

    // A Latin-1 page (file encodings on) comes back as a Latin-1 document: saved, it is Latin-1.
    void killedWhileTypingAndRestored_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<bool>("encodings");
        QTest::newRow("page") << QByteArray("<p>saved</p>\r\n") << false;
        QTest::newRow("Latin-1 page") << QByteArray("<meta charset=\"iso-8859-1\"><p>caf\xE9</p>\r\n") << true;
    }
    void killedWhileTypingAndRestored()
    {
        QFETCH(QByteArray, original);
        QFETCH(bool, encodings);
        // A process of this test runs the program, types into a page and is killed once the copy is
        // written.
        const QString strPath = m_fix.WriteFile(QStringLiteral("site/typed.html"), original);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RECOVERY_CHILD_FILE"), strPath);
        if (encodings)
            env.insert(QStringLiteral("RECOVERY_CHILD_ENCODINGS"), QStringLiteral("1"));
        env.insert(QStringLiteral("RECOVERY_CHILD_ROOT"), CRecoveryStore::DefaultRoot());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("typeUntilKilled")});
        QVERIFY(child.waitForStarted());
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput()).contains("copy written\n"), 60000);
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(m_fix.ReadFile(strPath), original);

        // The next start offers the page; restored and saved, the file has what was typed.
        m_fix.Prompts().QueueDialog([](QDialog *) { return int(CRecoverDlg::Restore); });
        QVERIFY(m_fix.Start({m_fix.WriteFile(QStringLiteral("other.html"), "x")}));
        QTRY_COMPARE(m_fix.Prompts().Dialogs(), QStringList{kCaption});
        CDocument *pDoc = App()->DocManager().FindOpenDocument(strPath);
        QVERIFY(pDoc && pDoc->IsModified());
        // The copy holds the editor's text, whatever the file's encoding.
        QCOMPARE(BytesOf(pDoc), "typed" + original.replace("\xE9", "\xC3\xA9"));
        original.replace("\xC3\xA9", "\xE9");
        QVERIFY(pDoc->DoFileSave());
        QCOMPARE(m_fix.ReadFile(strPath), "typed" + original);
    }

    // The child process of killedWhileTypingAndRestored; skipped in a run of its own.
    void typeUntilKilled()
    {
        const QString strPath = qEnvironmentVariable("RECOVERY_CHILD_FILE");
        if (strPath.isEmpty())
            QSKIP("runs only as the process killedWhileTypingAndRestored kills");
        CRecoveryStore::SetDefaultRoot(qEnvironmentVariable("RECOVERY_CHILD_ROOT"));
        if (qEnvironmentVariableIsSet("RECOVERY_CHILD_ENCODINGS"))
            FileEncoding::SetOn(true);
        QVERIFY(m_fix.Start());
        CDocument *pDoc = OpenAndType(strPath);
        QVERIFY(pDoc);
        QCOMPARE(DataOf(CopiesIn(SessionDir()).value(0)), BytesOf(pDoc));
        std::printf("copy written\n");
        std::fflush(stdout);
        QTest::qWait(120000);
        QFAIL("the process was not killed");
    }

    void killedProgramLeavesItsSession()
    {
        // The real program in a process of its own, with its own home and settings.
        const QString strHome = m_fix.Path(QStringLiteral("home"));
        const QString strPage = m_fix.WriteFile(QStringLiteral("home/page.html"), "<p>page</p>\n");
        QProcessEnvironment env = OwnHomeEnvironment(m_fix);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(TARNBECK_EXE), {strPage});
        QVERIFY(program.waitForStarted());

        const QString strRoot = strHome + QStringLiteral("/state/Kestrelon/Tarnbeck/recovery");
        QString strSession;
        QTRY_VERIFY_WITH_TIMEOUT(
            (strSession = QDir(strRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot).value(0).filePath(),
             !strSession.isEmpty()),
            30000);
        // A copy in the running program's session, as it writes them.
        CRecoveryEntry entry;
        entry.m_strSessionDir = strSession;
        entry.m_strId = QStringLiteral("d1_1_1");
        entry.m_strPath = strPage;
        entry.m_strTitle = QStringLiteral("page.html");
        entry.m_strKind = QStringLiteral("HTML");
        entry.m_time = QDateTime::currentDateTimeUtc();
        QVERIFY(CRecoveryStore::WriteEntry(entry, "unsaved"));

        CRecoveryStore probe(strRoot);
        QVERIFY2(probe.ClaimStaleSessions().isEmpty(), "the running program's session was taken");
        program.kill();
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QCOMPARE(probe.ClaimStaleSessions(), QStringList{strSession});
        const QList<CRecoveryEntry> list = CRecoveryStore::ReadEntries(strSession);
        QCOMPARE(list.size(), 1);
        QCOMPARE(DataOf(list.first()), QByteArray("unsaved"));
    }
};

TARNBECK_GUI_TEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
