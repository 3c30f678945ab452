/*
 * The custom colours pass through QColorDialog's static slots, which its dialogs in this process
 * share: ChooseColor fills them before the dialog runs and reads them back once it has closed.
 */
#include "wizards/ui/ColorChooser.h"

#include "frame/Prompt.h"
#include "wizards/core/ColorText.h"
#include "wizards/core/CustomColors.h"

#include <QColorDialog>

CColorChooser::CColorChooser(bool bFullOpen) : m_bFullOpen(bFullOpen) {}

QString CColorChooser::ChooseColor(QString &strColor)
{
    QColorDialog dlg(Qt::black, CPrompt::Parent());
    dlg.setOption(QColorDialog::DontUseNativeDialog, true);
    LoadCustomColors();
    const int nResult = CPrompt::Exec(dlg);
    // Saved before the result is looked at, so colours the user defined survive the early return
    // on Cancel.
    SaveCustomColors();
    if (nResult != QDialog::Accepted)
        return QString();
    const QColor color = dlg.currentColor();
    strColor = ColorText(color.red(), color.green(), color.blue());
    return strColor;
}

void CColorChooser::LoadCustomColors()
{
    const QVector<CRgbColor> colors = LoadCustomColorValues();
    // Entry i goes to slot i, the index SaveCustomColors reads it back from.
    for (int i = 0; i < colors.size(); ++i)
        QColorDialog::setCustomColor(i, QColor(colors[i].m_nRed, colors[i].m_nGreen, colors[i].m_nBlue));
}

void CColorChooser::SaveCustomColors()
{
    QVector<CRgbColor> colors;
    for (int i = 0; i < CUSTOM_COLOR_COUNT; ++i) {
        const QColor color = QColorDialog::customColor(i);
        colors.append(CRgbColor{color.red(), color.green(), color.blue()});
    }
    SaveCustomColorValues(colors);
}
