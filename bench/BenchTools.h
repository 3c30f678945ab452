#pragma once
// What the benchmark's figures share: printing a figure, clocks, resident memory, and an HTML editor
// page opened as the program opens one and measured up to its painted screen.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

class CTarnbeckView;
class QWidget;

namespace Bench {
// Prints "name: value unit" at once.
void Print(const QByteArray &name, double dValue, const char *pszUnit);
double Ms(const QElapsedTimer &timer);
double Median(QList<double> list);
// Resident memory of this process (or of another one by its id), MiB.
double ResidentMb(qint64 nPid = 0);
// Gives the heap's free memory back to the system, so that the next memory figure starts clean.
void GiveBackFreeMemory();
// Writes the bytes to the file or ends the program.
void WriteFileOrDie(const QString &strPath, const QByteArray &data);
// Makes the pages coloured whatever their size, as for a user who set the size limit above them.
void ColourEveryPage();
// Gives the view the HTML profile's lists and switches its colouring on.
void SetHtmlProfile(CTarnbeckView &view);
} // namespace Bench

// Counts the paint events of a widget.
class CPaintCounter : public QObject
{
public:
    explicit CPaintCounter(QWidget *pWidget);
    int Paints() const { return m_nPaints; }
    // Processes events until the widget has painted after the count nPaints (at most nTimeoutMs);
    // false if it did not.
    bool WaitForPaintAfter(int nPaints, int nTimeoutMs = 120000);
    bool eventFilter(QObject *pObject, QEvent *pEvent) override;

private:
    int m_nPaints = 0;
};

// A page opened as the HTML editor opens one: a view made, the file read, the language chosen and
// the text coloured (what is off the screen from the event loop), the display font set, the window
// shown; the time runs from the start to the end of the first paint.
class CBenchPage
{
public:
    explicit CBenchPage(const QString &strPath);
    ~CBenchPage();
    CBenchPage(const CBenchPage &) = delete;
    CBenchPage &operator=(const CBenchPage &) = delete;

    CTarnbeckView *View() const { return m_pView; }
    double OpenMs() const { return m_dOpenMs; }
    // Processes events until no colouring is left for the event loop (an edited long line included).
    void WaitForColouring();
    // One key pressed and released in the view, up to the end of the next paint of its text: ms.
    double KeyToPaintMs(int nKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

private:
    CTarnbeckView *m_pView = nullptr;
    CPaintCounter *m_pCounter = nullptr;
    double m_dOpenMs = 0;
};
