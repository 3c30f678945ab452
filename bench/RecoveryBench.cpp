#include "RecoveryBench.h"
#include "BenchTools.h"
#include "HtmlSample.h"
#include "base/RecoveryService.h"
#include "frame/DocTemplate.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/RecoveryWatch.h"
#include "editor/ui/TarnbeckView.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdio>

namespace RecoveryBench {
void Run(const QString &strDir)
{
    const QString strPath = strDir + QStringLiteral("/recovery10.html");
    Bench::WriteFileOrDie(strPath, MakeHtmlSample(10 * 1000 * 1000));
    CRecoveryStore::SetDefaultRoot(strDir + QStringLiteral("/recovery"));
    // A copy after every keystroke, so that the writer is busy all the time typing is measured.
    CRecoveryService::SetDelays(1, 1);
    if (!CRecoveryService::Start({QStringLiteral("HTML")}))
        qFatal("the recovery folder could not be made");
    CDocTemplate kind(0, QStringLiteral("\nHTML\n"), nullptr, nullptr, nullptr);
    {
        CBenchPage page(strPath);
        CTarnbeckView *pView = page.View();
        auto *pDoc = dynamic_cast<CEditorDoc *>(pView->GetDocument());
        pDoc->SetDocTemplate(&kind);
        page.WaitForColouring();
        const long nMiddleLine = pView->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) / 2;
        pView->SendScintilla(
            QsciScintillaBase::SCI_GOTOPOS,
            (unsigned long)pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, (unsigned long)nMiddleLine));
        pView->setFocus();
        QTest::keyClick(pView, Qt::Key_X);

        // The part on the window's thread: the bytes taken from the control and handed to the writer.
        CRecoveryWatch *pWatch = CRecoveryWatch::Of(pDoc);
        QList<double> listSnapshot;
        for (int i = 0; i < 11; ++i) {
            QElapsedTimer timer;
            timer.start();
            pWatch->WriteNow();
            listSnapshot.append(Bench::Ms(timer));
        }
        Bench::Print("recovery_snapshot_10mb", Bench::Median(listSnapshot), "ms");

        QList<double> listTotal;
        for (int i = 0; i < 21; ++i) {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(pView, Qt::Key_X);
            listTotal.append(Bench::Ms(timer));
            // The copy of this keystroke is taken and queued; the writer writes it while the next
            // keystroke is measured.
            QTest::qWait(5);
        }
        Bench::Print("keystroke_total_10mb_recovering", Bench::Median(listTotal), "ms");
        CRecoveryWriter &writer = CRecoveryService::Active()->Writer();
        writer.Flush();
        std::fprintf(stderr, "recovery copies written: %d\n", writer.WrittenCount());
    }
    CRecoveryService::Stop();
    CRecoveryService::SetDelays(0, 0);
    CRecoveryStore::SetDefaultRoot(QString());
}
} // namespace RecoveryBench
