#pragma once
// A colour button beside a wizard's field: it runs the colour chooser and writes its text into the
// field, so a cancelled chooser empties the field.
#include <QToolButton>

class QComboBox;

class CColorButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CColorButton(QComboBox *pField, bool bFullOpen = false);

private:
    void OnClicked();

    QComboBox *m_pField;
    bool m_bFullOpen;
};
