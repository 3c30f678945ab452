#include "base/NativeName.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Kestrelon"));
    QApplication::setApplicationName(QStringLiteral("Tarnbeck"));
    QApplication qapp(argc, argv);
    CTarnbeckApp app;
    // The names as given: one that is not valid UTF-8 comes escaped (and is refused), never as the
    // other file its decoded text would name.
    const QStringList args = NativeName::Arguments(argc, argv);
    if (!app.InitInstance(args))
        return 1;
    return qapp.exec();
}
