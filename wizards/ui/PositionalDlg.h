#pragma once
// The Align wizard: alignment and size attributes for a tag the user is writing. Each value is
// offered only while its box is ticked.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;

class CPositionalDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPositionalDlg(QWidget *pParent = nullptr);

    // OK: builds m_strResult.
    void accept() override;

    QString m_strResult;

private:
    struct CTickedValue
    {
        QCheckBox *m_pBox;
        QComboBox *m_pValue;
    };
    static CTickedValue AddTickedValue(QGridLayout *pGrid, int nRow, const QString &strLabel, int nBoxId, int nValueId,
                                       const QStringList &listItems);
    static void Read(const CTickedValue &value, bool &bTicked, QString &strValue);

    CTickedValue m_horizontal;
    CTickedValue m_vertical;
    CTickedValue m_height;
    CTickedValue m_width;
};
