/*
 * Ties each encoding to its display name and to the labels documents declare. One table serves
 * both directions: FromLabel accepts any label in it, while Label gives out the first one listed
 * for the encoding.
 */
#include "editor/core/TextEncoding.h"

namespace {
struct CLabel
{
    const char *m_pszLabel;
    ETextEncoding m_nEncoding;
};

// Labels must be lower case, since FromLabel lowers the name before comparing. The order matters
// too: with "cp1252" above "windows-1252", Label would return "cp1252".
const CLabel kLabels[] = {
    {"utf-8", ETextEncoding::Utf8},
    {"utf8", ETextEncoding::Utf8},
    {"unicode-1-1-utf-8", ETextEncoding::Utf8},
    {"windows-1252", ETextEncoding::Windows1252},
    {"cp1252", ETextEncoding::Windows1252},
    {"x-cp1252", ETextEncoding::Windows1252},
    {"us-ascii", ETextEncoding::Windows1252},
    {"ascii", ETextEncoding::Windows1252},
    {"iso-8859-1", ETextEncoding::Latin1},
    {"iso8859-1", ETextEncoding::Latin1},
    {"iso_8859-1", ETextEncoding::Latin1},
    {"iso-ir-100", ETextEncoding::Latin1},
    {"latin1", ETextEncoding::Latin1},
    {"latin-1", ETextEncoding::Latin1},
    {"l1", ETextEncoding::Latin1},
    {"cp819", ETextEncoding::Latin1},
    {"ibm819", ETextEncoding::Latin1},
    {"utf-16le", ETextEncoding::Utf16LE},
    {"utf-16be", ETextEncoding::Utf16BE},
};
} // namespace

namespace TextEncoding {

QList<ETextEncoding> All()
{
    return {ETextEncoding::Utf8, ETextEncoding::Windows1252, ETextEncoding::Latin1, ETextEncoding::Utf16LE,
            ETextEncoding::Utf16BE};
}

QString Name(ETextEncoding nEncoding)
{
    switch (nEncoding) {
    case ETextEncoding::Utf8: return QStringLiteral("UTF-8");
    case ETextEncoding::Windows1252: return QStringLiteral("Windows-1252");
    case ETextEncoding::Latin1: return QStringLiteral("ISO-8859-1");
    case ETextEncoding::Utf16LE: return QStringLiteral("UTF-16 LE");
    case ETextEncoding::Utf16BE: return QStringLiteral("UTF-16 BE");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

QByteArray Label(ETextEncoding nEncoding)
{
    for (const CLabel &label : kLabels)
        if (label.m_nEncoding == nEncoding)
            return QByteArray(label.m_pszLabel);
    return QByteArray();
}

bool FromLabel(const QByteArray &label, ETextEncoding *pnEncoding)
{
    // " UTF8 " becomes "utf8" and is found as UTF-8.
    const QByteArray name = label.trimmed().toLower();
    for (const CLabel &known : kLabels) {
        if (name == known.m_pszLabel) {
            *pnEncoding = known.m_nEncoding;
            return true;
        }
    }
    // *pnEncoding is left as it was, so a caller's default survives. Plain "utf-16" ends here, as
    // the table lists only the forms with a byte order.
    return false;
}

// False for the one-byte encodings, where Encode can meet characters it has to refuse or write as
// references.
bool HoldsEveryCharacter(ETextEncoding nEncoding)
{
    return nEncoding == ETextEncoding::Utf8 || nEncoding == ETextEncoding::Utf16LE ||
           nEncoding == ETextEncoding::Utf16BE;
}

} // namespace TextEncoding
