// The editors keep a file's bytes exactly: open and save without an edit gives the same file, one
// typed character gives that character plus the old bytes. A save that fails leaves the old file
// intact and the document modified, and says which file and why.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "RunAsNobody.h"
#include "tests/support/ByteCorpus.h"
#include "tests/support/SmallDisk.h"
#include "base/ProfileStore.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/EditorView.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Takes documents through open, edit and save inside a running program fixture and compares what
// lies on disk with what was put there. The application picks the document kind from the path, and
// the tests then check bytes, modified flag, folder entries and recorded messages together. The
// exact message counts need init to start a row with none recorded. Large contents are compared as
// SHA-256 hex digests, so a mismatch is reported as two short strings.
QByteArray Sha(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}
} // namespace

class TestEditorBytes : public QObject
{
    Q_OBJECT
private:
    // Colouring on, so that the HTML editor colours what it can while bytes pass through it.
    CProgramFixture m_fix{CProgramOptions().Coloring(1, 100000).DefaultAnswer(CPromptRecorder::AnswerCancel)};
    CTarnbeckApp *App() const { return m_fix.App(); }
    static CEditorView *View(CDocument *pDoc) { return dynamic_cast<CEditorView *>(pDoc->GetFirstView()); }
    // Hidden and system entries are listed too, so a temporary file left behind by a save shows
    // up. QDir sorts by name unless told otherwise, which the fixed lists in the comparisons rely
    // on.
    static QStringList Entries(const QString &strDir)
    {
        return QDir(strDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The document is looked up by path after opening, so null means that nothing is open under
    // that path.
    CDocument *OpenKind(const QString &strPath)
    {
        App()->OpenFileByKind(strPath, false);
        return App()->DocManager().FindOpenDocument(strPath);
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void bytesSurviveOpenAndSave_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("typeToo"); // the control lays a 10 MB line out slowly: only open and save
        for (const auto &[pszName, content] : ByteCorpus())
            QTest::newRow(pszName) << content << true;
        QByteArray line(10 * 1024 * 1024, 'x');
        // Twelve bytes of markup land every 997 bytes without a line break, so the 10 MB stay one
        // line. The bound of 20 leaves room for the 12 bytes copied; the literal's closing NUL is
        // not among them.
        for (qsizetype i = 0; i + 20 < line.size(); i += 997)
            memcpy(line.data() + i, "<TD>\"a\"</TD>", 12);
        QTest::newRow("a 10 MB line") << line << false;
        QFile self(QCoreApplication::applicationFilePath());
        QVERIFY(self.open(QIODevice::ReadOnly));
        QTest::newRow("part of a program file") << self.read(200000) << true;
    }
    void bytesSurviveOpenAndSave()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, typeToo);
        for (const char *pszExt : {"html", "txt"}) {
            const QString strName = QStringLiteral("file.") + QLatin1String(pszExt);
            const QString strPath = m_fix.WriteFile(strName, content);
            CDocument *pDoc = OpenKind(strPath);
            QVERIFY(pDoc);
            QCOMPARE(pDoc->GetDocTemplate(), QLatin1String(pszExt) == QLatin1String("html")
                                                 ? App()->State().GetHtmlTemplate()
                                                 : App()->State().GetTextTemplate());
            QVERIFY(!pDoc->IsModified());
            QVERIFY(pDoc->DoFileSave());
            QCOMPARE(Sha(CProgramFixture::ReadFile(strPath)), Sha(content));
            if (typeToo) {
                CEditorView *pView = View(pDoc);
                // The caret goes to the start so that the typed Q lands before the old bytes, as
                // the expected digest has it.
                pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0);
                QTest::keyClicks(pView, QStringLiteral("Q"));
                QVERIFY(pDoc->IsModified());
                QVERIFY(pDoc->DoFileSave());
                QVERIFY(!pDoc->IsModified());
                QCOMPARE(Sha(CProgramFixture::ReadFile(strPath)), Sha("Q" + content));
            }
            pDoc->OnCloseDocument();
            // A backup or temporary file left by a save would be a third entry here. The file is
            // removed next, so that the txt round does not find the html file in this list.
            QCOMPARE(Entries(m_fix.Dir()), QStringList({"config", strName}));
            QVERIFY(QFile::remove(strPath));
        }
        QVERIFY(m_fix.Messages().isEmpty());
    }

    void saveIntoReadOnlyPlaces_data()
    {
        QTest::addColumn<bool>("readOnlyFile");
        QTest::newRow("read-only folder") << false;
        QTest::newRow("read-only file") << true;
    }
    void saveIntoReadOnlyPlaces()
    {
        QFETCH(bool, readOnlyFile);
        const QString strDir = m_fix.Dir() + QStringLiteral("/ro");
        const QString strPath = m_fix.WriteFile(QStringLiteral("ro/page.html"), "old bytes");
        CDocument *pDoc = OpenKind(strPath);
        QVERIFY(pDoc);
        QTest::keyClicks(View(pDoc), QStringLiteral("new "));
        // Others may reach the folder; the file or the folder is read-only.
        QVERIFY(QFile::setPermissions(m_fix.Dir(), QFile::Permissions::fromInt(0x7755)));
        // The hex digits are Qt's owner, user, group and other permissions, with 4 for read, 2 for
        // write and 1 for execute: 0x6644 gives the owner read and write, group and others read.
        QVERIFY(QFile::setPermissions(strPath, QFile::Permissions::fromInt(readOnlyFile ? 0x4444 : 0x6644)));
        // In the read-only file row anyone may create and rename entries in the folder, so only
        // the file's own mode can stop the save. In the other row the folder takes no new entries.
        QVERIFY(QFile::setPermissions(strDir, QFile::Permissions::fromInt(readOnlyFile ? 0x7777 : 0x5555)));
        bool bSaved;
        {
            CRunAsNobody nobody;
            // Root is not held back by mode bits, so as root the save could succeed and the row
            // would prove nothing.
            if (!nobody.Effective())
                QSKIP("running as root and the privileges could not be dropped: permissions would not count");
            bSaved = pDoc->DoFileSave();
        }
        // Write permission comes back before the result is checked: a failing QVERIFY returns at
        // once, and a folder left read-only could not be emptied by an ordinary user.
        QVERIFY(QFile::setPermissions(strDir, QFile::Permissions::fromInt(0x7755)));
        QVERIFY(!bSaved);
        QVERIFY(pDoc->IsModified());
        QCOMPARE(CProgramFixture::ReadFile(strPath), QByteArray("old bytes"));
        QCOMPARE(Entries(strDir), QStringList({"page.html"}));
        QCOMPARE(m_fix.Messages().size(), 1);
        const QString strMessage = m_fix.Messages()[0];
        QVERIFY2(strMessage.startsWith(QStringLiteral("Cannot write %1: ").arg(strPath)), qPrintable(strMessage));
        QVERIFY2(strMessage.contains(QLatin1String("ermission denied")) ||
                     strMessage.contains(QLatin1String("not writable")),
                 qPrintable(strMessage));
    }

    // A full disk: the old file keeps its bytes, the reason is named, and once there is room again
    // the same save succeeds.
    void saveOntoAFullDisk_data()
    {
        QTest::addColumn<int>("grow");
        QTest::addColumn<bool>("fitsLater");
        QTest::newRow("under 16 KiB, written by the final flush") << 12 * 1024 << true;
        QTest::newRow("100 KiB") << 100 * 1024 << false;
    }
    void saveOntoAFullDisk()
    {
        QFETCH(int, grow);
        QFETCH(bool, fitsLater);
        const QString strDir = m_fix.Dir() + QStringLiteral("/disk");
        CSmallDisk disk(strDir);
        if (!disk.Mounted())
            QSKIP("a 64 KiB tmpfs cannot be mounted here (needs root with mount rights)");
        const QByteArray old(4000, 'o');
        const QString strPath = m_fix.WriteFile(QStringLiteral("disk/page.html"), old);
        // With 64 KiB and 4 KiB pages, the filler takes 52 KiB and the 4000 old bytes one page,
        // which leaves 8 KiB. The smaller row saves 4000 + 12288 = 16288 bytes, four pages, which
        // fit only once the filler is gone. With 100 KiB more the file exceeds even the empty
        // disk, hence fitsLater is false.
        const QString strFiller = m_fix.WriteFile(QStringLiteral("disk/filler"), QByteArray(52 * 1024, 'f'));
        CDocument *pDoc = OpenKind(strPath);
        QVERIFY(pDoc);
        const QByteArray more(grow, 'n');
        View(pDoc)->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, (unsigned long)more.size(), more.constData());
        QVERIFY(pDoc->IsModified());
        QVERIFY(!pDoc->DoFileSave());
        QVERIFY(pDoc->IsModified());
        QCOMPARE(Sha(CProgramFixture::ReadFile(strPath)), Sha(old));
        QCOMPARE(Entries(strDir), QStringList({"filler", "page.html"}));
        QCOMPARE(m_fix.Messages().size(), 1);
        const QString strMessage = m_fix.Messages()[0];
        QVERIFY2(strMessage.startsWith(QStringLiteral("Cannot write %1: ").arg(strPath)), qPrintable(strMessage));
        QVERIFY2(strMessage.contains(QLatin1String("No space left on device")), qPrintable(strMessage));
        if (fitsLater) {
            QVERIFY(QFile::remove(strFiller));
            QVERIFY(pDoc->DoFileSave());
            QVERIFY(!pDoc->IsModified());
            QCOMPARE(Sha(CProgramFixture::ReadFile(strPath)), Sha(old + more));
        }
        pDoc->OnCloseDocument();
        // Objects given to deleteLater wait for the event loop. They are deleted here, while the
        // disk object still lives, since it is destroyed when this function returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TARNBECK_GUI_TEST_MAIN(TestEditorBytes)
#include "tst_editorbytes.moc"
