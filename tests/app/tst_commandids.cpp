// Command ids against the program's command tables, and the menu texts naming only known commands.
#include "base/CommandIds.h"
#include "frame/MenuResources.h"

#include <QSet>
#include <QTest>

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
        QCOMPARE(Cmd::IdOfName(strName), nID);
        QCOMPARE(QString::fromLatin1(Cmd::NameOfId(nID)), strName);
    }

    void menuTextsNameKnownCommands_data()
    {
        QTest::addColumn<int>("nResource");
        for (int n : {MenuResources::NoDocumentMenu, MenuResources::HtmlEditorMenu, MenuResources::ProjectMenu,
                      MenuResources::PlainTextMenu, MenuResources::BrowserMenu, MenuResources::HtmlContextMenu,
                      MenuResources::PlainTextContextMenu})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void menuTextsNameKnownCommands()
    {
        QFETCH(int, nResource);
        const QStringList lines = MenuResources::MenuText(nResource).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        for (const QString &strLine : lines) {
            const QString strItem = strLine.trimmed();
            if (strItem.startsWith(QLatin1String("POPUP ")) || strItem == QLatin1String("SEPARATOR"))
                continue;
            const QString strName = strItem.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(Cmd::IdOfName(strName) >= 0, qPrintable(strLine));
        }
    }
};

QTEST_GUILESS_MAIN(TestCommandIds)
#include "tst_commandids.moc"
