#pragma once
// Puts a recovered copy into a new editor document: the bytes go into its view, the document takes
// the path the text belongs to (an untitled one stays untitled) and is modified, also after any
// undo, so that Save writes the text where it belongs, in the encoding named (empty: UTF-8). Its own
// recovery copy is written at once.
#include <QByteArray>
#include <QString>

class CEditorDoc;

namespace RecoveredText {
void Fill(CEditorDoc *pDoc, const QString &strPath, const QByteArray &data, const QString &strEncoding);
}
