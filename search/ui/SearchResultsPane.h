#pragma once
// The docked "Search Results" pane: the results of Find in Files streamed in while the search runs,
// grouped by file, each row the line number and the line with the match highlighted; the count
// and the progress line below, and "Stop". Enter or a double-click opens the file with the match
// selected; Next and Previous Result (F8, Shift+F8) go through the rows from anywhere. The pane
// keeps the last ten searches in its list. A search stops at CFileSearch::kMatchLimit matches,
// which a last row says. It is made the first time a search runs, in the List bar's dock area (or
// where the bar layout last had it).
#include "search/ui/SearchRun.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CSearchResultsPane : public QWidget
{
    Q_OBJECT
public:
    enum : int { IdRuns = 1200, IdTree = 1201, IdStatus = 1202, IdStop = 1203 };
    enum : int { FileRole = Qt::UserRole + 1, HitRole };
    static constexpr int kRuns = 10;

    explicit CSearchResultsPane(QWidget *pParent = nullptr);
    ~CSearchResultsPane() override;

    // The pane of the main window, made and docked when there is none yet, and shown; nullptr
    // without a main window.
    static CSearchResultsPane *Show();
    static CSearchResultsPane *Get();

    // Ends the search that runs, if any, and starts this one as the newest run. False (and a
    // message) when the text cannot be searched for.
    bool Start(const CSearchOptions &options, const QStringList &listFolders, const QList<COpenText> &listOpen,
               const QString &strIn, bool bReplace);
    void Stop();
    bool IsRunning() const { return m_pSearch != nullptr; }
    // The run shown (0 the newest).
    void ShowRun(int nRun);
    int RunCount() const { return int(m_listRuns.size()); }
    const CSearchRun *ShownRun() const;
    // The next (nStep 1) or previous (-1) result row after the current one, opened.
    bool Go(int nStep);
    bool HasResults() const;

    QTreeWidget *Tree() const { return m_pTree; }
    QString StatusText() const;

Q_SIGNALS:
    // The newest run has ended (all searched, or stopped).
    void Finished(bool bStopped);

private:
    void Poll();
    void AddFiles(QTreeWidgetItem *pRoot, const QList<CFileHits> &listFiles, int nFirst);
    // The last row of a run that stopped at the limit of matches.
    void AddLimitRow(const CSearchRun &run);
    void OpenItem(QTreeWidgetItem *pItem);
    void FillTree();

    QList<std::shared_ptr<CSearchRun>> m_listRuns; // newest first
    std::unique_ptr<CFileSearch> m_pSearch;        // the newest run's, while it runs
    // Searches stopped whose threads have not all ended yet: nothing is taken from them.
    std::vector<std::unique_ptr<CFileSearch>> m_listEnding;
    int m_nShown = -1;
    QTimer m_timer;
    QComboBox *m_pRuns;
    QTreeWidget *m_pTree;
    QLabel *m_pStatus;
    QPushButton *m_pStop;
};
