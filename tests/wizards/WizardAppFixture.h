#pragma once
// The whole program for the wizard command tests: one start per test, its settings and files in a
// temporary folder, every prompt recorded and answered through the CPromptRecorder.
#include "WizardTestSupport.h"

#include <QByteArray>
#include <QString>
#include <memory>

class CMainFrame;
class CMDIChildWnd;
class CTarnbeckApp;
class CTarnbeckView;

class CWizardAppFixture
{
public:
    // Starts the program with an empty command line, colouring on; the main window is active.
    CWizardAppFixture();
    // Closes every window without asking and ends the program.
    ~CWizardAppFixture();

    bool IsStarted() const;
    CTarnbeckApp *App() const { return m_pApp.get(); }
    CMainFrame *Frame() const;
    QString Path(const QString &strName) const { return m_dir.filePath(strName); }
    QString WriteFile(const QString &strName, const QByteArray &data) const;
    static QByteArray ReadFile(const QString &strPath);
    // Writes the file and opens it with the program's own open; its window is the active one.
    CMDIChildWnd *Open(const QString &strName, const QByteArray &data);
    // The view of a window as an HTML editor view (null for another kind).
    static CTarnbeckView *HtmlView(CMDIChildWnd *pChild);

    CPromptRecorder m_prompts;

private:
    QTemporaryDir m_dir;
    QString m_strOldDir;
    std::unique_ptr<CTarnbeckApp> m_pApp;
};

// A test main for the whole program: the browser engine needs its shared contexts before the
// application object exists, and its sandbox cannot run as root.
#define TARNBECK_WIZARD_APP_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))          \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                           \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                \
        QApplication app(argc, argv);                                                              \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
