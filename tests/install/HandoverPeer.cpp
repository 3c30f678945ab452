// listen SOCKET: takes files handed over as the program does, printing "handed <folder> <files>"
// for each hand-over. send SOCKET FOLDER FILE...: hands the files over; exit status 0 when taken.
#include "app/SingleWindow.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 3 && args[0] == QLatin1String("send"))
        return CSingleWindow::HandOver(args[1], args[2], args.mid(3)) ? 0 : 1;
    if (args.size() != 2 || args[0] != QLatin1String("listen"))
        return 2;
    CSingleWindow single;
    QObject::connect(&single, &CSingleWindow::FilesHanded, [](const QString &strDir, const QStringList &listFiles) {
        std::printf("handed %s %s\n", qPrintable(strDir), qPrintable(listFiles.join(QLatin1Char(','))));
        std::fflush(stdout);
    });
    if (!single.Listen(args[1])) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(single.ErrorString()));
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
}
