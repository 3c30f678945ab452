/*
 * Keeps words in a hash table with linear probing. AddList cuts a list text at its blanks, drops
 * what the tokenizer cannot produce and passes the rest to InsertWord, which copies the bytes into
 * one shared pool and stores offset, length, hash and kind in a slot. Lookups and inserts walk the
 * same probe path, and GrowSlots keeps it short by rebuilding the table before it is more than
 * half full.
 */
#include "editor/core/WordSet.h"

#include "editor/core/ByteClass.h"

#include <cstring>

CWordSet::CWordSet()
{
    std::memset(m_abFirstByte, 0, sizeof m_abFirstByte);
}

void CWordSet::AddList(const QString &strList, quint8 nKind)
{
    // Characters outside Latin-1 become "?" and bytes from 128 upward are no
    // word characters, so the words holding either are skipped: they never match.
    const QByteArray baList = strList.toLatin1();
    AddList(QByteArrayView(baList), nKind);
}

void CWordSet::AddList(QByteArrayView list, quint8 nKind)
{
    Q_ASSERT(nKind != 0);
    // A word counts only with a blank on each side, as in FindListWord.
    qsizetype nBlank = list.indexOf(' ');
    while (nBlank >= 0) {
        const qsizetype nNextBlank = list.indexOf(' ', nBlank + 1);
        if (nNextBlank < 0)
            break;
        // Neighbouring words share a blank: " if for " has blanks at 0, 3 and 7, giving "if" and
        // "for". Two blanks in a row give an empty word, which is refused.
        const QByteArrayView word = list.sliced(nBlank + 1, nNextBlank - nBlank - 1);
        if (IsTokenWord(word))
            InsertWord(word, nKind);
        nBlank = nNextBlank;
    }
}

// The result is the position of the leading blank: "for" in " if for " gives 3.
qsizetype CWordSet::FindListWord(const QString &strList, const QString &strWord)
{
    return strList.indexOf(QLatin1Char(' ') + strWord + QLatin1Char(' '), 0, Qt::CaseSensitive);
}

quint32 CWordSet::HashWord(const char *pWord, qsizetype nLength)
{
    // FNV-1a over the bytes; list words are short.
    quint32 nHash = 2166136261u;
    for (qsizetype i = 0; i < nLength; ++i)
        nHash = (nHash ^ uchar(pWord[i])) * 16777619u;
    return nHash;
}

bool CWordSet::IsTokenWord(QByteArrayView word)
{
    // The size limit lets the length fit the 32-bit field of a slot.
    if (word.isEmpty() || word.size() > 0x7FFFFFFF || !CByteClass::IsWordStart(uchar(word[0])))
        return false;
    for (char c : word) {
        if (!CByteClass::IsWordChar(uchar(c)))
            return false;
    }
    return true;
}

bool CWordSet::IsSlotWord(const CEntry &slot, quint32 nHash, const char *pWord, qsizetype nLength) const
{
    // Hash and length are compared first, so the pool is read only for a likely match. An empty
    // slot has length 0 and cannot equal a word.
    return slot.m_nHash == nHash && slot.m_nLength == quint64(nLength) &&
           std::memcmp(m_baPool.constData() + slot.m_nOffset, pWord, size_t(nLength)) == 0;
}

quint8 CWordSet::FindHashed(const char *pWord, qsizetype nLength) const
{
    // Before the first insert there are no slots to read.
    if (m_nCount == 0)
        return 0;
    const quint32 nHash = HashWord(pWord, nLength);
    const CEntry *pSlots = m_vecSlots.constData();
    // The probe wraps at the table's end and is sure to stop, since at least half of the slots are
    // empty.
    for (quint32 i = nHash & m_nMask;; i = (i + 1) & m_nMask) {
        const CEntry &slot = pSlots[i];
        if (slot.m_nLength == 0)
            return 0;
        if (IsSlotWord(slot, nHash, pWord, nLength))
            return slot.m_nKind;
    }
}

void CWordSet::InsertWord(QByteArrayView word, quint8 nKind)
{
    // The first word creates 64 slots; with 32 words held, the next insert doubles them to 128, as
    // 33 * 2 exceeds 64.
    if ((m_nCount + 1) * 2 > m_vecSlots.size())
        GrowSlots();
    const quint32 nHash = HashWord(word.data(), word.size());
    for (quint32 i = nHash & m_nMask;; i = (i + 1) & m_nMask) {
        CEntry &slot = m_vecSlots[i];
        if (IsSlotWord(slot, nHash, word.data(), word.size()))
            return; // the first kind stays
        if (slot.m_nLength == 0) {
            slot.m_nHash = nHash;
            // An offset stays valid when a later append moves the pool's memory; a pointer would
            // not.
            slot.m_nOffset = quint32(m_baPool.size());
            slot.m_nLength = quint32(word.size());
            slot.m_nKind = nKind;
            m_baPool.append(word.data(), word.size());
            ++m_nCount;
            m_abFirstByte[uchar(word[0])] = true;
            m_nMaxLength = qMax(m_nMaxLength, word.size());
            return;
        }
    }
}

void CWordSet::GrowSlots()
{
    const QVector<CEntry> vecOld = m_vecSlots;
    const qsizetype nSize = qMax<qsizetype>(64, vecOld.size() * 2);
    m_vecSlots = QVector<CEntry>(nSize);
    // The size is a power of two, so the mask does the work of a modulo.
    m_nMask = quint32(nSize - 1);
    for (const CEntry &entry : vecOld) {
        if (entry.m_nLength == 0)
            continue;
        // The position depends on the mask, so each entry is placed anew from its stored hash. The
        // entries are distinct, so no words need comparing.
        quint32 i = entry.m_nHash & m_nMask;
        while (m_vecSlots[i].m_nLength != 0)
            i = (i + 1) & m_nMask;
        m_vecSlots[i] = entry;
    }
}
