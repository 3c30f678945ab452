#include "CleanState.h"
#include "base/ProfileStore.h"
#include "base/RecoveryStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

CCleanState::CCleanState() : m_strOldDir(QDir::currentPath())
{
    QStandardPaths::setTestModeEnabled(true);
    if (!m_dir.isValid())
        qFatal("cannot make a temporary folder");
    QDir().mkpath(Path(QStringLiteral("config")));
    ReadStoreAgain();
    QDir::setCurrent(Dir());
    // Recovery copies of the program's documents stay in this state's folder.
    CRecoveryStore::SetDefaultRoot(RecoveryRoot());
}

CCleanState::~CCleanState()
{
    // A state made before this one ended (a new one in init() over the last) keeps its settings
    // file and working folder.
    if (CProfileStore::Instance().FileName() == StoreFile())
        CProfileStore::SetFileName(QString());
    if (CRecoveryStore::DefaultRoot() == RecoveryRoot())
        CRecoveryStore::SetDefaultRoot(QString());
    if (QFileInfo(QDir::currentPath()) == QFileInfo(Dir()))
        QDir::setCurrent(m_strOldDir);
}

void CCleanState::ReadStoreAgain() const
{
    CProfileStore::SetFileName(StoreFile());
}

QString CCleanState::WriteFile(const QString &strName, const QByteArray &data) const
{
    const QString strPath = Path(strName);
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write test file %s", qPrintable(strPath));
    return strPath;
}

QByteArray CCleanState::ReadFile(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void CCleanState::CheckNoWindowsLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList listLeft;
    for (QWidget *pWidget : QApplication::topLevelWidgets()) {
        // A tool tip still showing from a mouse move is the toolkit's, not a window of the test's.
        if (!pWidget->isVisible() || pWidget->windowType() == Qt::ToolTip)
            continue;
        listLeft << QStringLiteral("%1 \"%2\" (%3)")
                        .arg(QLatin1String(pWidget->metaObject()->className()), pWidget->windowTitle(),
                             pWidget->objectName());
        pWidget->hide();
    }
    QVERIFY2(listLeft.isEmpty(),
             qPrintable(QStringLiteral("windows left open: ") + listLeft.join(QStringLiteral(", "))));
}
