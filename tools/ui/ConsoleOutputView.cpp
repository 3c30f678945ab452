#include "tools/ui/ConsoleOutputView.h"
#include "tools/core/ConsoleOutput.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>

namespace {
const int kMargin = 4;
}

CConsoleOutputView::CConsoleOutputView(QWidget *pParent) : QAbstractScrollArea(pParent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void CConsoleOutputView::SetOutput(std::shared_ptr<const CConsoleOutput> pOutput)
{
    m_pOutput = std::move(pOutput);
    m_nCurrent = m_nAnchor = 0;
    verticalScrollBar()->setValue(0);
    OutputChanged();
}

void CConsoleOutputView::OutputChanged()
{
    QScrollBar *pBar = verticalScrollBar();
    const bool bAtEnd = pBar->value() >= pBar->maximum();
    UpdateScrollBars();
    if (bAtEnd)
        pBar->setValue(pBar->maximum());
    viewport()->update();
}

qint64 CConsoleOutputView::LineCount() const
{
    return m_pOutput ? qMin<qint64>(m_pOutput->LineCount(), INT_MAX) : 0;
}

int CConsoleOutputView::LineHeight() const
{
    return fontMetrics().lineSpacing();
}

int CConsoleOutputView::PageLines() const
{
    return qMax(1, viewport()->height() / LineHeight());
}

qint64 CConsoleOutputView::FirstLine() const
{
    return verticalScrollBar()->value();
}

qint64 CConsoleOutputView::LineAt(int nY) const
{
    const qint64 nLine = FirstLine() + nY / LineHeight();
    return nLine < LineCount() ? nLine : -1;
}

void CConsoleOutputView::UpdateScrollBars()
{
    const qint64 nCount = LineCount();
    QScrollBar *pV = verticalScrollBar();
    pV->setRange(0, int(qMax<qint64>(0, nCount - PageLines())));
    pV->setPageStep(PageLines());
    pV->setSingleStep(1);
    // The widest line, the unfinished last one included.
    qint64 nWidest = m_pOutput ? m_pOutput->WidestLine() : 0;
    if (nCount > 0)
        nWidest = qMax<qint64>(nWidest, m_pOutput->ShownLine(nCount - 1).size());
    const qint64 nWidth = nWidest * fontMetrics().horizontalAdvance(QLatin1Char('M')) + 2 * kMargin;
    QScrollBar *pH = horizontalScrollBar();
    pH->setRange(0, int(qBound<qint64>(0, nWidth - viewport()->width(), qint64(INT_MAX))));
    pH->setPageStep(viewport()->width());
    pH->setSingleStep(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 4);
}

void CConsoleOutputView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void CConsoleOutputView::resizeEvent(QResizeEvent *pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    UpdateScrollBars();
}

void CConsoleOutputView::paintEvent(QPaintEvent *)
{
    if (!m_pOutput)
        return;
    QPainter painter(viewport());
    const int nHeight = LineHeight();
    const qint64 nSelFirst = qMin(m_nAnchor, m_nCurrent);
    const qint64 nSelLast = qMax(m_nAnchor, m_nCurrent);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(8 * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    QFont linkFont = font();
    linkFont.setUnderline(true);
    const qint64 nCount = LineCount();
    const int nWidth = viewport()->width();
    for (qint64 nLine = FirstLine(), nY = 0; nLine < nCount && nY < viewport()->height(); ++nLine, nY += nHeight) {
        const QRect row(0, int(nY), nWidth, nHeight);
        const bool bSelected = nLine >= nSelFirst && nLine <= nSelLast;
        if (bSelected)
            painter.fillRect(row, palette().highlight());
        const bool bLink = m_pOutput->IsLink(nLine);
        painter.setFont(bLink ? linkFont : font());
        painter.setPen(bSelected ? palette().highlightedText().color()
                                 : (bLink ? palette().link().color() : palette().text().color()));
        const QRectF text(kMargin - horizontalScrollBar()->value(), nY, 1e7, nHeight);
        painter.drawText(text, m_pOutput->ShownLine(nLine), option);
        if (nLine == m_nCurrent && hasFocus()) {
            painter.setPen(QPen(palette().text().color(), 1, Qt::DotLine));
            painter.drawRect(row.adjusted(0, 0, -1, -1));
        }
    }
}

void CConsoleOutputView::EnsureVisible(qint64 nLine)
{
    QScrollBar *pV = verticalScrollBar();
    if (nLine < pV->value())
        pV->setValue(int(nLine));
    else if (nLine >= pV->value() + PageLines())
        pV->setValue(int(nLine - PageLines() + 1));
}

void CConsoleOutputView::SetCurrentLine(qint64 nLine, bool bExtend)
{
    const qint64 nCount = LineCount();
    m_nCurrent = nCount == 0 ? 0 : qBound<qint64>(0, nLine, nCount - 1);
    if (!bExtend)
        m_nAnchor = m_nCurrent;
    EnsureVisible(m_nCurrent);
    viewport()->update();
}

QString CConsoleOutputView::SelectedText() const
{
    QStringList listLines;
    const qint64 nLast = qMin(qMax(m_nAnchor, m_nCurrent), LineCount() - 1);
    for (qint64 nLine = qMin(m_nAnchor, m_nCurrent); nLine <= nLast; ++nLine)
        listLines << m_pOutput->FullLine(nLine);
    return listLines.join(QLatin1Char('\n'));
}

void CConsoleOutputView::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(SelectedText());
        return;
    }
    if (pEvent->matches(QKeySequence::SelectAll)) {
        m_nAnchor = 0;
        SetCurrentLine(LineCount() - 1, true);
        return;
    }
    const bool bShift = pEvent->modifiers() & Qt::ShiftModifier;
    switch (pEvent->key()) {
    case Qt::Key_Up: SetCurrentLine(m_nCurrent - 1, bShift); return;
    case Qt::Key_Down: SetCurrentLine(m_nCurrent + 1, bShift); return;
    case Qt::Key_PageUp: SetCurrentLine(m_nCurrent - PageLines(), bShift); return;
    case Qt::Key_PageDown: SetCurrentLine(m_nCurrent + PageLines(), bShift); return;
    case Qt::Key_Home: SetCurrentLine(0, bShift); return;
    case Qt::Key_End: SetCurrentLine(LineCount() - 1, bShift); return;
    case Qt::Key_Left: horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Right: horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_nCurrent < LineCount())
            emit LineActivated(m_nCurrent);
        return;
    default: QAbstractScrollArea::keyPressEvent(pEvent);
    }
}

void CConsoleOutputView::mousePressEvent(QMouseEvent *pEvent)
{
    const qint64 nLine = LineAt(pEvent->position().toPoint().y());
    if (pEvent->button() != Qt::LeftButton || nLine < 0)
        return QAbstractScrollArea::mousePressEvent(pEvent);
    SetCurrentLine(nLine, pEvent->modifiers() & Qt::ShiftModifier);
    m_bPressed = !(pEvent->modifiers() & Qt::ShiftModifier);
    m_bDragged = false;
}

void CConsoleOutputView::mouseMoveEvent(QMouseEvent *pEvent)
{
    const qint64 nLine = LineAt(pEvent->position().toPoint().y());
    if (!m_bPressed || nLine < 0 || nLine == m_nCurrent)
        return;
    m_bDragged = true;
    SetCurrentLine(nLine, true);
}

void CConsoleOutputView::mouseReleaseEvent(QMouseEvent *pEvent)
{
    const bool bClick = m_bPressed && !m_bDragged && pEvent->button() == Qt::LeftButton;
    m_bPressed = false;
    if (bClick && LineAt(pEvent->position().toPoint().y()) == m_nCurrent)
        emit LineActivated(m_nCurrent);
}
