#pragma once
// What the dialog tests share: a settings store in a temporary folder, a recorder that stands in for
// every message box and file or colour dialog, and access to a dialog's controls by their ids.
#include "app/core/ProfileStore.h"
#include "app/frame/Prompt.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

// Points the program's settings store at a new empty file for as long as it lives.
class CTempProfile
{
public:
    CTempProfile() { CProfileStore::SetFileName(m_dir.filePath(QStringLiteral("Tarnbeck.conf"))); }
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Records every prompt and answers each with the next queued answer; without one, a message gets
// OK and a file or modal dialog is cancelled.
class CPromptRecorder
{
public:
    using Answer = std::function<CPromptAnswer(const CPromptRequest &)>;

    CPromptRecorder()
    {
        m_previous = CPrompt::SetHandler([this](const CPromptRequest &req) {
            m_listRequests.append(req);
            return m_listAnswers.isEmpty() ? CPromptAnswer() : m_listAnswers.takeFirst()(req);
        });
    }
    ~CPromptRecorder() { CPrompt::SetHandler(m_previous); }

    void Queue(const Answer &answer) { m_listAnswers.append(answer); }
    void QueueFile(const QString &strPath)
    {
        Queue([strPath](const CPromptRequest &) {
            CPromptAnswer answer;
            answer.m_listFiles = QStringList(strPath);
            return answer;
        });
    }
    // The next modal dialog is handled by fill, which returns QDialog::Accepted or Rejected.
    void QueueDialog(const std::function<int(QDialog *)> &fill)
    {
        Queue([fill](const CPromptRequest &req) {
            CPromptAnswer answer;
            answer.m_nResult = req.m_pDialog ? fill(req.m_pDialog) : int(QDialog::Rejected);
            return answer;
        });
    }
    // The colour dialog's user picks color and presses OK (or Cancel when bAccept is false).
    void QueueColor(const QColor &color, bool bAccept = true)
    {
        QueueDialog([color, bAccept](QDialog *pDialog) {
            auto *pColorDialog = qobject_cast<QColorDialog *>(pDialog);
            if (!pColorDialog)
                return int(QDialog::Rejected);
            pColorDialog->setCurrentColor(color);
            return int(bAccept ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    QStringList Messages() const
    {
        QStringList list;
        for (const CPromptRequest &req : m_listRequests) {
            if (req.m_nKind == CPromptRequest::Message)
                list.append(req.m_strText);
        }
        return list;
    }

    QList<CPromptRequest> m_listRequests;

private:
    CPrompt::Handler m_previous;
    QList<Answer> m_listAnswers;
};

// The control with this id in dlg; the test stops when there is none.
template <class T> T *Control(const QWidget &dlg, int nId)
{
    T *pControl = dlg.findChild<T *>(QString::number(nId));
    if (!pControl)
        qFatal("no control %d of the expected kind", nId);
    return pControl;
}

// Types strText over the text of the field with this id, as the user would (a combo box's own edit
// field too).
inline void TypeInto(const QWidget &dlg, int nId, const QString &strText)
{
    QWidget *pField = Control<QWidget>(dlg, nId);
    if (auto *pCombo = qobject_cast<QComboBox *>(pField))
        pField = pCombo->lineEdit();
    qobject_cast<QLineEdit *>(pField)->selectAll();
    QTest::keyClick(pField, Qt::Key_Backspace);
    QTest::keyClicks(pField, strText);
}

// Picks the item strItem from the list of the combo box with this id.
inline void ChooseItem(const QWidget &dlg, int nId, const QString &strItem)
{
    auto *pCombo = Control<QComboBox>(dlg, nId);
    const int nIndex = pCombo->findText(strItem);
    if (nIndex < 0)
        qFatal("no item %s in %d", qPrintable(strItem), nId);
    pCombo->setCurrentIndex(nIndex);
}

inline void Click(const QWidget &dlg, int nId)
{
    Control<QAbstractButton>(dlg, nId)->click();
}

inline QString FieldText(const QWidget &dlg, int nId)
{
    QWidget *pField = Control<QWidget>(dlg, nId);
    if (auto *pCombo = qobject_cast<QComboBox *>(pField))
        return pCombo->currentText();
    return Control<QLineEdit>(dlg, nId)->text();
}

inline QStringList ComboItems(const QWidget &dlg, int nId)
{
    auto *pCombo = Control<QComboBox>(dlg, nId);
    QStringList list;
    for (int i = 0; i < pCombo->count(); ++i)
        list.append(pCombo->itemText(i));
    return list;
}

// Texts typed into fields, by control id.
using CFieldMap = QMap<int, QString>;

// Types each text into its field, then clicks the buttons in order.
inline void FillIn(const QWidget &dlg, const CFieldMap &fields, const QList<int> &listButtons = QList<int>())
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        TypeInto(dlg, it.key(), it.value());
    for (const int nId : listButtons)
        Click(dlg, nId);
}
