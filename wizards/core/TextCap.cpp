/*
 * Repeats text under a fixed size limit and supplies the message for going over it.
 */
#include "wizards/core/TextCap.h"

bool AppendRepeated(QString &strText, const QString &strUnit, int nCount)
{
    if (nCount <= 0)
        return true;
    // Dividing the room left avoids an overflow in size times count; with an empty text and a
    // count of 2, a unit may have 33,554,432 characters.
    if (strUnit.size() > (WIZARD_TEXT_CAP - strText.size()) / nCount)
        return false;
    strText += strUnit.repeated(nCount);
    return true;
}

QString TextTooLargeMessage()
{
    return QStringLiteral("The text would be larger than 64 MiB, so nothing is inserted. "
                          "Please enter smaller numbers.");
}
