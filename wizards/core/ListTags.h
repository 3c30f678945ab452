#pragma once
// The List wizard's ordered and unordered lists with placeholder items.
#include <QString>
#include <optional>

struct CListOptions
{
    QString m_strOrderedCount;   // 1162 "Quantity of items"
    QString m_strOrderedType;    // 1163 "Bullet Type"
    QString m_strStart;          // 1164 "Start"
    QString m_strUnorderedCount; // 1165 "Quantity of items"
    QString m_strUnorderedType;  // 1166 "Bullet Type"
};

// The ordered list (when its quantity is filled in) followed by the unordered list (likewise); an
// empty text when neither is. Nothing when the text would exceed WIZARD_TEXT_CAP.
std::optional<QString> BuildListTags(const CListOptions &opt);
