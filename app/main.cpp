#include "app/ui/MainFrame.h"
#include "app/ui/TarnbeckApp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Kestrelon"));
    QApplication::setApplicationName(QStringLiteral("Tarnbeck"));
    QApplication qapp(argc, argv);
    CTarnbeckApp app;
    const QStringList args = qapp.arguments().mid(1);
    if (!app.InitInstance(args))
        return 1;
    return qapp.exec();
}
