#pragma once
// The main of the tests that show windows: the browser engine needs its shared drawing contexts
// before the application object exists, and, when the tests run as root, its sandbox switched off
// (tests only); sizes are laid out for 96 dots per inch whatever the display says.
#include <QApplication>
#include <QtTest>

#include <unistd.h>

#define TARNBECK_GUI_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char *argv[])                                                        \
    {                                                                                       \
        if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                    \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                         \
        QApplication app(argc, argv);                                                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                            \
        TestClass tc;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                          \
        return QTest::qExec(&tc, argc, argv);                                               \
    }
