// Command routing: the chain decides which target runs a command and whether it is enabled; a
// disabled command never runs, however it is reached.
#include "tests/support/CleanState.h"
#include "frame/CommandRouter.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {
// Tests how CCommandRouter picks a target for a command and when it refuses to run one. Five named
// fake targets stand in for view, document, child frame, main frame and application, and init
// makes them the router's chain in that order. A handler registered through Handle appends its
// target's name to m_listRan, so a test sees who ran, and how often, by comparing that list.
// Update rules are set directly on the targets. The last test reaches one command by four routes
// through real actions and menus.
struct CFakeTarget : CCmdTarget
{
    QString m_strName;
    explicit CFakeTarget(const QString &str) : m_strName(str) {}
};
} // namespace

// The router is a single shared instance, so init and cleanup set and remove its chain around each
// test.
class TestCommandRouter : public QObject
{
    Q_OBJECT
private:
    CFakeTarget m_view{QStringLiteral("view")}, m_doc{QStringLiteral("doc")}, m_child{QStringLiteral("child")},
        m_main{QStringLiteral("main")}, m_app{QStringLiteral("app")};
    QStringList m_listRan;

    static void Activate(QWidget &window)
    {
        // There may be no window manager to give the window the focus: ask for it.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    void Handle(CFakeTarget &target, int nID)
    {
        // The target is captured by reference, which holds because the targets are members and
        // keep their addresses when init assigns to them.
        target.OnCommand(nID, [this, &target]() { m_listRan << target.m_strName; });
    }

private Q_SLOTS:
    void init()
    {
        // Assigning a new target clears the handlers and rules of the previous test or data row.
        // Otherwise the view's handler from "view before all" would also win in "application
        // last".
        for (CFakeTarget *p : {&m_view, &m_doc, &m_child, &m_main, &m_app})
            *p = CFakeTarget(p->m_strName);
        m_listRan.clear();
        // The chain is a function that the router calls for the list, and the order of this list
        // is the order of routing.
        CCommandRouter::Instance().SetChain([this]() {
            return QList<CCmdTarget *>{&m_view, &m_doc, &m_child, &m_main, &m_app};
        });
    }
    void cleanup()
    {
        // The chain function holds this object's pointer, so it is taken out of the router after
        // each test.
        CCommandRouter::Instance().SetChain(nullptr);
        CCleanState::CheckNoWindowsLeft();
    }

    void firstHandlerInChainOrderRuns_data()
    {
        QTest::addColumn<QStringList>("handlers");
        QTest::addColumn<QString>("ran");
        QTest::newRow("view before all") << QStringList{"app", "main", "child", "doc", "view"} << "view";
        QTest::newRow("document before frame") << QStringList{"app", "child", "doc"} << "doc";
        QTest::newRow("child frame before main frame") << QStringList{"app", "main", "child"} << "child";
        QTest::newRow("main frame before application") << QStringList{"app", "main"} << "main";
        QTest::newRow("application last") << QStringList{"app"} << "app";
    }
    void firstHandlerInChainOrderRuns()
    {
        QFETCH(QStringList, handlers);
        QFETCH(QString, ran);
        // The order of names in the data row has no effect, as they are just looked up. For app,
        // child and doc, three handlers are registered and the document's, first in the chain,
        // must run.
        for (CFakeTarget *p : {&m_view, &m_doc, &m_child, &m_main, &m_app})
            if (handlers.contains(p->m_strName))
                Handle(*p, 100);
        QVERIFY(CCommandRouter::Instance().Execute(100));
        // Comparing the whole list also catches a second target running after the first.
        QCOMPARE(m_listRan, QStringList{ran});
    }

    // The steps build on each other: rules and handlers pile up on command 200, so moving a step
    // changes what the later ones prove.
    void enableRules()
    {
        // No rule and no handler: disabled.
        QVERIFY(!CCommandRouter::Instance().Query(200).m_bEnabled);
        QVERIFY(!CCommandRouter::Instance().Execute(200));
        // A rule that enables a command nobody handles does not make it enabled.
        m_main.OnUpdate(201, [](CCmdUI &ui) { ui.Enable(true); });
        QVERIFY(!CCommandRouter::Instance().Query(201).m_bEnabled);
        QVERIFY(!CCommandRouter::Instance().Execute(201));
        // A handler anywhere and no rule: enabled.
        Handle(m_app, 200);
        QVERIFY(CCommandRouter::Instance().Query(200).m_bEnabled);
        // The first target with a rule decides, even when another target handles the command.
        m_doc.OnUpdate(200, [](CCmdUI &ui) { ui.Enable(false); });
        m_main.OnUpdate(200, [](CCmdUI &ui) { ui.Enable(true); });
        // The document comes before the main frame in the chain, so its "off" stands and the main
        // frame's "on" is not reached.
        QVERIFY(!CCommandRouter::Instance().Query(200).m_bEnabled);
        QVERIFY(!CCommandRouter::Instance().Execute(200));
        QVERIFY(m_listRan.isEmpty());
        // The view is ahead of the document, so its rule now decides, although the handler that
        // runs is still the application's. Rule and handler may come from different targets.
        m_view.OnUpdate(200, [](CCmdUI &ui) {
            ui.Enable(true);
            ui.SetCheck(true);
        });
        const CCmdUI ui = CCommandRouter::Instance().Query(200);
        QVERIFY(ui.m_bEnabled && ui.m_bChecked);
        QVERIFY(CCommandRouter::Instance().Execute(200));
        QCOMPARE(m_listRan, QStringList{"app"});
    }

    // The action was enabled at the last update; then the rule turned it off (or not).
    void disabledCommandNeverRuns_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("enabled");
        for (const char *pszRoute : {"execute", "action", "shortcut", "menu"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, enabled").arg(QLatin1String(pszRoute)))) << pszRoute << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, disabled").arg(QLatin1String(pszRoute)))) << pszRoute << false;
        }
    }
    // The enabled rows are the control: they prove that a route does reach the handler, so an
    // empty list in the disabled row means the command was refused.
    void disabledCommandNeverRuns()
    {
        QFETCH(QString, route);
        QFETCH(bool, enabled);
        bool bEnabled = true;
        Handle(m_app, 300);
        // The rule reads the variable whenever it is asked, so changing bEnabled later changes the
        // answer without touching the action.
        m_child.OnUpdate(300, [&bEnabled](CCmdUI &ui) { ui.Enable(bEnabled); });

        QMainWindow window;
        QMenu *pMenu = window.menuBar()->addMenu(QStringLiteral("&File"));
        auto *pAction = new QAction(QStringLiteral("&Run"), &window);
        pAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        pMenu->addAction(pAction);
        window.addAction(pAction);
        CCommandRouter::Instance().Bind(pAction, 300);
        CCommandRouter::Instance().WatchMenu(pMenu);
        CCommandRouter::Instance().UpdateAll();
        QVERIFY(pAction->isEnabled());
        bEnabled = enabled; // the action's state is now stale until the next update

        if (route == QLatin1String("execute")) {
            CCommandRouter::Instance().Execute(300);
        } else if (route == QLatin1String("action")) {
            // The action still counts as enabled here, so Qt lets the trigger through and the
            // router has to ask the rule again.
            pAction->trigger();
        } else if (route == QLatin1String("shortcut")) {
            CCommandRouter::Instance().UpdateAll(); // as the idle update does
            Activate(window);
            // A failed QVERIFY in Activate returns from that function alone, so the caller must
            // stop by itself.
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        } else {
            Activate(window);
            if (QTest::currentTestFailed())
                return;
            pMenu->popup(window.mapToGlobal(QPoint(10, 10)));
            QTRY_VERIFY(pMenu->isVisible());
            // Nothing called UpdateAll since bEnabled changed, so in the disabled row this holds
            // only if opening the watched menu refreshed the action.
            QCOMPARE(pAction->isEnabled(), enabled);
            pMenu->setActiveAction(pAction);
            QTest::keyClick(pMenu, Qt::Key_Return);
            // A refused Return may leave the popup open, so it is closed here.
            pMenu->hide();
        }
        QCOMPARE(m_listRan, enabled ? QStringList{"app"} : QStringList());
    }
};

QTEST_MAIN(TestCommandRouter)
#include "tst_commandrouter.moc"
