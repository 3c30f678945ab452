/*
 * Drives the image tag dialog through its numbered controls and compares the tag it builds, the
 * file prompts it opens and the image folders it remembers. init() gives each test a fresh state
 * object with a few real folders, and cleanup() drops it again. CPromptRecorder takes the place of
 * the user: files are queued before a browse button is clicked, and the recorded requests show the
 * start folder and filter. The folder list lives in the settings as ImageDir1, ImageDir2 and so
 * on, so several tests write these before the dialog is built and read them back once it is gone.
 */
#include "tests/support/CleanState.h"
#include "tests/support/Controls.h"
#include "tests/support/PromptRecorder.h"
#include "base/ProfileStore.h"
#include "wizards/ui/ImageTagDlg.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

class TestImageTagDlg : public QObject
{
    Q_OBJECT

private slots:
    // Makes QStandardPaths return test locations, which keeps the user's own settings out of the
    // run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { m_pState.reset(); }
    void imageTag_data();
    void imageTag();
    void firstRunStartsInBaseDir();
    void listFilledFromSettings();
    void browseMovesFolderToTop();
    void typedFolderStartsBrowseOnly();
    void cancelAfterBrowseSavesList();
    void linkToBrowse_data();
    void linkToBrowse();

private:
    // Needs m_pState, so it may be called only between init() and cleanup().
    QString Dir(const char *pszName) const { return m_pState->Dir() + QLatin1Char('/') + QLatin1String(pszName); }
    // Slots count from 1. A slot without an entry comes back as "?", which keeps it apart from a
    // slot that holds the word "empty".
    static QString ImageDir(int n)
    {
        return GetProfileString(QStringLiteral("LastDirectory"), QStringLiteral("ImageDir%1").arg(n),
                                QStringLiteral("?"));
    }
    static void SetImageDir(int n, const QString &str)
    {
        WriteProfileString(QStringLiteral("LastDirectory"), QStringLiteral("ImageDir%1").arg(n), str);
    }

    // Owned for the length of one test: created in init(), released in cleanup() and null in
    // between.
    std::unique_ptr<CCleanState> m_pState;
};

void TestImageTagDlg::init()
{
    m_pState = std::make_unique<CCleanState>();
    // Dir() uses the state object, so these folders can be made only after the line above.
    for (const char *pszName : {"site", "site/pics", "pics", "old", "typed"})
        QDir().mkpath(Dir(pszName));
}

void TestImageTagDlg::imageTag_data()
{
    QTest::addColumn<CFieldMap>("fields");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Image images/a.gif only")
        << CFieldMap{{1088, "images/a.gif"}} << "<IMG SRC=\"images/a.gif\" BORDER=\"0\" > \n";
    QTest::newRow("Image, Border 2, Align left, Link to index.html, Text Home")
        << CFieldMap{{1088, "images/a.gif"}, {1106, "2"}, {1086, "left"}, {1089, "index.html"}, {1091, "Home"}}
        << "<A HREF=\"index.html\"><IMG SRC=\"images/a.gif\" BORDER=\"2\" ALIGN=\"left\"> Home</A>\n";
    QTest::newRow("Text Home, Image images/a.gif, no link")
        << CFieldMap{{1091, "Home"}, {1088, "images/a.gif"}} << "Home<IMG SRC=\"images/a.gif\" BORDER=\"0\" > \n";
    QTest::newRow("Link to index.html only") << CFieldMap{{1089, "index.html"}} << "<A HREF=\"index.html\"></A>\n";
    QTest::newRow("Border and Align without an image") << CFieldMap{{1106, "3"}, {1086, "top"}} << "";
    // Typed text goes into the tag unencoded. A file picked with a browse button is encoded
    // instead, as the "hash in the name" row of linkToBrowse_data() shows.
    QTest::newRow("typed path kept as typed")
        << CFieldMap{{1088, "a#1.gif"}} << "<IMG SRC=\"a#1.gif\" BORDER=\"0\" > \n";
}

void TestImageTagDlg::imageTag()
{
    QFETCH(CFieldMap, fields);
    QFETCH(QString, expected);
    CImageTagDlg dlg{QString()};
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Image tag"));
    FillIn(dlg, fields);
    // Called directly, without showing the dialog or running an event loop; the finished tag can
    // be read from m_strResult right afterwards.
    dlg.accept();
    QCOMPARE(dlg.m_strResult, expected);
}

// With no remembered folder, browsing starts in the base folder given to the constructor. The
// picked file appears relative to that base, while its folder is remembered as a full path.
void TestImageTagDlg::firstRunStartsInBaseDir()
{
    CPromptRecorder prompts;
    prompts.QueueFile(Dir("site/pics/Logo.GIF"));
    {
        // The inner block destroys the dialog before the settings are read, so the checks hold
        // whether the list is written at once or when the dialog goes away.
        CImageTagDlg dlg{Dir("site")};
        QCOMPARE(ComboItems(dlg, 1093), QStringList());
        Click(dlg, 1087);
        QCOMPARE(prompts.m_listRequests[0].m_strDir, Dir("site"));
        QVERIFY(prompts.m_listRequests[0].m_strFilter.startsWith(QLatin1String(".gif Files (*.gif) |*.GIF|")));
        QCOMPARE(FieldText(dlg, 1088), QStringLiteral("pics/Logo.GIF"));
        QCOMPARE(ComboItems(dlg, 1093), QStringList(Dir("site/pics")));
        dlg.accept();
    }
    QCOMPARE(ImageDir(1), Dir("site/pics"));
    QCOMPARE(ImageDir(2), QStringLiteral("?"));
}

void TestImageTagDlg::listFilledFromSettings()
{
    SetImageDir(1, QStringLiteral("/a"));
    // The word "empty" marks an unused slot. It is skipped and the later entries move up, so slots
    // 1 to 3 give the list /a, /c.
    SetImageDir(2, QStringLiteral("empty"));
    SetImageDir(3, QStringLiteral("/c"));
    CImageTagDlg dlg{QString()};
    QCOMPARE(ComboItems(dlg, 1093), (QStringList{"/a", "/c"}));
    QCOMPARE(FieldText(dlg, 1093), QStringLiteral("/a"));
}

// Picking a file moves its folder to the front instead of adding it twice: old, pics, PICS becomes
// pics, old, PICS. The dialog is neither accepted nor rejected here, and the new order is saved
// all the same.
void TestImageTagDlg::browseMovesFolderToTop()
{
    SetImageDir(1, Dir("old"));
    SetImageDir(2, Dir("pics"));
    // Differs from slot 2 only in case and must survive as an entry of its own, so folders are
    // compared case-sensitively.
    SetImageDir(3, Dir("PICS"));
    CPromptRecorder prompts;
    prompts.QueueFile(Dir("pics/b.jpg"));
    {
        CImageTagDlg dlg{Dir("site")};
        Click(dlg, 1087);
        QCOMPARE(prompts.m_listRequests[0].m_strDir, Dir("old"));
        // The pics folder lies beside the base folder, not inside it, so the full path is kept.
        QCOMPARE(FieldText(dlg, 1088), Dir("pics/b.jpg"));
        QCOMPARE(ComboItems(dlg, 1093), (QStringList{Dir("pics"), Dir("old"), Dir("PICS")}));
    }
    QCOMPARE(ImageDir(1), Dir("pics"));
    QCOMPARE(ImageDir(2), Dir("old"));
    QCOMPARE(ImageDir(3), Dir("PICS"));
}

// A folder typed into the list decides where the next browse starts, but it is neither added to
// the list nor saved. Only picking a file does that.
void TestImageTagDlg::typedFolderStartsBrowseOnly()
{
    SetImageDir(1, Dir("old"));
    CPromptRecorder prompts;
    {
        CImageTagDlg dlg{Dir("site")};
        TypeInto(dlg, 1093, Dir("typed"));
        // Return is sent to the combo box's line edit, because an editable QComboBox by default
        // inserts the typed text as an item on that key. The list check below would notice that.
        QTest::keyClick(Control<QComboBox>(dlg, 1093)->lineEdit(), Qt::Key_Return);
        Click(dlg, 1087); // cancelled
        QCOMPARE(prompts.m_listRequests[0].m_strDir, Dir("typed"));
        QCOMPARE(ComboItems(dlg, 1093), QStringList(Dir("old")));
    }
    QCOMPARE(ImageDir(1), Dir("old"));
}

void TestImageTagDlg::cancelAfterBrowseSavesList()
{
    SetImageDir(1, Dir("old"));
    CPromptRecorder prompts;
    prompts.QueueFile(QStringLiteral("/home/u/Pics/x.gif"));
    {
        CImageTagDlg dlg{Dir("site")};
        Click(dlg, 1087);
        // Rejecting the dialog discards the tag but not the folder list: the picked folder takes
        // slot 1 and the old one moves to slot 2.
        dlg.reject();
    }
    QCOMPARE(ImageDir(1), QStringLiteral("/home/u/Pics"));
    QCOMPARE(ImageDir(2), Dir("old"));
}

// Qt Test calls this before init(), while m_pState is null, so Dir() cannot be used. The rows
// carry "<base>" and the test puts in the real folder.
void TestImageTagDlg::linkToBrowse_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("link");

    QTest::newRow("page inside the base") << "<base>/pages/About.html"
                                          << "pages/About.html";
    QTest::newRow("hash in the name") << "<base>/a#1.html"
                                      << "a%231.html";
    QTest::newRow("outside the base") << "/elsewhere/b.htm"
                                      << "/elsewhere/b.htm";
}

void TestImageTagDlg::linkToBrowse()
{
    QFETCH(QString, file);
    QFETCH(QString, link);
    CPromptRecorder prompts;
    // replace() changes the fetched copy in place; a path without the placeholder passes through
    // as it is.
    prompts.QueueFile(file.replace(QLatin1String("<base>"), Dir("site")));
    CImageTagDlg dlg{Dir("site")};
    Click(dlg, 1090);
    QCOMPARE(prompts.m_listRequests[0].m_strDir, Dir("site"));
    QCOMPARE(prompts.m_listRequests[0].m_strFilter,
             QStringLiteral(".html Files (*.html) |*.HTML|.htm Files (*.htm) |*.HTM|all Files (*.*) |*.*|"));
    QCOMPARE(FieldText(dlg, 1089), link);
    // Picking a link target leaves the image folder list alone.
    QCOMPARE(ComboItems(dlg, 1093), QStringList());
}

// The dialog consists of widgets, so this main creates a full application object.
QTEST_MAIN(TestImageTagDlg)
#include "tst_imagetagdlg.moc"
