#pragma once
// The one way the wizards let the user pick a colour: Qt's own colour dialog with sixteen custom
// colours that live in the settings store, giving "#RRGGBB".
#include <QString>

class CColorChooser
{
public:
    // bFullOpen asks for the custom-colour section expanded. Qt's own dialog always shows it (the
    // desktop's native dialog would ignore the custom colours), so both sizes look the same.
    explicit CColorChooser(bool bFullOpen = false);

    // Runs the dialog starting at black. Confirmed: strColor becomes the chosen colour's text, which
    // is returned. Cancelled: returns an empty text and leaves strColor as it was. The custom colours
    // are loaded before and saved after, also when cancelled.
    QString ChooseColor(QString &strColor);

    static void LoadCustomColors();
    static void SaveCustomColors();

    bool m_bFullOpen;
};
