#pragma once
// The class or id text of a table, row or cell with its two push-like buttons "CLASS" and "ID";
// neither is pressed at the start.
#include <QWidget>

class QLineEdit;
class QPushButton;

class CClassIdPicker : public QWidget
{
    Q_OBJECT

public:
    CClassIdPicker(int nTextId, int nClassId, int nIdId);

    int Choice() const; // EClassIdChoice
    QString Text() const;

private:
    QLineEdit *m_pText;
    QPushButton *m_pClass;
    QPushButton *m_pId;
};
