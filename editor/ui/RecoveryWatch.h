#pragma once
// Keeps a recovery copy of an editor document's unsaved text. Each change restarts a short wait;
// when the text has rested that long (or has kept changing for the longest wait), its bytes are
// taken from the control and the copy is handed to the writer thread. Saving, undoing back to the
// saved text, and closing the document remove the copy. Nothing is kept while no recovery service
// is active or for a kind the service does not keep.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class CEditorDoc;

class CRecoveryWatch : public QObject
{
    Q_OBJECT
public:
    // Gives the document its watch when a recovery service is active.
    static void Attach(CEditorDoc *pDoc);
    static CRecoveryWatch *Of(const CEditorDoc *pDoc);
    ~CRecoveryWatch() override;

    // Takes the copy now, without waiting (a restored document).
    void WriteNow();
    QString EntryId() const { return m_strId; }

private:
    explicit CRecoveryWatch(CEditorDoc *pDoc);
    void WatchViews();
    void OnTextChanged();
    void OnTimer();
    void Discard();

    CEditorDoc *m_pDoc;
    QString m_strId;
    QTimer m_timer;
    QElapsedTimer m_lastChange;
    QElapsedTimer m_firstChange;
    bool m_bWritten = false;
};
