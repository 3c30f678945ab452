#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVector>

// The words of word-list texts in an open-addressing hash table, each with a
// kind, so the tokenizer looks a word up without scanning the list text.
// Only words the tokenizer can produce are held (an ASCII letter or "_"
// followed by letters, digits and "_"); "HTTP-EQUIV" or "G92.1" are skipped.
// A held word is exactly one for which FindListWord on the added text is not -1.
class CWordSet
{
public:
    CWordSet();

    // Adds the words of a list text with a kind from 1 to 255. A word already
    // held keeps its first kind, so the list added first takes precedence.
    void AddList(QByteArrayView list, quint8 nKind);
    void AddList(const QString &strList, quint8 nKind);

    // The kind of a word, or 0 when the set does not hold it.
    quint8 Find(const char *pWord, qsizetype nLength) const
    {
        if (nLength <= 0 || nLength > m_nMaxLength || !m_abFirstByte[uchar(pWord[0])])
            return 0;
        return FindHashed(pWord, nLength);
    }

    // The position in a list text of the word with one blank on each side, or
    // -1; case-sensitive.
    static qsizetype FindListWord(const QString &strList, const QString &strWord);

private:
    struct CEntry
    {
        quint32 m_nHash = 0;
        quint32 m_nOffset = 0;
        quint32 m_nLength = 0; // 0 marks an empty slot
        quint8 m_nKind = 0;
    };

    static quint32 HashWord(const char *pWord, qsizetype nLength);
    static bool IsTokenWord(QByteArrayView word);
    quint8 FindHashed(const char *pWord, qsizetype nLength) const;
    bool IsSlotWord(const CEntry &slot, quint32 nHash, const char *pWord, qsizetype nLength) const;
    void InsertWord(QByteArrayView word, quint8 nKind);
    void GrowSlots();

    QByteArray m_baPool;
    QVector<CEntry> m_vecSlots;
    quint32 m_nMask = 0;
    qsizetype m_nCount = 0;
    qsizetype m_nMaxLength = 0;
    bool m_abFirstByte[256];
};
