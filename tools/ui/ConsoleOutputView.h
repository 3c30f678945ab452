#pragma once
// The output lines of a tool run, painted a screenful at a time however many there are and however
// long they are (a long line is shown cut, CConsoleOutput). Link lines are underlined in the link
// colour. The keyboard moves a current line (arrows, Page Up and Down, Home and End; Shift selects
// lines, Ctrl+A all of them) and Ctrl+C copies the selected lines whole. Enter, or a click on a line,
// activates it. While the last line is in view, new output keeps it in view.
#include <QAbstractScrollArea>

#include <memory>

class CConsoleOutput;

class CConsoleOutputView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit CConsoleOutputView(QWidget *pParent = nullptr);

    void SetOutput(std::shared_ptr<const CConsoleOutput> pOutput);
    // The output grew (or ended).
    void OutputChanged();
    qint64 CurrentLine() const { return m_nCurrent; }
    void SetCurrentLine(qint64 nLine, bool bExtend = false);
    // The selected lines, whole, one per line.
    QString SelectedText() const;

signals:
    void LineActivated(qint64 nLine);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    qint64 LineCount() const;
    int LineHeight() const;
    int PageLines() const;
    qint64 LineAt(int nY) const;
    // The first line shown: the vertical scroll bar counts lines.
    qint64 FirstLine() const;
    void EnsureVisible(qint64 nLine);
    void UpdateScrollBars();
    void scrollContentsBy(int nDx, int nDy) override;

    std::shared_ptr<const CConsoleOutput> m_pOutput;
    qint64 m_nCurrent = 0;
    qint64 m_nAnchor = 0;
    bool m_bPressed = false;
    bool m_bDragged = false;
};
