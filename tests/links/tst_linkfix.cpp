// The offer to update links after a page moved, with pages open in editors: open pages change in
// their editors as one undoable edit and stay unsaved, other pages change on disk, No changes
// nothing, and the open moved page takes its new path. An update that a killed program left half
// done is offered at the next start.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "frame/Document.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/EditorView.h"
#include "base/FileBytes.h"
#include "projects/core/LinkJournal.h"
#include "projects/ui/LinkFix.h"

#include <QProcess>

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTreeWidget>

class TestLinkFix : public QObject
{
    Q_OBJECT
private:
    // QtTest calls init and cleanup around each data row, so Begin and End enclose a single row
    // and not the whole test function.
    CProgramFixture m_fix;

    // Gives null for a null document and also when the first view is not an editor, so one check
    // covers a failed open and a wrong kind of view.
    static CEditorView *ViewOf(CDocument *pDoc)
    {
        return pDoc ? dynamic_cast<CEditorView *>(pDoc->GetFirstView()) : nullptr;
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void openPagesChangeInTheirEditors_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("changedMeanwhile");
        QTest::newRow("yes") << int(QDialog::Accepted) << false;
        QTest::newRow("no") << int(QDialog::Rejected) << false;
        // The answer is still yes here, but other.html is rewritten while the dialog is up. That
        // page has to be left alone and reported, while the open pages change as in the first row.
        QTest::newRow("yes, a closed page changed meanwhile") << int(QDialog::Accepted) << true;
    }
    void openPagesChangeInTheirEditors()
    {
        QFETCH(int, answer);
        QFETCH(bool, changedMeanwhile);
        const bool bYes = answer == QDialog::Accepted;
        const QByteArray index("<html>\r\n<a href=\"a.html\">A</a>\r\n");
        // Both links need a change once the page sits in pages/: the link to itself takes the new
        // name and the picture has to climb one folder. That is the 2 in the row pages/b.html=2.
        const QByteArray moved("<a href=\"a.html#top\">self</a><img src=\"pic.gif\">\n");
        const QByteArray other("<p><a href=a.html>A</a>\n");
        // The old link is still in the changed text, so a rewrite that ignored the change would
        // show in the bytes.
        const QByteArray otherChanged("<p><a href=a.html>A</a> typed elsewhere\n");
        const QString strSite = m_fix.Path(QStringLiteral("site"));
        const QString strOld = m_fix.WriteFile(QStringLiteral("site/a.html"), moved);
        const QString strNew = m_fix.Path(QStringLiteral("site/pages/b.html"));
        const QString strIndex = m_fix.WriteFile(QStringLiteral("site/index.html"), index);
        const QString strOther = m_fix.WriteFile(QStringLiteral("site/other.html"), other);
        // Both pages are opened before the move, so the second document still carries the old path
        // when OfferLinkFix is called.
        CDocument *pIndex = m_fix.App()->OpenDocumentFile(strIndex);
        CDocument *pMoved = m_fix.App()->OpenDocumentFile(strOld);
        QVERIFY(ViewOf(pIndex) && ViewOf(pMoved));
        // QDir::rename does not make the target's folder.
        QVERIFY(QDir().mkpath(QFileInfo(strNew).path()));
        QVERIFY(QDir().rename(strOld, strNew));

        QStringList listRows;
        QString strQuestion;
        m_fix.Prompts().QueueDialog([&](QDialog *pDlg) {
            strQuestion = pDlg->findChild<QLabel *>(QStringLiteral("question"))->text();
            auto *pPages = pDlg->findChild<QTreeWidget *>(QStringLiteral("pages"));
            for (int i = 0; i < pPages->topLevelItemCount(); ++i)
                listRows << pPages->topLevelItem(i)->text(0) + '=' + pPages->topLevelItem(i)->text(1);
            // The row counts have been worked out by now and the answer is not yet given, so this
            // write falls between reading the links and writing them.
            if (changedMeanwhile)
                m_fix.WriteFile(QStringLiteral("site/other.html"), otherChanged);
            return answer;
        });
        QCOMPARE(OfferLinkFix(nullptr, strSite, strOld, strNew), bYes);
        QCOMPARE(m_fix.Prompts().Dialogs(), QStringList({"Update links"}));
        QCOMPARE(strQuestion, QStringLiteral("a.html was moved to pages/b.html. Update the links in these pages?"));
        QCOMPARE(listRows, QStringList({"index.html=1", "other.html=1", "pages/b.html=2"}));
        // The open document takes the new path after No as well; the answer decides about links,
        // not about the move.
        QCOMPARE(pMoved->GetPathName(), strNew);

        // Open pages change in the editor only; their files keep their bytes.
        const QByteArray indexFixed("<html>\r\n<a href=\"pages/b.html\">A</a>\r\n");
        const QByteArray movedFixed("<a href=\"b.html#top\">self</a><img src=\"../pic.gif\">\n");
        QCOMPARE(ViewOf(pIndex)->GetBytes(), bYes ? indexFixed : index);
        QCOMPARE(ViewOf(pMoved)->GetBytes(), bYes ? movedFixed : moved);
        QCOMPARE(pIndex->IsModified(), bYes);
        QCOMPARE(CProgramFixture::ReadFile(strIndex), index);
        QCOMPARE(CProgramFixture::ReadFile(strNew), moved);
        const QByteArray otherFixed("<p><a href=pages/b.html>A</a>\n");
        QCOMPARE(CProgramFixture::ReadFile(strOther), changedMeanwhile ? otherChanged : bYes ? otherFixed : other);
        QCOMPARE(m_fix.Messages(), changedMeanwhile
                                       ? QStringList({"The links of these pages were not updated:\n" + strOther +
                                                      ": the file was changed after its links were read"})
                                       : QStringList());
        if (!bYes)
            return;
        // One undo takes the whole change back; a save of the moved page writes to its new place.
        ViewOf(pIndex)->undo();
        // Back at the bytes of the file, the document also has to count as unmodified.
        QCOMPARE(ViewOf(pIndex)->GetBytes(), index);
        QVERIFY(!pIndex->IsModified());
        QVERIFY(pMoved->DoFileSave());
        QCOMPARE(CProgramFixture::ReadFile(strNew), movedFixed);
        QVERIFY(!QFileInfo::exists(strOld));
    }

    // A page nobody links to, without links of its own: nothing is asked.
    void nothingToChangeAsksNothing()
    {
        const QString strOld = m_fix.WriteFile(QStringLiteral("site/a.html"), "<p>no links</p>\n");
        // This page has a link, but to another file, so it must not be offered.
        m_fix.WriteFile(QStringLiteral("site/index.html"), "<a href=\"other.html\">\n");
        const QString strNew = m_fix.Path(QStringLiteral("site/b.html"));
        QVERIFY(QDir().rename(strOld, strNew));
        QVERIFY(!OfferLinkFix(nullptr, m_fix.Path(QStringLiteral("site")), strOld, strNew));
        QCOMPARE(m_fix.Prompts().Dialogs(), QStringList());
        QCOMPARE(m_fix.Messages(), QStringList());
    }

    // A program killed in the middle of a link update, inside the save of a page: the next start
    // removes the temporary file of that save and offers the pages left. Yes updates them, No
    // forgets the update, Ask Later offers it again at the start after.
    void killedUpdateIsOfferedAtTheNextStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QDialog::Accepted);
        QTest::newRow("no") << int(QDialog::Rejected);
        QTest::newRow("later") << 2;
    }
    void killedUpdateIsOfferedAtTheNextStart()
    {
        QFETCH(int, answer);
        const QString strSite = m_fix.Path(QStringLiteral("site"));
        QStringList listPages;
        for (int i = 0; i < 6; ++i)
            listPages << m_fix.WriteFile(QStringLiteral("site/p%1.html").arg(i), "<a href=\"a.html\">A</a>\n");
        const QString strOld = m_fix.WriteFile(QStringLiteral("site/a.html"), "a");
        const QString strNew = m_fix.Path(QStringLiteral("site/b.html"));
        QVERIFY(QDir().rename(strOld, strNew));
        QProcess victim;
        victim.start(QStringLiteral(TARNBECK_LINKUPDATE_VICTIM),
                     {CLinkJournal::DefaultFolder(), strSite, strOld, strNew, QStringLiteral("2")});
        QVERIFY(victim.waitForFinished(10000));
        QCOMPARE(victim.exitStatus(), QProcess::CrashExit);
        const auto fnStrays = [&strSite]() {
            return QDir(strSite).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tarnbeck"));
        };
        QCOMPARE(fnStrays().size(), 1);

        QStringList listRows;
        QString strQuestion;
        const auto fnAnswer = [&](QDialog *pDlg) {
            if (pDlg->objectName() != QLatin1String("CLinkFixDlg"))
                return int(QDialog::Rejected);
            strQuestion = pDlg->findChild<QLabel *>(QStringLiteral("question"))->text();
            auto *pPages = pDlg->findChild<QTreeWidget *>(QStringLiteral("pages"));
            listRows.clear();
            for (int i = 0; i < pPages->topLevelItemCount(); ++i)
                listRows << pPages->topLevelItem(i)->text(0) + '=' + pPages->topLevelItem(i)->text(1);
            return answer;
        };
        // Started with a file, so that no File New chooser comes first.
        const QString strNote = m_fix.WriteFile(QStringLiteral("note.txt"), "n");
        m_fix.Stop();
        m_fix.Prompts().QueueDialog(fnAnswer);
        QVERIFY(m_fix.Start({strNote}));
        QTRY_COMPARE(m_fix.Prompts().Dialogs(), QStringList({"Update links"}));
        QCOMPARE(strQuestion, QStringLiteral("A link update did not finish: a.html was renamed to b.html. These "
                                             "pages still have their old links. Update them now?"));
        QCOMPARE(listRows, QStringList({"p2.html=1", "p3.html=1", "p4.html=1", "p5.html=1"}));
        QCOMPARE(fnStrays(), QStringList());
        const QByteArray fixed("<a href=\"b.html\">A</a>\n");
        const QByteArray old("<a href=\"a.html\">A</a>\n");
        for (int i = 0; i < listPages.size(); ++i)
            QCOMPARE(CProgramFixture::ReadFile(listPages[i]), i < 2 || answer == QDialog::Accepted ? fixed : old);
        QCOMPARE(m_fix.Messages(), QStringList());

        // Only Ask Later keeps the update for the next start.
        m_fix.Stop();
        if (answer == 2)
            m_fix.Prompts().QueueDialog(fnAnswer);
        QVERIFY(m_fix.Start({strNote}));
        QTRY_COMPARE(m_fix.Prompts().Dialogs().size(), answer == 2 ? 2 : 1);
        QCOMPARE(QDir(CLinkJournal::DefaultFolder()).entryList({QStringLiteral("*.journal")}).size(),
                 answer == 2 ? 1 : 0);
    }

    // Any kind of file a page links to (here a style sheet) is followed; a page that cannot be
    // read is listed in the dialog and in the message after it.
    void styleSheetMovedAndUnreadablePageListed()
    {
        const QString strSite = m_fix.Path(QStringLiteral("site"));
        const QString strIndex =
            m_fix.WriteFile(QStringLiteral("site/index.html"), "<link rel=stylesheet href=\"pygments.css\">\n");
        const QString strOld = m_fix.WriteFile(QStringLiteral("site/pygments.css"), "p{}");
        const QString strNew = m_fix.Path(QStringLiteral("site/css/code.css"));
        // A page too large to search (a sparse file: it takes no room).
        QFile big(m_fix.Path(QStringLiteral("site/big.html")));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(65 * 1024 * 1024));
        big.close();
        QVERIFY(QDir().mkpath(QFileInfo(strNew).path()));
        QVERIFY(QDir().rename(strOld, strNew));
        int nUnread = -1;
        m_fix.Prompts().QueueDialog([&](QDialog *pDlg) {
            auto *pUnread = pDlg->findChild<QTreeWidget *>(QStringLiteral("unread"));
            nUnread = pUnread ? pUnread->topLevelItemCount() : 0;
            return int(QDialog::Accepted);
        });
        QVERIFY(OfferLinkFix(nullptr, strSite, strOld, strNew));
        QCOMPARE(nUnread, 1);
        QCOMPARE(CProgramFixture::ReadFile(strIndex), QByteArray("<link rel=stylesheet href=\"css/code.css\">\n"));
        QCOMPARE(m_fix.Messages().size(), 1);
        QVERIFY(m_fix.Messages()[0].startsWith(QStringLiteral("The links of these pages were not updated:\n")));
        QCOMPARE(m_fix.Messages()[0].section('\n', 1),
                 QDir::toNativeSeparators(big.fileName()) +
                     QStringLiteral(": the file is too large to search for links"));
    }
};

TARNBECK_GUI_TEST_MAIN(TestLinkFix)
#include "tst_linkfix.moc"
