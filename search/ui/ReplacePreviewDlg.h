#pragma once
// The "Replace in Files" preview: every match of the search with a check box (all checked), its
// line before and after the replacement. "Replace" writes the checked matches only.
#include "search/ui/SearchRun.h"

#include <QDialog>

class QLabel;
class QTreeWidget;
class QPushButton;

class CReplacePreviewDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CReplacePreviewDlg(const CSearchRun &run, QWidget *pParent = nullptr);

    // For each file of the run (by its place), the places of its checked hits.
    QList<QList<int>> CheckedHits() const;

    QTreeWidget *m_pTree;
    QLabel *m_pIntro;
    QPushButton *m_pReplace;

private:
    const CSearchRun &m_run;
};
