#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Line bounds in document bytes, where CR, LF and CR LF each end a line. A
// position between the CR and the LF of a pair belongs to the line they end.
// Positions are clamped to [0, size of the text].

// The first position of the line that holds nPos.
qsizetype LineStartOf(QByteArrayView text, qsizetype nPos);

// The end of the line that holds nPos: the position of its line end, or the
// size of the text on the last line. The line end itself is not included.
qsizetype LineEndOf(QByteArrayView text, qsizetype nPos);

// The text with every line end (CR LF, CR or LF) turned into eol.
QByteArray WithLineEnds(QByteArrayView text, QByteArrayView eol);
