// Command ids against the program's command tables, and the menu texts naming only known commands.
#include "base/CommandIds.h"
#include "base/EditingAids.h"
#include "frame/CommandTable.h"
#include "frame/MenuResources.h"

#include <QFile>
#include <QKeySequence>
#include <QSet>
#include <QTest>

// Checks that command names, ids, rows and menu texts agree with one another. Each function ending
// in _data fills a table, and QtTest runs the function of the same name once per row of it. Most
// checks read the program's own tables through Cmd, CCommandTable::Program() and MenuResources, so
// a change there can fail a test here. The conflict test builds a small table of its own and
// leaves the program's untouched. The tests share no state and can run in any order.
class TestCommandIds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The commands of the tree, keyword and List bar context menus, where a constant once named the
    // command beside it in the table.
    void contextMenuCommands_data()
    {
        QTest::addColumn<QString>("strName");
        QTest::addColumn<int>("nID");
        // The ids are written out as numbers, not taken from the Cmd constants, so a constant that
        // drifts to a neighbouring command cannot carry the expected value with it.
        const QList<QPair<const char *, int>> rows = {
            {"TreeEditFile", 32885},  {"ShowPage", 32896},     {"TreeNewFolder", 32809},
            {"TreeCopy", 32796},      {"TreePaste", 32798},    {"TreeRename", 32808},
            {"JavaCompile", 32944},   {"TreeDelete", 32943},   {"KwdNewFolder", 32824},
            {"KwdNewKeyword", 32851}, {"KwdNewFile", 32925},   {"KwdCopy", 32822},
            {"KwdPaste", 32821},      {"KwdEditLabel", 32820}, {"KwdDelete", 32819},
            {"ListEditItem", 32863},  {"ListShow", 32887},     {"ListCopy", 32916},
            {"ListMoveCut", 32938},   {"ListDelete", 32886},   {"NoHandlerListButton", 32941},
            {"NewFolder", 32804},     {"JavaPath", 32936},     {"PerlPath", 32932},
            {"PerlRun", 32931},       {"RunConsole", 32922},   {"OpenConsole", 32930},
            {"ProjectSave", 32782},   {"ProjectClose", 32799},
        };
        for (const auto &row : rows)
            QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
    }
    void contextMenuCommands()
    {
        QFETCH(QString, strName);
        QFETCH(int, nID);
        // Both directions are checked: if 32796 belonged to a second name as well, looking up
        // TreeCopy could still give 32796 while the way back gave the other name.
        QCOMPARE(Cmd::IdOfName(strName), nID);
        QCOMPARE(QString::fromLatin1(Cmd::NameOfId(nID)), strName);
    }

    void menuTextsNameKnownCommands_data()
    {
        QTest::addColumn<int>("nResource");
        // The resource number doubles as the row's tag. The project tree, keyword tree and List
        // bar menus are not in this list; rowsAreWellFormed reads those.
        for (int n : {MenuResources::NoDocumentMenu, MenuResources::HtmlEditorMenu, MenuResources::ProjectMenu,
                      MenuResources::PlainTextMenu, MenuResources::BrowserMenu, MenuResources::HtmlContextMenu,
                      MenuResources::PlainTextContextMenu})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void menuTextsNameKnownCommands()
    {
        QFETCH(int, nResource);
        const QStringList lines = MenuResources::MenuText(nResource).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // With no lines the loop below would check nothing and the test would pass.
        QVERIFY(!lines.isEmpty());
        for (const QString &strLine : lines) {
            const QString strItem = strLine.trimmed();
            // The blank after POPUP is part of the match, so a command whose name merely starts
            // with those letters is still looked up.
            if (strItem.startsWith(QLatin1String("POPUP ")) || strItem == QLatin1String("SEPARATOR"))
                continue;
            // The name ends at the first blank; a text or hint after it plays no part here.
            const QString strName = strItem.section(QLatin1Char(' '), 0, 0);
            // A negative id counts as unknown, and the whole menu line is printed on failure.
            QVERIFY2(Cmd::IdOfName(strName) >= 0, qPrintable(strLine));
        }
    }

    // A second row with an id or a name that a row has already is refused, naming both rows.
    void conflictingRowIsRefused_data()
    {
        QTest::addColumn<int>("nID");
        QTest::addColumn<QString>("strName");
        QTest::newRow("same id") << 40001 << QStringLiteral("Second");
        QTest::newRow("same name") << 40002 << QStringLiteral("First");
        QTest::newRow("both") << 40001 << QStringLiteral("First");
    }
    void conflictingRowIsRefused()
    {
        QFETCH(int, nID);
        QFETCH(QString, strName);
        // The row keeps a bare pointer into this array, so the array has to live as long as the
        // row does.
        const QByteArray name = strName.toLatin1();
        const CCommandRow first = {40001, "First"};
        const CCommandRow second = {nID, name.constData()};
        // The table hands back the addresses of the rows it was given, so both rows are declared
        // before it and outlive it.
        CCommandTable table;
        QVERIFY(table.Add(first));
        QString strConflict;
        QVERIFY(!table.Add(second, &strConflict));
        // The refused row comes first and the row already present second: the row "same id" gives
        // "command Second (40001) conflicts with First (40001)".
        QCOMPARE(strConflict, QStringLiteral("command %1 (%2) conflicts with First (40001)").arg(strName).arg(nID));
        // A refused row must leave no trace: 40002 finds nothing, and 40001 still finds the very
        // object added first.
        QCOMPARE(table.Find(nID), nID == 40001 ? &first : nullptr);
        QCOMPARE(table.Find(strName), strName == QLatin1String("First") ? &first : nullptr);
        QCOMPARE(table.Rows(), QList<const CCommandRow *>{&first});
    }

    // What each subsystem's rows give: keys Qt reads back as written, known editing aids, shipped
    // pictures, and a menu text for every menu line that takes the row's.
    void rowsAreWellFormed()
    {
        const QList<const CCommandRow *> rows = CCommandTable::Program().Rows();
        // Guards the loop below against passing on an empty or barely filled table.
        QVERIFY(rows.size() > 100);
        for (const CCommandRow *pRow : rows) {
            const QString strRow = QLatin1String(pRow->m_pszName);
            // A null key text means no keys. Otherwise entries are parted by "; ", and an entry
            // may carry an editing aid after " ?": "Ctrl+K ?Name" splits into the key "Ctrl+K" and
            // the aid "Name".
            const QStringList keys =
                pRow->m_pszKeys ? QString::fromLatin1(pRow->m_pszKeys).split(QStringLiteral("; ")) : QStringList();
            for (const QString &strEntry : keys) {
                const QString strKey = strEntry.section(QStringLiteral(" ?"), 0, 0);
                const QString strAid = strEntry.section(QStringLiteral(" ?"), 1, 1);
                const QKeySequence key = QKeySequence::fromString(strKey, QKeySequence::PortableText);
                // The key must be a single chord and come back in the same spelling. Qt would read
                // "ctrl+k" too, but writes it as "Ctrl+K", so that row fails.
                QVERIFY2(key.count() == 1 && key.toString(QKeySequence::PortableText) == strKey, qPrintable(strRow));
                QVERIFY2(strAid.isEmpty() || EditingAids::AidOfKey(strAid) >= 0, qPrintable(strRow));
            }
            if (pRow->m_pszIcon) {
                // The first word names the picture; anything after a blank is ignored here.
                const QString strPicture = QString::fromLatin1(pRow->m_pszIcon).section(QLatin1Char(' '), 0, 0);
                QVERIFY2(QFile::exists(QStringLiteral(":/icons/%1.png").arg(strPicture)), qPrintable(strRow));
            }
        }
        for (int nResource : {MenuResources::NoDocumentMenu, MenuResources::HtmlEditorMenu, MenuResources::ProjectMenu,
                              MenuResources::PlainTextMenu, MenuResources::BrowserMenu, MenuResources::HtmlContextMenu,
                              MenuResources::PlainTextContextMenu, MenuResources::ProjectTreeContextMenu,
                              MenuResources::KeywordTreeContextMenu, MenuResources::ListBarContextMenu}) {
            for (const QString &strLine : MenuResources::MenuText(nResource).split(QLatin1Char('\n'))) {
                // (A line's trailing blank stands for an empty text of its own.)
                const QString strEntry = strLine.section(QStringLiteral(" ?"), 0, 0);
                // Leading blanks are counted by hand because trimmed() would also remove the
                // trailing blank that the next test depends on.
                qsizetype nIndent = 0;
                while (nIndent < strEntry.size() && strEntry[nIndent] == QLatin1Char(' '))
                    ++nIndent;
                const QString strItem = strEntry.mid(nIndent);
                // A blank inside the item means the line has its own text or is a POPUP, so the
                // row's text is not needed. "  FileSave" is looked up, while "FileSave " is passed
                // over.
                if (strItem.isEmpty() || strItem.contains(QLatin1Char(' ')) || strItem == QLatin1String("SEPARATOR"))
                    continue;
                const CCommandRow *pRow = CCommandTable::Program().Find(strItem);
                QVERIFY2(pRow && pRow->m_pszText, qPrintable(strLine));
            }
        }
    }
};

// Key sequences and resource files need no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestCommandIds)
#include "tst_commandids.moc"
