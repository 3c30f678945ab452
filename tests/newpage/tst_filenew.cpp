// File New through the whole program: the "New" chooser, a page made in the New Page dialog from a
// template, the first save of a page named like an existing file, a plain text document and the
// project wizard.
#include "tests/support/Controls.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "frame/AppState.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/FileEncoding.h"
#include "editor/ui/TarnbeckDoc.h"
#include "editor/ui/TarnbeckView.h"
#include "panes/ui/ChooseDirDlg.h"
#include "projects/ui/ProjectCommands.h"
#include "wizards/core/TemplateFile.h"
#include "wizards/ui/NewPageDlg.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

namespace {
const QByteArray kMarker = QByteArrayLiteral("<!---Created with Tarnbeck I.D.E--->");
const QByteArray kDoctype = QByteArrayLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">");
} // namespace

class TestFileNew : public QObject
{
    Q_OBJECT

    CProgramFixture m_fix;

    // File New, the chooser answered with a click on the radio button (none: OK at once).
    void FileNew(int nRadio)
    {
        m_fix.Prompts().QueueDialog([nRadio](QDialog *pDlg) {
            if (nRadio)
                Click(*pDlg, nRadio);
            pDlg->accept();
            return pDlg->result();
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileNew));
    }
    // File New with a page, the New Page dialog filled in by fill.
    void NewPage(const std::function<int(CNewPageDlg &)> &fill)
    {
        m_fix.Prompts().QueueDialog([](QDialog *pDlg) {
            pDlg->accept();
            return pDlg->result();
        });
        m_fix.Prompts().QueueDialog([fill](QDialog *pDlg) { return fill(*qobject_cast<CNewPageDlg *>(pDlg)); });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileNew));
    }
    // File New with a page named in the New Page dialog and OK pressed.
    void NewPageNamed(const QString &strTitle, const QString &strPath)
    {
        NewPage([strTitle, strPath](CNewPageDlg &dlg) {
            TypeInto(dlg, 1100, strTitle);
            TypeInto(dlg, 1098, strPath);
            dlg.accept();
            return dlg.result();
        });
    }
    QList<CDocument *> Documents(CDocTemplate *pTemplate) const { return pTemplate->GetDocuments(); }
    static QByteArray Bytes(CDocument *pDoc) { return dynamic_cast<CTarnbeckView *>(pDoc->GetFirstView())->GetBytes(); }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    // Page: a template loaded with a prologue; OK opens the page with that text and the path, unsaved.
    void pageFromTemplate()
    {
        m_fix.WriteFile(QStringLiteral("Templates/two.tpt"),
                        kMarker + "\r\n<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n");
        QVERIFY(QDir(m_fix.Dir()).mkpath(QStringLiteral("Web/Site")));
        QString strStartDir;
        NewPage([this, &strStartDir](CNewPageDlg &dlg) {
            strStartDir = dlg.m_strStartDir;
            TypeInto(dlg, 1100, QStringLiteral("Index"));
            TypeInto(dlg, 1098, m_fix.Path(QStringLiteral("Web/Site")));
            ChooseItem(dlg, 1085, QString::fromLatin1(kDoctype));
            // Loaded twice: the text is replaced, not appended to.
            for (int i = 0; i < 2; ++i) {
                m_fix.Prompts().QueueFile(m_fix.Path(QStringLiteral("Templates/two.tpt")));
                Click(dlg, 1096);
            }
            dlg.accept();
            return dlg.result();
        });
        QCOMPARE(strStartDir, m_fix.Dir());
        const QList<CPromptRequest> &requests = m_fix.Prompts().m_listRequests;
        QCOMPARE(requests.last().m_strDir, m_fix.Path(QStringLiteral("Templates")));
        const QList<CDocument *> docs = Documents(m_fix.App()->State().GetHtmlTemplate());
        QCOMPARE(docs.size(), 1);
        const QString strPath = m_fix.Path(QStringLiteral("Web/Site/index.html"));
        QCOMPARE(docs[0]->GetPathName(), strPath);
        QCOMPARE(docs[0]->GetTitle(), QStringLiteral("index.html"));
        QCOMPARE(Bytes(docs[0]), kMarker + "\r\n" + kDoctype + "\r\n<HTML>\n<BODY>\n</BODY>\n</HTML>\n");
        QVERIFY(docs[0]->IsModified());
        QVERIFY(!QFile::exists(strPath));
        QCOMPARE(m_fix.App()->RecentFileList().Files().value(0), strPath);
        QVERIFY(m_fix.Messages().isEmpty());
    }

    // With file encodings on, a Latin-1 template shows its characters in the dialog and in the new
    // page; saved as a template and as the page, it is written in Latin-1 again.
    void latin1TemplateGivesCharacters()
    {
        FileEncoding::SetOn(true);
        const QByteArray head = kMarker + "\r\n<meta charset=\"iso-8859-1\">";
        m_fix.WriteFile(QStringLiteral("Templates/l1.tpt"), head + "\r\n<p>caf\xE9</p>\r\n");
        const QString strCopy = m_fix.Path(QStringLiteral("Templates/copy.tpt"));
        QByteArray shown;
        NewPage([&](CNewPageDlg &dlg) {
            TypeInto(dlg, 1100, QStringLiteral("Cafe"));
            TypeInto(dlg, 1098, m_fix.Dir());
            m_fix.Prompts().QueueFile(m_fix.Path(QStringLiteral("Templates/l1.tpt")));
            Click(dlg, 1096);
            shown = dlg.TemplateText();
            m_fix.Prompts().QueueFile(strCopy);
            Click(dlg, 1097);
            dlg.accept();
            return dlg.result();
        });
        QCOMPARE(shown, head + "\n<p>caf\xC3\xA9</p>\n");
        QCOMPARE(m_fix.ReadFile(strCopy), head + "\r\n<p>caf\xE9</p>\r\n");
        auto *pDoc = dynamic_cast<CTarnbeckDoc *>(Documents(m_fix.App()->State().GetHtmlTemplate()).value(0));
        QVERIFY(pDoc);
        QCOMPARE(Bytes(pDoc), shown);
        QCOMPARE(pDoc->Encoding(), ETextEncoding::Windows1252); // as browsers read "iso-8859-1"
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileSave));
        QCOMPARE(m_fix.ReadFile(m_fix.Path(QStringLiteral("cafe.html"))), head + "\n<p>caf\xE9</p>\n");
        QVERIFY(m_fix.Messages().isEmpty());
    }

    // The page's language follows its name, as for a file of that name opened.
    void languageFromName()
    {
        CDocument *pRef = m_fix.Open(QStringLiteral("ref.pl"), "#!/usr/bin/perl\n");
        const QString strKeywords = dynamic_cast<CTarnbeckView *>(pRef->GetFirstView())->m_strKeywords;
        CDocument *pPage = m_fix.Open(QStringLiteral("ref.html"), "<p>\n");
        QVERIFY(dynamic_cast<CTarnbeckView *>(pPage->GetFirstView())->m_strKeywords != strKeywords);
        NewPageNamed(QStringLiteral("Tool.pl"), m_fix.Dir());
        CDocument *pNew = Documents(m_fix.App()->State().GetHtmlTemplate()).value(2);
        QVERIFY(pNew);
        QCOMPARE(pNew->GetPathName(), m_fix.Path(QStringLiteral("tool.pl")));
        QCOMPARE(dynamic_cast<CTarnbeckView *>(pNew->GetFirstView())->m_strKeywords, strKeywords);
    }

    // The Path field's first text and where the page goes with it, as File New finds the program:
    // nothing open, the field starts empty and the page goes into the home folder; a project open
    // and no page, the project's folder.
    void pathFieldAtStart_data()
    {
        QTest::addColumn<QString>("strProject"); // opened first, relative to the test folder
        QTest::addColumn<QString>("strField");   // relative to the test folder; empty: an empty field
        QTest::newRow("nothing open") << QString() << QString();
        QTest::newRow("a project, no page") << QStringLiteral("Web/Site/site.qvp") << QStringLiteral("Web/Site");
    }
    void pathFieldAtStart()
    {
        QFETCH(QString, strProject);
        QFETCH(QString, strField);
        if (!strProject.isEmpty())
            ProjectCommands::OpenProject(m_fix.WriteFile(strProject, "site\r\n"));
        QString strShown(QStringLiteral("(not shown)"));
        NewPage([&strShown](CNewPageDlg &dlg) {
            strShown = FieldText(dlg, 1098);
            TypeInto(dlg, 1100, QStringLiteral("x"));
            dlg.accept();
            return dlg.result();
        });
        QCOMPARE(strShown, strField.isEmpty() ? QString() : m_fix.Path(strField));
        CDocument *pDoc = Documents(m_fix.App()->State().GetHtmlTemplate()).value(0);
        QVERIFY(pDoc);
        const QString strFolder = strField.isEmpty() ? QDir::homePath() : m_fix.Path(strField);
        QCOMPARE(pDoc->GetPathName(), strFolder + QStringLiteral("/x.html"));
    }

    // OK with nothing to name the file by: the message, and the dialog stays; Cancel leaves an empty page.
    void needsTitleThenCancel()
    {
        bool bStayed = false;
        NewPage([&bStayed](CNewPageDlg &dlg) {
            TypeInto(dlg, 1098, QString());
            dlg.accept();
            bStayed = dlg.result() != QDialog::Accepted;
            return int(QDialog::Rejected);
        });
        QVERIFY(bStayed);
        QCOMPARE(m_fix.Messages(), QStringList{QStringLiteral("You must give this new file a title.")});
        const QList<CDocument *> docs = Documents(m_fix.App()->State().GetHtmlTemplate());
        QCOMPARE(docs.size(), 1);
        QVERIFY(docs[0]->GetPathName().isEmpty());
        QVERIFY(Bytes(docs[0]).isEmpty());
        QVERIFY(!docs[0]->IsModified());
    }

    // The first save of a new page named like an existing file asks; No writes nothing.
    void firstSaveAsksBeforeReplacing()
    {
        const QString strPath = m_fix.WriteFile(QStringLiteral("index.html"), "<p>mine</p>\n");
        NewPageNamed(QStringLiteral("index"), m_fix.Dir());
        CDocument *pDoc = Documents(m_fix.App()->State().GetHtmlTemplate()).value(0);
        QVERIFY(pDoc);
        const QString strQuestion = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(strPath);
        m_fix.Prompts().QueueButton(QMessageBox::No);
        QVERIFY(!pDoc->DoFileSave());
        QCOMPARE(m_fix.Messages(), QStringList{strQuestion});
        QCOMPARE(m_fix.ReadFile(strPath), QByteArray("<p>mine</p>\n"));
        QVERIFY(pDoc->IsModified());
        m_fix.Prompts().QueueButton(QMessageBox::Yes);
        QVERIFY(pDoc->DoFileSave());
        QCOMPARE(m_fix.ReadFile(strPath), QByteArray());
        QVERIFY(!pDoc->IsModified());
        // Later saves do not ask again.
        QVERIFY(pDoc->DoFileSave());
        QCOMPARE(m_fix.Messages().size(), 2);
    }

    // The directory button: the chosen folder with "/" after it; Cancel says so and keeps the field.
    void chooseDirectory()
    {
        QVERIFY(QDir(m_fix.Dir()).mkpath(QStringLiteral("pick")));
        QStringList listFields;
        NewPage([this, &listFields](CNewPageDlg &dlg) {
            TypeInto(dlg, 1098, QStringLiteral("before"));
            m_fix.Prompts().QueueDialog([](QDialog *) { return int(QDialog::Rejected); });
            Click(dlg, 1099);
            listFields << FieldText(dlg, 1098);
            m_fix.Prompts().QueueDialog([this](QDialog *pChooser) {
                qobject_cast<CChooseDirDlg *>(pChooser)->m_strPath = m_fix.Path(QStringLiteral("pick"));
                return int(QDialog::Accepted);
            });
            Click(dlg, 1099);
            listFields << FieldText(dlg, 1098);
            return int(QDialog::Rejected);
        });
        QCOMPARE(listFields, (QStringList{QStringLiteral("before"), m_fix.Path(QStringLiteral("pick/"))}));
        QCOMPARE(m_fix.Messages(), QStringList{QStringLiteral("Browse directories canceled")});
        QVERIFY(m_fix.Prompts().Dialogs().contains(QStringLiteral("Choose Directory")));
    }

    // Save template file: the text as it stands, line ends CR LF, over an existing file once the
    // save dialog's own question before replacing it was answered (nothing else asks); loaded again,
    // the marker line does not pile up.
    void saveTemplate()
    {
        const QString strSaved = m_fix.WriteFile(QStringLiteral("Templates/mine.tpt"), "old");
        m_fix.WriteFile(QStringLiteral("Templates/two.tpt"), kMarker + "\n<p>\n");
        QByteArray reloaded;
        QString strSaveStart;
        bool bSaveAsks = false;
        NewPage([&](CNewPageDlg &dlg) {
            m_fix.Prompts().QueueFile(m_fix.Path(QStringLiteral("Templates/two.tpt")));
            Click(dlg, 1096);
            m_fix.Prompts().QueueFile(strSaved);
            Click(dlg, 1097);
            strSaveStart = m_fix.Prompts().m_listRequests.last().m_strDir;
            bSaveAsks = m_fix.Prompts().m_listRequests.last().m_bAsksBeforeReplacing;
            m_fix.Prompts().QueueFile(strSaved);
            Click(dlg, 1096);
            reloaded = dlg.TemplateText();
            return int(QDialog::Rejected);
        });
        QCOMPARE(strSaveStart, m_fix.Path(QStringLiteral("Templates")));
        QVERIFY(bSaveAsks);
        QCOMPARE(m_fix.ReadFile(strSaved), kMarker + "\r\n<p>\r\n");
        QCOMPARE(reloaded, kMarker + "\r\n<p>\n");
        QVERIFY(m_fix.Messages().isEmpty());
    }

    // Plain text: a text document, without the New Page dialog. Project: the project wizard.
    void otherKinds()
    {
        FileNew(1102);
        QCOMPARE(Documents(m_fix.App()->State().GetTextTemplate()).size(), 1);
        QVERIFY(Documents(m_fix.App()->State().GetHtmlTemplate()).isEmpty());
        QVERIFY(!m_fix.Prompts().Dialogs().contains(QStringLiteral("New Page")));
        FileNew(1160);
        QCOMPARE(m_fix.Prompts().Dialogs().last(), QStringLiteral("Wizard"));
        QVERIFY(Documents(m_fix.App()->State().GetHtmlTemplate()).isEmpty());
        // Cancel in the chooser makes nothing.
        const int nDocs = m_fix.App()->DocManager().AllDocuments().size();
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileNew));
        QCOMPARE(m_fix.App()->DocManager().AllDocuments().size(), nDocs);
    }
};

TARNBECK_GUI_TEST_MAIN(TestFileNew)
#include "tst_filenew.moc"
