/*
 * Builds the Find or Replace dialog, keeps at most one current and hands its searches to the
 * editor view it was opened for. Open reuses the dialog when view and kind match, and otherwise
 * closes it and makes another from LastSearch. Each button first stores the fields in LastSearch
 * by way of Options and then calls the view, so a search outlives its dialog and can be repeated
 * without one. The dialog and the view are held by QPointer, which turns null when its object is
 * deleted, so either may go first.
 */
#include "editor/ui/FindReplaceDlg.h"
#include "editor/ui/EditorView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QPointer<CFindReplaceDlg> g_pCurrent;
}

CFindReplaceDlg *CFindReplaceDlg::Current()
{
    return g_pCurrent;
}

// Handed out by reference, as the button handlers assign to it. It lasts as long as the program
// runs and starts out empty.
CFindOptions &CFindReplaceDlg::LastSearch()
{
    static CFindOptions s_options;
    return s_options;
}

CFindReplaceDlg *CFindReplaceDlg::Open(CEditorView *pView, bool bReplace)
{
    // A reused dialog keeps what was typed in it; a new one shows the last search made, so text
    // not yet searched for is lost in the change.
    if (g_pCurrent && (g_pCurrent->m_bReplace != bReplace || g_pCurrent->m_pView != pView)) {
        g_pCurrent->close();
        g_pCurrent = nullptr; // it goes once the event loop runs
    }
    if (!g_pCurrent)
        g_pCurrent = new CFindReplaceDlg(pView, bReplace);
    g_pCurrent->show();
    g_pCurrent->raise();
    g_pCurrent->activateWindow();
    g_pCurrent->m_pFindEdit->setFocus();
    g_pCurrent->m_pFindEdit->selectAll();
    return g_pCurrent;
}

// In the Find kind the replace field and both replace buttons stay null, which Options and
// UpdateButtons test for.
CFindReplaceDlg::CFindReplaceDlg(CEditorView *pView, bool bReplace)
    : QDialog(pView ? pView->window() : nullptr), m_pView(pView), m_bReplace(bReplace)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(bReplace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    const CFindOptions &last = LastSearch();

    auto *pFields = new QGridLayout;
    m_pFindEdit = new QLineEdit(last.m_strFind, this);
    auto *pFindLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    pFindLabel->setBuddy(m_pFindEdit);
    pFields->addWidget(pFindLabel, 0, 0);
    pFields->addWidget(m_pFindEdit, 0, 1);
    if (bReplace) {
        m_pReplaceEdit = new QLineEdit(last.m_strReplace, this);
        auto *pReplaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
        pReplaceLabel->setBuddy(m_pReplaceEdit);
        pFields->addWidget(pReplaceLabel, 1, 0);
        pFields->addWidget(m_pReplaceEdit, 1, 1);
    }
    m_pWholeWord = new QCheckBox(QStringLiteral("Match &whole word only"), this);
    m_pWholeWord->setChecked(last.m_bWholeWord);
    m_pMatchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    m_pMatchCase->setChecked(last.m_bMatchCase);
    auto *pDirection = new QGroupBox(QStringLiteral("Direction"), this);
    // Sharing the group box as parent makes the two buttons exclude each other, so Options needs
    // to ask only m_pUp.
    m_pUp = new QRadioButton(QStringLiteral("&Up"), pDirection);
    m_pDown = new QRadioButton(QStringLiteral("&Down"), pDirection);
    (last.m_bUp ? m_pUp : m_pDown)->setChecked(true);
    auto *pDirLayout = new QHBoxLayout(pDirection);
    pDirLayout->addWidget(m_pUp);
    pDirLayout->addWidget(m_pDown);

    auto *pOptions = new QHBoxLayout;
    auto *pChecks = new QVBoxLayout;
    pChecks->addWidget(m_pWholeWord);
    pChecks->addWidget(m_pMatchCase);
    pOptions->addLayout(pChecks);
    pOptions->addWidget(pDirection);

    auto *pButtons = new QVBoxLayout;
    m_pFindNext = new QPushButton(QStringLiteral("&Find Next"), this);
    m_pFindNext->setDefault(true);
    pButtons->addWidget(m_pFindNext);
    connect(m_pFindNext, &QPushButton::clicked, this, &CFindReplaceDlg::OnFindNext);
    if (bReplace) {
        m_pReplace = new QPushButton(QStringLiteral("&Replace"), this);
        m_pReplaceAll = new QPushButton(QStringLiteral("Replace &All"), this);
        pButtons->addWidget(m_pReplace);
        pButtons->addWidget(m_pReplaceAll);
        connect(m_pReplace, &QPushButton::clicked, this, &CFindReplaceDlg::OnReplace);
        connect(m_pReplaceAll, &QPushButton::clicked, this, &CFindReplaceDlg::OnReplaceAll);
    }
    auto *pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pButtons->addWidget(pCancel);
    pButtons->addStretch(1);
    // Rejecting a dialog that has WA_DeleteOnClose deletes it too.
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *pLeft = new QVBoxLayout;
    pLeft->addLayout(pFields);
    pLeft->addLayout(pOptions);
    pLeft->addStretch(1);
    auto *pLayout = new QHBoxLayout(this);
    pLayout->addLayout(pLeft, 1);
    pLayout->addLayout(pButtons);

    connect(m_pFindEdit, &QLineEdit::textChanged, this, [this]() { UpdateButtons(); });
    // The field got its text before the signal was connected, so the first state of the buttons is
    // set by hand.
    UpdateButtons();
}

void CFindReplaceDlg::UpdateButtons()
{
    const bool bText = !m_pFindEdit->text().isEmpty();
    m_pFindNext->setEnabled(bText);
    // Both replace buttons are made together, so one test covers the two.
    if (m_pReplace) {
        m_pReplace->setEnabled(bText);
        m_pReplaceAll->setEnabled(bText);
    }
}

CFindOptions CFindReplaceDlg::Options() const
{
    CFindOptions options;
    options.m_strFind = m_pFindEdit->text();
    // Without a replace field the last replacement is carried over; otherwise a plain Find would
    // wipe it from LastSearch.
    options.m_strReplace = m_pReplaceEdit ? m_pReplaceEdit->text() : LastSearch().m_strReplace;
    options.m_bMatchCase = m_pMatchCase->isChecked();
    options.m_bWholeWord = m_pWholeWord->isChecked();
    options.m_bUp = m_pUp->isChecked();
    return options;
}

void CFindReplaceDlg::OnFindNext()
{
    // Stored even when the view is gone, so that RepeatFind can use the search in another view.
    LastSearch() = Options();
    if (m_pView)
        m_pView->FindNext(LastSearch());
}

void CFindReplaceDlg::OnReplace()
{
    LastSearch() = Options();
    if (m_pView)
        m_pView->ReplaceCurrent(LastSearch());
}

// The direction is stored with the rest, though ReplaceAll does not use it.
void CFindReplaceDlg::OnReplaceAll()
{
    LastSearch() = Options();
    if (m_pView)
        m_pView->ReplaceAll(LastSearch());
}
