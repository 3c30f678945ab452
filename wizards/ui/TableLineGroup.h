#pragma once
// One group of the "Rows and Cells" page: the attributes every row (or every cell) carries, how
// many there are, and their class or id.
#include "wizards/core/TableBuilder.h"

#include <QGroupBox>

class CClassIdPicker;
class QComboBox;
class QLineEdit;

struct CTableLineIds
{
    int m_nWidth, m_nHeight, m_nAlign, m_nValign, m_nBgColor, m_nColorButton;
    int m_nCount, m_nClassText, m_nClass, m_nId;
};

class CTableLineGroup : public QGroupBox
{
    Q_OBJECT

public:
    CTableLineGroup(const QString &strTitle, const QString &strCountLabel, const CTableLineIds &ids);

    CTableLineOptions Options() const;
    QLineEdit *CountEdit() const { return m_pCount; }

private:
    QComboBox *m_pWidth;
    QComboBox *m_pHeight;
    QComboBox *m_pAlign;
    QComboBox *m_pValign;
    QComboBox *m_pBgColor;
    QLineEdit *m_pCount;
    CClassIdPicker *m_pClassId;
};
