#pragma once
// The counts of the Table and List wizards are unlimited, but a text of gigabytes would exhaust memory
// and take every unsaved document with it. Repeated parts are therefore added only while the whole
// text stays within a cap; beyond it the wizard shows a message and inserts nothing.
#include <QString>

constexpr qint64 WIZARD_TEXT_CAP = 64 * 1024 * 1024; // characters

// Appends strUnit nCount times (nothing when nCount is 0 or less). Returns false, leaving strText
// unchanged, when the result would be longer than WIZARD_TEXT_CAP.
bool AppendRepeated(QString &strText, const QString &strUnit, int nCount);

// The message shown instead of inserting a text over the cap.
QString TextTooLargeMessage();
