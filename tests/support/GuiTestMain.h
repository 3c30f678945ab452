#pragma once
// The main of the tests that show windows, started as the program is started (the browser engine is
// loaded when a page is first shown); when the tests run as root, the engine's sandbox is switched
// off (tests only); sizes are laid out for 96 dots per inch whatever the display says.
#include <QApplication>
#include <QTest>

#include <unistd.h>

#define TARNBECK_GUI_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char *argv[])                                                        \
    {                                                                                       \
        if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                    \
        QApplication app(argc, argv);                                                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                            \
        TestClass tc;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                          \
        return QTest::qExec(&tc, argc, argv);                                               \
    }
