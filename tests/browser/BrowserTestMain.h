#pragma once
// The main of the browser tests: the engine needs shared drawing contexts before the application
// object exists, and, when the tests run as root, its sandbox switched off (tests only).
#include <QApplication>
#include <QtTest>

#include <unistd.h>

#define TARNBECK_BROWSER_TEST_MAIN(TestObject)                                                    \
    int main(int argc, char *argv[])                                                              \
    {                                                                                             \
        if (::geteuid() == 0)                                                                     \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                          \
        QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                   \
        QApplication app(argc, argv);                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                  \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }
