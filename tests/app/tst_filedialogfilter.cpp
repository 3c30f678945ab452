// File dialog filters in the two-part form keep their texts as written, match without regard to
// case, and "*.*" lists every file, also one without a dot. A save dialog asks before it takes the
// name of a file that exists, and a test sees that as the real dialog has it.
#include "tests/support/CleanState.h"
#include "frame/Prompt.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

class TestFileDialogFilter : public QObject
{
    Q_OBJECT
private:
    // Reads the rows the model currently has below the dialog's folder and leaves out folders.
    // Rows still being loaded are missing from the result.
    static QStringList Listed(QFileDialog &dlg)
    {
        auto *pModel = dlg.findChild<QFileSystemModel *>();
        if (!pModel)
            return {QStringLiteral("<no model>")};
        const QModelIndex root = pModel->index(dlg.directory().absolutePath());
        QStringList list;
        for (int i = 0; i < pModel->rowCount(root); ++i) {
            const QModelIndex index = pModel->index(i, 0, root);
            if (!pModel->isDir(index))
                list << pModel->fileName(index);
        }
        // The order is by character code, so capitals come first: B.HTML, README, a.html.
        list.sort();
        return list;
    }

private Q_SLOTS:
    void cleanup() { CCleanState::CheckNoWindowsLeft(); }

    void twoPartFilter_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow(".html Files") << 0 << QStringList{"B.HTML", "a.html"};
        QTest::newRow(".htm Files") << 1 << QStringList{"c.htm"};
        QTest::newRow("all Files") << 2 << QStringList{"B.HTML", "README", "a.html", "c.htm", "d.GIF"};
    }
    void twoPartFilter()
    {
        QFETCH(int, choice);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        for (const char *psz : {"a.html", "B.HTML", "c.htm", "d.GIF", "README"}) {
            QFile file(dir.filePath(QLatin1String(psz)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Text and pattern alternate between the bars, and a double bar ends the string. The
        // patterns are in capitals, so a.html is found only if case is ignored.
        const QString strFilter =
            QStringLiteral(".html Files (*.html) |*.HTML|.htm Files (*.htm) |*.HTM|all Files (*.*) |*.*||");
        QFileDialog dlg(nullptr, QStringLiteral("Open"), dir.path());
        // Only Qt's own dialog has the child widgets and the model that this test looks up.
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        CPrompt::ApplyFilter(dlg, strFilter);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // The texts as written; choose one as a user does, from the list of file types.
        auto *pTypes = dlg.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(pTypes);
        QStringList texts;
        for (int i = 0; i < pTypes->count(); ++i)
            texts << pTypes->itemText(i);
        QCOMPARE(texts, QStringList({".html Files (*.html) ", ".htm Files (*.htm) ", "all Files (*.*) "}));
        pTypes->setFocus();
        // One key press per step; choice 0 presses nothing and tests the filter that is active
        // from the start.
        for (int i = 0; i < choice; ++i)
            QTest::keyClick(pTypes, Qt::Key_Down);
        QCOMPARE(pTypes->currentIndex(), choice);
        QTRY_COMPARE(Listed(dlg), listed);
    }

    // The question before replacing, as the real dialog of each kind is set up and as the test
    // seam tells it.
    void asksBeforeReplacing_data()
    {
        QTest::addColumn<int>("nKind");
        QTest::addColumn<bool>("bAsks");
        QTest::newRow("open") << int(CPromptRequest::OpenFile) << false;
        QTest::newRow("open several") << int(CPromptRequest::OpenFiles) << false;
        QTest::newRow("folder") << int(CPromptRequest::Directory) << false;
        QTest::newRow("save") << int(CPromptRequest::SaveFile) << true;
    }
    void asksBeforeReplacing()
    {
        QFETCH(int, nKind);
        QFETCH(bool, bAsks);
        const auto nRequestKind = CPromptRequest::Kind(nKind);
        QFileDialog dlg;
        CPrompt::SetUpFileDialog(dlg, nRequestKind);
        QCOMPARE(dlg.acceptMode() == QFileDialog::AcceptSave && !dlg.testOption(QFileDialog::DontConfirmOverwrite),
                 bAsks);
        QList<CPromptRequest> requests;
        const CPrompt::Handler previous = CPrompt::SetHandler([&requests](const CPromptRequest &req) {
            requests << req;
            return CPromptAnswer();
        });
        switch (nRequestKind) {
        case CPromptRequest::OpenFile: CPrompt::GetOpenFileName(QStringLiteral("Open"), QString(), QString()); break;
        case CPromptRequest::OpenFiles: CPrompt::GetOpenFileNames(QStringLiteral("Open"), QString(), QString()); break;
        case CPromptRequest::Directory: CPrompt::GetExistingDirectory(QStringLiteral("Folder"), QString()); break;
        default: CPrompt::GetSaveFileName(QStringLiteral("Save As"), QString(), QString()); break;
        }
        CPrompt::SetHandler(previous);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].m_nKind, nRequestKind);
        QCOMPARE(requests[0].m_bAsksBeforeReplacing, bAsks);
    }
};

QTEST_MAIN(TestFileDialogFilter)
#include "tst_filedialogfilter.moc"
