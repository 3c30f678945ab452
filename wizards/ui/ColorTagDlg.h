#pragma once
// The Colour wizard: a colour on its own, as a BGCOLOR attribute or as a CSS property, with a
// preview of the text that OK inserts.
#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;

class CColorTagDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CColorTagDlg(QWidget *pParent = nullptr);

    // OK: m_strResult becomes the colour in the chosen form.
    void accept() override;

    // The colour, "#FFFFFF" until one is chosen. Text typed into the colour field does not change it.
    QString m_strColor = QStringLiteral("#FFFFFF");
    QString m_strResult;

private:
    void OnChooseColor();
    void UpdatePreview();
    QString BuiltText() const;

    QButtonGroup *m_pForms;
    QLineEdit *m_pColorField;
    QLabel *m_pPreview;
};
