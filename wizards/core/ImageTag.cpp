/*
 * Builds the picture's tag first and then places it beside the text, inside a link when one is
 * given.
 */
#include "wizards/core/ImageTag.h"

#include "wizards/core/TagText.h"

namespace {
QString ImagePart(const CImageTagOptions &opt)
{
    if (opt.m_strImage.isEmpty())
        return QString();
    QString str = QLatin1String("<IMG SRC=") + QuotedText(opt.m_strImage) + QLatin1Char(' ');
    AppendAttribute(str, "BORDER", opt.m_strBorder.isEmpty() ? QStringLiteral("0") : opt.m_strBorder);
    if (!opt.m_strAlign.isEmpty())
        str += QLatin1String("ALIGN=") + QuotedText(opt.m_strAlign);
    return str + QLatin1String("> ");
}
} // namespace

QString BuildImageTag(const CImageTagOptions &opt)
{
    const QString strImage = ImagePart(opt);
    // In a link the picture comes before the text; without one it comes after.
    if (!opt.m_strLinkTo.isEmpty())
        return QLatin1String("<A HREF=") + QuotedText(opt.m_strLinkTo) + QLatin1Char('>') + strImage + opt.m_strText +
               QLatin1String("</A>\n");
    const QString str = opt.m_strText + strImage;
    // With neither text nor picture the result stays empty, without a lone line break.
    return str.isEmpty() ? str : str + QLatin1Char('\n');
}
