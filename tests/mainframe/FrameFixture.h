#pragma once
// The whole program started once for a test: settings in a temporary file, files in a temporary
// folder, every message box recorded and every dialog refused.
#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

class CDocument;
class CMainFrame;
class CMDIChildWnd;

namespace FrameFixture {
// Isolates the settings and files; call before anything reads the settings.
void Isolate();
// Isolate(), then start-up of the program with an empty command line; the main window shows.
CMainFrame *Start();
QString Path(const QString &strName);
// Writes the file into the temporary folder and opens it with the program's generic open.
CDocument *Open(const QString &strName, const QByteArray &content);
CMDIChildWnd *FrameOf(CDocument *pDoc);
// Closes every child window without asking.
void CloseAll();
QStringList &Messages();
// Titles of the modal dialogs asked for (each refused).
QStringList &Dialogs();
}

// A test main for the program's windows: the browser engine needs its shared contexts before the
// application object exists, and its sandbox cannot run as root.
#define TARNBECK_FRAME_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))          \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                           \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
#include <unistd.h>
