#include "base/NativeName.h"
#include "frame/Prompt.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/MainFrame.h"
#include "app/SingleWindow.h"
#include "app/TarnbeckApp.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Kestrelon"));
    QApplication::setApplicationName(QStringLiteral("Tarnbeck"));
    // The names as given: one that is not valid UTF-8 comes escaped (and is refused), never as the
    // other file its decoded text would name. Help, version and a refused option need no display.
    const CCommandLine line = CCommandLine::Parse(NativeName::Arguments(argc, argv));
    switch (line.m_nAction) {
    case CCommandLine::ShowHelp: std::fputs(qPrintable(CCommandLine::HelpText()), stdout); return 0;
    case CCommandLine::ShowVersion: std::fputs(qPrintable(CCommandLine::VersionText()), stdout); return 0;
    case CCommandLine::Refuse: std::fputs(qPrintable(line.RefusalText()), stderr); return 2;
    case CCommandLine::Run: break;
    }
    QApplication qapp(argc, argv);
    const QString strWorkDir = QDir::currentPath();
    // Files for the program that runs already go to it, and this start ends.
    const QString strSocket = CSingleWindow::SocketPath(QGuiApplication::platformName());
    if (!line.m_bNewInstance && !line.m_listFiles.isEmpty() && !strSocket.isEmpty() &&
        CSingleWindow::HandOver(strSocket, strWorkDir, line.m_listFiles))
        return 0;
    // The start folder is taken when the application object is made; the files named are still
    // those of the folder the program was started in.
    QStringList listFiles = line.m_listFiles;
    QStringList listErrors;
    if (line.m_bDataFolder) {
        listErrors = DataFolder::Enter(DataFolder::ShippedLibrary());
        for (QString &strFile : listFiles)
            strFile = QDir(strWorkDir).absoluteFilePath(strFile);
    }
    CTarnbeckApp app;
    for (const QString &strError : listErrors)
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
    if (!app.InitInstance(listFiles))
        return 1;
    // Later starts with files hand them to this window.
    CSingleWindow single;
    if (!strSocket.isEmpty() && single.Listen(strSocket))
        QObject::connect(&single, &CSingleWindow::FilesHanded, &app, &CTarnbeckApp::OpenHandedFiles);
    return qapp.exec();
}
