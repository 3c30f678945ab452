// The wizard commands run through the whole program: a page open in the HTML editor, the command
// started through the command router, its dialog filled in as a user would, the text in the page,
// and Undo.

#include "tests/support/Controls.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "editor/core/SyntaxStyle.h"
#include "editor/ui/TarnbeckView.h"
#include "wizards/ui/WizardInsertion.h"

#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QTimer>
#include <QWizard>

// Fills in the running dialog as a user would and ends it; nested prompts (file and colour
// dialogs) are queued on the fixture's recorder before the button that opens them is clicked.
using CFill = std::function<void(QDialog &, CProgramFixture &)>;
Q_DECLARE_METATYPE(CFill)

namespace {
const QList<int> kWizards{Cmd::WizBody,  Cmd::WizFont,  Cmd::WizTable, Cmd::WizImage,
                          Cmd::WizColor, Cmd::WizAlign, Cmd::WizList};

// OK, or for the Table wizard Next up to its last page and Finish.
void PressOk(QDialog &dlg)
{
    if (auto *pWizard = qobject_cast<QWizard *>(&dlg)) {
        while (pWizard->nextId() != -1)
            pWizard->button(QWizard::NextButton)->click();
        pWizard->button(QWizard::FinishButton)->click();
    } else
        dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

void PressCancel(QDialog &dlg)
{
    if (auto *pWizard = qobject_cast<QWizard *>(&dlg))
        pWizard->button(QWizard::CancelButton)->click();
    else
        dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
}

// Key presses that carry characters beyond ASCII, as a keyboard layout with those keys sends them.
void TypeBeyondAscii(QWidget *pField, const QString &strText)
{
    for (const QChar ch : strText)
        QTest::sendKeyEvent(QTest::Click, pField, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

long SelectionStart(CTarnbeckView *pView)
{
    return pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
}

void Select(CTarnbeckView *pView, const QByteArray &text)
{
    const long nStart = pView->GetBytes().indexOf(text);
    QVERIFY(nStart >= 0);
    pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, nStart, nStart + text.size());
}
} // namespace

class TestWizardCommands : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }
    void wholeFlow_data();
    void wholeFlow();
    void realModalDialog();
    void cancelInsertsNothing_data();
    void cancelInsertsNothing();
    void enableRules_data();
    void enableRules();
    void noWindowLeftMessage_data();
    void noWindowLeftMessage();
    void otherKindOfViewDiscards();
    void crLfPageKeepsItsLineEnds();
    void droppedFilesBecomeTags();
    void insertedTextIsColoured();
    void baseDirWithoutHtmlView_data();
    void baseDirWithoutHtmlView();

private:
    // Runs command nId with the dialog filled in by fill; true when the command ran.
    bool Run(int nId, const CFill &fill);

    // Colouring on, for files below 10000 bytes.
    CProgramFixture m_fix{CProgramOptions().Coloring(1, 10000)};
};

bool TestWizardCommands::Run(int nId, const CFill &fill)
{
    CProgramFixture *pApp = &m_fix;
    pApp->Prompts().QueueDialog([pApp, fill](QDialog *pDialog) {
        pDialog->show();
        fill(*pDialog, *pApp);
        return pDialog->result();
    });
    return CCommandRouter::Instance().Execute(nId);
}

void TestWizardCommands::wholeFlow_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<CFill>("fill");
    QTest::addColumn<QString>("inserted");

    // Pictures are picked in the folder of the first page opened, site/; the page written to is
    // the active one, in other/.
    QTest::newRow("Body: background colour and image")
        << int(Cmd::WizBody) << CFill([](QDialog &dlg, CProgramFixture &app) {
               TypeInto(dlg, 1038, QStringLiteral("Red"));
               app.Prompts().QueueFile(app.Path(QStringLiteral("site/img/Bg.gif")));
               Click(dlg, 1041);
               PressOk(dlg);
           })
        << "<BODY BGCOLOR=\"Red\" BACKGROUND=\"img/Bg.gif\" >\n";
    QTest::newRow("Font: colour and a text beyond ASCII")
        << int(Cmd::WizFont) << CFill([](QDialog &dlg, CProgramFixture &) {
               ChooseItem(dlg, 1076, QStringLiteral("Blue"));
               TypeInto(dlg, 1082, QStringLiteral("Gr"));
               TypeBeyondAscii(Control<QLineEdit>(dlg, 1082), QStringLiteral("üße"));
               PressOk(dlg);
           })
        << "<FONT COLOR=\"Blue\" >Grüße </FONT>\n";
    QTest::newRow("Table: width and background image, one row of one cell")
        << int(Cmd::WizTable) << CFill([](QDialog &dlg, CProgramFixture &app) {
               TypeInto(dlg, 1015, QStringLiteral("100%"));
               app.Prompts().QueueFile(app.Path(QStringLiteral("site/img/bg.gif")));
               Click(dlg, 1035);
               PressOk(dlg);
           })
        << "<TABLE WIDTH=\"100%\" BACKGROUND=\"img/bg.gif\" >\n\t<TR >\n\t\t<TD >\nCell data goes here.\n"
           "\t\t</TD>\n\t</TR>\n</TABLE>\n";
    QTest::newRow("Image: picture picked, aligned left")
        << int(Cmd::WizImage) << CFill([](QDialog &dlg, CProgramFixture &app) {
               app.Prompts().QueueFile(app.Path(QStringLiteral("site/img/a.gif")));
               Click(dlg, 1087);
               ChooseItem(dlg, 1086, QStringLiteral("left"));
               PressOk(dlg);
           })
        << "<IMG SRC=\"img/a.gif\" BORDER=\"0\" ALIGN=\"left\"> \n";
    QTest::newRow("Colour: chosen colour as BGCOLOR")
        << int(Cmd::WizColor) << CFill([](QDialog &dlg, CProgramFixture &app) {
               app.Prompts().QueueColor(QColor(0x1a, 0x2b, 0x3c));
               Click(dlg, 1170);
               Click(dlg, 1167);
               PressOk(dlg);
           })
        << " BGCOLOR=\"#1A2B3C\" ";
    QTest::newRow("Align: horizontal Center") << int(Cmd::WizAlign) << CFill([](QDialog &dlg, CProgramFixture &) {
        Click(dlg, 1154);
        ChooseItem(dlg, 1152, QStringLiteral("Center"));
        PressOk(dlg);
    }) << " ALIGN=\"Center\" ";
    QTest::newRow("List: two ordered items") << int(Cmd::WizList) << CFill([](QDialog &dlg, CProgramFixture &) {
        TypeInto(dlg, 1162, QStringLiteral("2"));
        PressOk(dlg);
    }) << "<OL> \n\t<LI> Item here \n\t<LI> Item here \n</OL> \n";
    QTest::newRow("List: nothing filled in, the selection is deleted")
        << int(Cmd::WizList) << CFill([](QDialog &dlg, CProgramFixture &) { PressOk(dlg); }) << "";
}

void TestWizardCommands::wholeFlow()
{
    QFETCH(int, command);
    QFETCH(CFill, fill);
    QFETCH(QString, inserted);

    const QByteArray original("<HTML>\nOLD\n</HTML>\n");
    QVERIFY(m_fix.OpenWindow(QStringLiteral("site/first.html"), QByteArray("<P>\n")));
    CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("other/page.html"), original));
    QVERIFY(pView);
    Select(pView, "OLD");

    QVERIFY(Run(command, fill));
    QCOMPARE(m_fix.Prompts().Messages(), QStringList());
    const QByteArray expected = "<HTML>\n" + inserted.toUtf8() + "\n</HTML>\n";
    QCOMPARE(pView->GetBytes(), expected);
    QVERIFY(pView->GetDocument()->IsModified());

    QVERIFY(CCommandRouter::Instance().Execute(Cmd::EditUndo));
    QCOMPARE(pView->GetBytes(), original);
}

// The dialog runs modally for real, so the main window loses activation while it shows; the text
// still goes into the page that was active before.
void TestWizardCommands::realModalDialog()
{
    CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("page.html"), QByteArray("\n")));
    QVERIFY(pView);
    m_fix.Prompts().QueueDialog([](QDialog *pDialog) {
        QTimer::singleShot(0, pDialog, [pDialog]() {
            QVERIFY(QTest::qWaitForWindowActive(pDialog));
            Click(*pDialog, 1154);
            PressOk(*pDialog);
        });
        return pDialog->exec();
    });
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::WizAlign));
    QCOMPARE(m_fix.Prompts().Messages(), QStringList());
    QCOMPARE(pView->GetBytes(), QByteArray(" ALIGN=\"\" \n"));
}

void TestWizardCommands::cancelInsertsNothing_data()
{
    QTest::addColumn<int>("command");
    for (const int nId : kWizards)
        QTest::addRow("%d", nId) << nId;
}

void TestWizardCommands::cancelInsertsNothing()
{
    QFETCH(int, command);
    const QByteArray original("<HTML>\nOLD\n</HTML>\n");
    CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("page.html"), original));
    QVERIFY(pView);
    Select(pView, "OLD");
    QVERIFY(Run(command, [](QDialog &dlg, CProgramFixture &) { PressCancel(dlg); }));
    QCOMPARE(pView->GetBytes(), original);
    QVERIFY(!pView->GetDocument()->IsModified());
    QCOMPARE(m_fix.Prompts().Messages(), QStringList());
}

void TestWizardCommands::enableRules_data()
{
    QTest::addColumn<QString>("window"); // a file name; "new" for a page never saved, "" for none
    QTest::addColumn<bool>("pageWizards");
    QTest::addColumn<bool>("colourWizard");

    QTest::newRow(".html") << "index.html" << true << true;
    QTest::newRow(".htm") << "index.htm" << true << true;
    QTest::newRow(".HTM") << "INDEX.HTM" << true << true;
    QTest::newRow(".css") << "style.css" << false << true;
    QTest::newRow(".shtml") << "page.shtml" << false << false;
    QTest::newRow(".txt (plain-text editor)") << "notes.txt" << false << false;
    QTest::newRow("dot only in the folder name") << "my.site/page" << false << false;
    QTest::newRow("page never saved") << "new" << false << false;
    QTest::newRow("no window") << "" << false << false;
}

void TestWizardCommands::enableRules()
{
    QFETCH(QString, window);
    QFETCH(bool, pageWizards);
    QFETCH(bool, colourWizard);

    if (window == QLatin1String("new"))
        QVERIFY(m_fix.NewEmptyPage());
    else if (!window.isEmpty())
        QVERIFY(m_fix.OpenWindow(window, QByteArray("text\n")));
    QCOMPARE(m_fix.Frame()->MDIGetActive() != nullptr, !window.isEmpty());

    for (const int nId : kWizards) {
        const bool bEnabled = nId == Cmd::WizColor ? colourWizard : pageWizards;
        QCOMPARE(CCommandRouter::Instance().Query(nId).m_bEnabled, bEnabled);
        // A disabled command never runs: no dialog comes up.
        const int nPrompts = m_fix.Prompts().m_listRequests.size();
        if (!bEnabled) {
            QVERIFY(!CCommandRouter::Instance().Execute(nId));
            QCOMPARE(m_fix.Prompts().m_listRequests.size(), nPrompts);
        }
    }
}

void TestWizardCommands::noWindowLeftMessage_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message");

    QTest::newRow("Body") << int(Cmd::WizBody) << "No open file in editor!";
    QTest::newRow("Font") << int(Cmd::WizFont) << "No open file in editor!";
    QTest::newRow("Table") << int(Cmd::WizTable) << "No open file in editor!";
    QTest::newRow("Image") << int(Cmd::WizImage) << "No open file in editor!";
    QTest::newRow("Colour") << int(Cmd::WizColor) << "No file in editor!";
    QTest::newRow("Align") << int(Cmd::WizAlign) << "No file in editor!";
    QTest::newRow("List") << int(Cmd::WizList) << "No file in editor!";
}

// The page's window is gone when the dialog ends: the command's message, and the text is dropped.
void TestWizardCommands::noWindowLeftMessage()
{
    QFETCH(int, command);
    QFETCH(QString, message);
    const QByteArray original("<HTML>\n</HTML>\n");
    CMDIChildWnd *pChild = m_fix.OpenWindow(QStringLiteral("page.html"), original);
    QVERIFY(pChild);
    QVERIFY(Run(command, [pChild](QDialog &dlg, CProgramFixture &app) {
        pChild->CloseWithoutAsking();
        QTRY_VERIFY(!app.Frame()->MDIGetActive());
        PressOk(dlg);
    }));
    QCOMPARE(m_fix.Prompts().Messages(), QStringList(message));
    QCOMPARE(m_fix.Prompts().m_listRequests.last().m_nIcon, QMessageBox::Warning);
    QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("page.html"))), original);
}

// Another kind of window is active when the dialog ends: the text is dropped without a message.
void TestWizardCommands::otherKindOfViewDiscards()
{
    const QByteArray original("<HTML>\n</HTML>\n");
    CMDIChildWnd *pText = m_fix.OpenWindow(QStringLiteral("notes.txt"), QByteArray("notes\n"));
    CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("page.html"), original));
    QVERIFY(pText && pView);
    QVERIFY(Run(Cmd::WizList, [pText](QDialog &dlg, CProgramFixture &app) {
        app.Frame()->MDIActivate(pText);
        QTRY_COMPARE(app.Frame()->MDIGetActive(), pText);
        TypeInto(dlg, 1165, QStringLiteral("1"));
        PressOk(dlg);
    }));
    QCOMPARE(m_fix.Prompts().Messages(), QStringList());
    QCOMPARE(pView->GetBytes(), original);
    QVERIFY(!pText->GetActiveDocument()->IsModified());
}

// A picture and a page dropped from a file manager become an image tag and a link relative to the
// page's folder; a file of another kind inserts nothing.
void TestWizardCommands::droppedFilesBecomeTags()
{
    CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("page.html"), QByteArray()));
    QVERIFY(pView);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(m_fix.Path(QStringLiteral("img/a#1.gif"))),
                  QUrl::fromLocalFile(m_fix.Path(QStringLiteral("notes.css"))),
                  QUrl::fromLocalFile(m_fix.Path(QStringLiteral("other.html")))});
    // As from a file manager: the view accepts the drag as it enters, then takes the drop.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pView->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pView->viewport(), &drop);
    QCOMPARE(pView->GetBytes(), QByteArray("<IMG SRC=\"img/a%231.gif\" BORDER=\"0\"><A HREF=\"other.html\"> </A>\n"));
}

// Each line end of the inserted text takes the page's own, so the saved file has no lone LF.
void TestWizardCommands::crLfPageKeepsItsLineEnds()
{
    CTarnbeckView *pView =
        CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("dos.html"), QByteArray("<P>\r\nx\r\n</P>\r\n")));
    QVERIFY(pView);
    Select(pView, "x");
    QVERIFY(Run(Cmd::WizList, [](QDialog &dlg, CProgramFixture &) {
        TypeInto(dlg, 1165, QStringLiteral("2"));
        PressOk(dlg);
    }));
    const QByteArray expected("<P>\r\n<UL> \r\n\t<LI> Item here \r\n\t<LI> Item here \r\n</UL> \r\n\r\n</P>\r\n");
    QCOMPARE(pView->GetBytes(), expected);
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileSave));
    QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("dos.html"))), expected);
}

// The colouring engine takes the inserted text like any other edit: its tag names are coloured.
void TestWizardCommands::insertedTextIsColoured()
{
    CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("page.html"), QByteArray("x\n")));
    QVERIFY(pView);
    pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, 0L, 1L);
    QVERIFY(Run(Cmd::WizTable, [](QDialog &dlg, CProgramFixture &) { PressOk(dlg); }));
    const QByteArray text = pView->GetBytes();
    QVERIFY(text.startsWith("<TABLE >\n"));
    for (const QByteArray &word : {QByteArray("TABLE"), QByteArray("TR"), QByteArray("TD")}) {
        const long nPos = text.indexOf("<" + word + " ") + 1;
        QTRY_COMPARE(int(pView->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, nPos)), int(StyleKeyword));
    }
    QCOMPARE(SelectionStart(pView), long(text.size() - 1));
}

void TestWizardCommands::baseDirWithoutHtmlView_data()
{
    QTest::addColumn<QString>("treeItem");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing selected: the project file itself") << ""
                                                               << "/Web/My.qvp"
                                                               << "/Web/My.qvp";
    QTest::newRow("tree item selected: its folder") << "/Web/Pages/x.html"
                                                    << "/Web/My.qvp"
                                                    << "/Web/Pages";
    QTest::newRow("no project, nothing selected") << ""
                                                  << ""
                                                  << "";
}

// With a plain-text window active (no HTML editor view), the open page does not count.
void TestWizardCommands::baseDirWithoutHtmlView()
{
    QFETCH(QString, treeItem);
    QFETCH(QString, project);
    QFETCH(QString, expected);
    QVERIFY(m_fix.OpenWindow(QStringLiteral("site/page.html"), QByteArray("<P>\n")));
    QCOMPARE(GetWizardBaseDir(), m_fix.Path(QStringLiteral("site")));
    QVERIFY(m_fix.OpenWindow(QStringLiteral("notes.txt"), QByteArray("notes\n")));
    m_fix.App()->State().SetSelectedTreePath(treeItem);
    m_fix.App()->State().SetProjectPath(project);
    QCOMPARE(GetWizardBaseDir(), expected);
}

TARNBECK_GUI_TEST_MAIN(TestWizardCommands)
#include "tst_wizardcommands.moc"
