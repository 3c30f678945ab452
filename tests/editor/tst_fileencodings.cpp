// Files in their own encoding through the whole program: a character typed into the window goes
// into the file in the file's encoding, untouched bytes come back exactly, a character the encoding
// cannot hold is asked about before anything is written, and the status bar shows and changes the
// encoding and the line ends.
#include "tests/support/ByteCorpus.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "frame/MDIChildWnd.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/EncodingPane.h"
#include "editor/ui/FileEncoding.h"
#include "editor/ui/TarnbeckView.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

// Drives the editor by key events, saves and pane menu items, then compares raw bytes on disk with
// the bytes expected. The view holds its text as UTF-8 while the file keeps its own encoding, so
// each test checks one or both sides of that conversion. The fixture member is shared by the tests
// and started and ended around each one. Answers to a question have to be queued before the save
// that asks it, and the encoding setting has to be chosen before a file is opened.
class TestFileEncodings : public QObject
{
    Q_OBJECT
private:
    // A question for which no test queued an answer is answered Cancel.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerCancel)};

    // Null when no window opened or its active view is not an editor view, so callers check the
    // result before they use it.
    CEditorView *OpenView(const QString &strName, const QByteArray &data)
    {
        CMDIChildWnd *pChild = m_fix.OpenWindow(strName, data);
        return pChild ? dynamic_cast<CEditorView *>(pChild->GetActiveView()) : nullptr;
    }
    static CEditorDoc *DocOf(CEditorView *pView) { return dynamic_cast<CEditorDoc *>(pView->GetDocument()); }
    // Types the characters as one key's text, as a keyboard or an input method gives them.
    static void TypeText(QWidget *pWidget, const char *pszUtf8)
    {
        // The character travels in the event's text and the key code stays unknown, so no keyboard
        // layout has to have a key for it. The bytes passed are UTF-8: "\xC3\xA9" arrives as one
        // character, é.
        QTest::sendKeyEvent(QTest::Press, pWidget, Qt::Key_unknown, QString::fromUtf8(pszUtf8), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, pWidget, Qt::Key_unknown, QString::fromUtf8(pszUtf8), Qt::NoModifier);
    }
    static bool Save() { return CCommandRouter::Instance().Execute(Cmd::FileSave); }
    static QString PaneText(const char *pszLabel)
    {
        CEncodingPane *pPane = CEncodingPane::Find();
        // A missing or hidden pane reads as an empty string, which is what the row with the
        // setting off expects for both labels.
        return pPane && pPane->isVisible() ? pPane->findChild<QLabel *>(QLatin1String(pszLabel))->text() : QString();
    }
    // Runs the item of the pane's menu: "submenu/item".
    static void RunPaneItem(const QString &strSubmenu, const QString &strItem)
    {
        CEncodingPane *pPane = CEncodingPane::Find();
        QVERIFY(pPane);
        // The caller owns the menu. It lives until this helper returns, so the action is triggered
        // while its menu still exists.
        std::unique_ptr<QMenu> pMenu(pPane->CreateMenu());
        QVERIFY(pMenu);
        for (QAction *pSub : pMenu->actions()) {
            // The submenu title is compared without its mnemonic marks, but the item below is
            // compared exactly as it stands.
            if (!pSub->menu() || pSub->text().remove(QLatin1Char('&')) != strSubmenu)
                continue;
            for (QAction *pAction : pSub->menu()->actions()) {
                if (pAction->text() == strItem) {
                    pAction->trigger();
                    return;
                }
            }
        }
        // Reached when no item matched. The macro marks the test as failed but returns from this
        // helper alone, so the calling test runs on.
        QFAIL(qPrintable(strSubmenu + QLatin1Char('/') + strItem));
    }
    // The answer to the question about characters the encoding cannot hold; records its text.
    void QueueUnheldAnswer(QMessageBox::StandardButton nButton, QString *pstrText)
    {
        // The handler runs later, while the save is asking, so the string it points to must still
        // exist then. A dialog that is not a message box leaves the string as it was.
        m_fix.Prompts().Queue([nButton, pstrText](const CPromptRequest &req) {
            if (auto *pBox = qobject_cast<QMessageBox *>(req.m_pDialog))
                *pstrText = pBox->text();
            CPromptAnswer answer;
            answer.m_nResult = nButton;
            return answer;
        });
    }

private Q_SLOTS:
    void init()
    {
        m_fix.Begin();
        // Set again before each test, because one data row switches it off.
        FileEncoding::SetOn(true);
    }
    void cleanup() { m_fix.End(); }

    void typedCharacterIsWrittenInTheFilesEncoding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("lineEnd");
        QTest::addColumn<QByteArray>("saved");
        // The test types é at position 0, so the expected bytes are é in the file's encoding
        // followed by the old content.
        const QByteArray latin1("<meta charset=\"iso-8859-1\">\r\n<p>caf\xE9</p>\r\n");
        QTest::newRow("Latin-1 page") << "page.html" << latin1 << true << "ISO-8859-1"
                                      << "CR LF" << QByteArray("\xE9") + latin1;
        // Nothing here declares an encoding, so the name shown is worked out from the bytes. The
        // byte \x81 has no character in Windows-1252 and must still be written back.
        QTest::newRow("Windows-1252 page with an undefined byte")
            << "old.htm" << QByteArray("\x93q\x94\x81\n") << true << "Windows-1252"
            << "LF" << QByteArray("\xE9\x93q\x94\x81\n");
        // The lengths are given because the text contains zero bytes, which would end a plain C
        // string. The literal is split after \xFE because the hex escape would otherwise take in
        // the letter a. The saved file is two bytes longer, and é stands after the byte order
        // mark.
        QTest::newRow("UTF-16 text") << "notes.txt"
                                     << QByteArray("\xFF\xFE"
                                                   "a\0\r\0\n\0",
                                                   8)
                                     << true << "UTF-16 LE"
                                     << "CR LF" << QByteArray("\xFF\xFE\xE9\0a\0\r\0\n\0", 10);
        // A file without any line end shows LF.
        QTest::newRow("UTF-8 page") << "u.html" << QByteArray("<p>\xC3\xA9</p>") << true << "UTF-8"
                                    << "LF" << QByteArray("\xC3\xA9<p>\xC3\xA9</p>");
        // With the setting off, é goes in as its two UTF-8 bytes even though the page declares
        // ISO-8859-1, and the old \xE9 stays one byte.
        QTest::newRow("setting off: bytes as they are")
            << "page.html" << latin1 << false << QString() << QString() << QByteArray("\xC3\xA9") + latin1;
    }
    void typedCharacterIsWrittenInTheFilesEncoding()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(bool, on);
        QFETCH(QString, encoding);
        QFETCH(QString, lineEnd);
        QFETCH(QByteArray, saved);
        FileEncoding::SetOn(on);
        CEditorView *pView = OpenView(name, file);
        QVERIFY(pView);
        QVERIFY(!pView->GetDocument()->IsModified());
        // The pane may catch up after the window opens, so this waits; the line end is then read
        // once.
        QTRY_COMPARE(PaneText("encodingName"), encoding);
        QCOMPARE(PaneText("lineEndKind"), lineEnd);
        pView->setFocus();
        pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0L);
        TypeText(pView, "\xC3\xA9");
        QVERIFY(pView->GetDocument()->IsModified());
        QVERIFY(Save());
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(name)), saved);
        QCOMPARE(m_fix.Messages(), QStringList());
    }

    void oddBytesComeBackExactly()
    {
        // Each file of odd bytes, opened, edited elsewhere and saved, keeps every byte.
        for (const auto &[pszName, file] : ByteCorpus()) {
            CEditorView *pView = OpenView(QStringLiteral("odd.html"), file);
            QVERIFY2(pView, pszName);
            QVERIFY2(!pView->GetDocument()->IsModified(), pszName);
            pView->setFocus();
            pView->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
            // Typing and deleting a character leaves the text equal but the document modified, so
            // the save has something to write.
            QTest::keyClicks(pView, QStringLiteral("x"));
            QTest::keyClick(pView, Qt::Key_Backspace);
            // An empty file is let through here whether or not it counts as modified.
            QVERIFY2(pView->GetDocument()->IsModified() || file.isEmpty(), pszName);
            QVERIFY2(DocOf(pView)->DoFileSave(), pszName);
            QVERIFY2(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("odd.html"))) == file, pszName);
            // Each pass uses the same file name, so the window is closed before the next content
            // is written under it.
            m_fix.CloseAll();
        }
        QCOMPARE(m_fix.Messages(), QStringList());
    }

    void characterTheEncodingCannotHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("saved"); // empty: nothing written
        QTest::addColumn<QString>("encodingAfter");
        // Stops before the closing tag, where the euro sign is typed; each row adds its own form
        // of that sign.
        const QByteArray head("<meta charset=\"iso-8859-1\"><p>caf\xE9");
        // The reference is decimal and the style sheet escape below is hexadecimal: 8364 is
        // 0x20AC.
        QTest::newRow("as a character reference") << "p.html" << int(QMessageBox::Yes) << head + "&#8364;</p>"
                                                  << "ISO-8859-1";
        // The space belongs to the escape: it ends the hex digits, so that a following character
        // cannot be read as one more digit.
        QTest::newRow("as a style sheet escape") << "s.css" << int(QMessageBox::Yes) << head + "\\20AC </p>"
                                                 << "ISO-8859-1";
        // Answering No switches the whole file to UTF-8, so the old é also grows from one byte to
        // two.
        QTest::newRow("as UTF-8, the declaration updated")
            << "p.html" << int(QMessageBox::No) << QByteArray("<meta charset=\"utf-8\"><p>caf\xC3\xA9\xE2\x82\xAC</p>")
            << "UTF-8";
        QTest::newRow("cancelled") << "p.html" << int(QMessageBox::Cancel) << QByteArray() << "ISO-8859-1";
    }
    void characterTheEncodingCannotHold()
    {
        QFETCH(QString, name);
        QFETCH(int, answer);
        QFETCH(QByteArray, saved);
        QFETCH(QString, encodingAfter);
        // A style sheet declares by @charset; the meta tag is there only as text.
        const QByteArray file = name.endsWith(QLatin1String(".css"))
                                    ? QByteArray("@charset \"iso-8859-1\";<p>caf\xE9</p>")
                                    : QByteArray("<meta charset=\"iso-8859-1\"><p>caf\xE9</p>");
        // The expected bytes were built from the HTML head, so the declaration is swapped to match
        // the style sheet's own.
        if (name.endsWith(QLatin1String(".css")))
            saved.replace("<meta charset=\"iso-8859-1\">", "@charset \"iso-8859-1\";");
        CEditorView *pView = OpenView(name, file);
        QVERIFY(pView);
        // The declared encoding is taken literally. Windows-1252 has a place for the euro sign, so
        // reading the page as that would leave nothing to ask.
        QCOMPARE(DocOf(pView)->Encoding(), ETextEncoding::Latin1);
        pView->setFocus();
        // Four bytes back from the end is just before "</p>". The size is that of the UTF-8 text:
        // the HTML page has 38 bytes on disk but 39 in the view, because é takes two, so the
        // position is 35. Counting from the disk size would land inside é.
        pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, long(pView->GetBytes().size() - 4));
        TypeText(pView, "\xE2\x82\xAC");
        QString strQuestion;
        QueueUnheldAnswer(QMessageBox::StandardButton(answer), &strQuestion);
        // The save reports false when the question is cancelled. The file, the modified mark and
        // the encoding must then all be as before the save.
        QCOMPARE(DocOf(pView)->DoFileSave(), !saved.isEmpty());
        QVERIFY2(strQuestion.contains(QString::fromUtf8("ISO-8859-1 cannot hold \"\xE2\x82\xAC\" (line 1)")),
                 qPrintable(strQuestion));
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(name)), saved.isEmpty() ? file : saved);
        QCOMPARE(pView->GetDocument()->IsModified(), saved.isEmpty());
        QCOMPARE(TextEncoding::Name(DocOf(pView)->Encoding()), encodingAfter);
        QTRY_COMPARE(PaneText("encodingName"), encodingAfter);
    }

    void reopenSaveAndConvertFromTheStatusBar()
    {
        const QByteArray file("caf\xE9\r\nna\xEFve\r\n");
        CEditorView *pView = OpenView(QStringLiteral("guess.html"), file);
        QVERIFY(pView);
        QTRY_COMPARE(PaneText("encodingName"), QStringLiteral("Windows-1252"));
        // The same bytes read as UTF-8: the letters are blobs now, and nothing changed on disk.
        RunPaneItem(QStringLiteral("Reopen with Encoding"), QStringLiteral("UTF-8"));
        // \xE9 and \xEF are not valid UTF-8 here, so they stay in the view as raw bytes and its
        // content equals the file.
        QCOMPARE(pView->GetBytes(), file);
        QVERIFY(!pView->GetDocument()->IsModified());
        QTRY_COMPARE(PaneText("encodingName"), QStringLiteral("UTF-8"));
        RunPaneItem(QStringLiteral("Reopen with Encoding"), QStringLiteral("ISO-8859-1"));
        // Read as Latin-1, the same two bytes become real letters, each two bytes long in the
        // view.
        QCOMPARE(pView->GetBytes(), QByteArray("caf\xC3\xA9\r\nna\xC3\xAFve\r\n"));
        // The choice is kept for the file: opened again, it is read as chosen, not as guessed.
        m_fix.CloseAll();
        CDocument *pDoc = m_fix.App()->OpenDocumentFile(m_fix.Path(QStringLiteral("guess.html")));
        QVERIFY(pDoc);
        // The old view went away with its window, so the pointer is fetched again from the
        // reopened document.
        pView = dynamic_cast<CEditorView *>(pDoc->GetFirstView());
        QCOMPARE(DocOf(pView)->Encoding(), ETextEncoding::Latin1);
        QTRY_COMPARE(PaneText("encodingName"), QStringLiteral("ISO-8859-1"));
        // Converted: the file is written in the new encoding.
        RunPaneItem(QStringLiteral("Save with Encoding"), QStringLiteral("UTF-16 BE"));
        // Two bytes of byte order mark and 13 characters of two bytes each make 28.
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("guess.html"))),
                 QByteArray("\xFE\xFF\0c\0a\0f\0\xE9\0\r\0\n\0n\0a\0\xEF\0v\0e\0\r\0\n", 28));
        QTRY_COMPARE(PaneText("encodingName"), QStringLiteral("UTF-16 BE"));
        RunPaneItem(QStringLiteral("Convert Line Ends"), QStringLiteral("LF"));
        QCOMPARE(PaneText("lineEndKind"), QStringLiteral("LF"));
        // Converting line ends changes the text in the view and leaves it unsaved, unlike the
        // encoding change above, which wrote the file at once.
        QCOMPARE(pView->GetBytes(), QByteArray("caf\xC3\xA9\nna\xC3\xAFve\n"));
        QVERIFY(pView->GetDocument()->IsModified());
        QCOMPARE(m_fix.Messages(), QStringList());
    }

    void previewCopyKeepsThePagesEncoding()
    {
        CEditorView *pView = OpenView(QStringLiteral("p.html"), QByteArray("<p>caf\xE9</p>"));
        auto *pHtml = dynamic_cast<CTarnbeckView *>(pView);
        QVERIFY(pHtml);
        pView->setFocus();
        pView->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        TypeText(pView, "\xC3\xA8");
        TypeText(pView, "\xE2\x82\xAC");
        pView->ReplaceSel("\xF0\x9F\x98\x80");
        const QString strPreview = pHtml->WritePreviewCopy(m_fix.Path(QStringLiteral("p.html")));
        // In Windows-1252 è is \xE8 and the euro sign is \x80, so both fit. The emoji, U+1F600,
        // does not, and becomes the decimal reference 128512 in the copy. The copy also ends with
        // CR LF, which the page lacks.
        QCOMPARE(CProgramFixture::ReadFile(strPreview), QByteArray("<p>caf\xE9</p>\xE8\x80&#128512;\r\n"));
        QCOMPARE(FileEncoding::LabelOfFile(strPreview), QStringLiteral("windows-1252"));
    }
};

TARNBECK_GUI_TEST_MAIN(TestFileEncodings)
#include "tst_fileencodings.moc"
