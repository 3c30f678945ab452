// The encoding of a file: any bytes get a verdict, and read in any encoding that reads them, they
// are written back byte for byte; a character typed into the text is either written or named as
// one the encoding cannot hold, and the text is written whole with references.
#include "FuzzCheck.h"
#include "editor/core/EncodingDetector.h"
#include "editor/core/TextCodec.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    const QByteArray file(reinterpret_cast<const char *>(pData), qsizetype(nSize));
    for (EDeclarationKind nKind : {EDeclarationKind::None, EDeclarationKind::Markup, EDeclarationKind::StyleSheet}) {
        const ETextEncoding nDetected = EncodingDetector::Detect(file, nKind);
        FuzzCheck(TextEncoding::All().contains(nDetected));
    }
    for (ETextEncoding nEncoding : TextEncoding::All()) {
        QByteArray text;
        if (!TextCodec::Decode(file, nEncoding, &text))
            continue;
        QByteArray saved;
        FuzzCheck(TextCodec::Encode(text, nEncoding, &saved));
        FuzzCheck(saved == file);
        const QByteArray edited = text + "\xE2\x82\xAC\xF0\x9F\x98\x80";
        TextCodec::CUnheld unheld;
        const bool bWritten = TextCodec::Encode(edited, nEncoding, &saved, TextCodec::EUnheld::Refuse, &unheld);
        FuzzCheck(bWritten == !TextCodec::FindUnheld(edited, nEncoding, 0, &unheld));
        FuzzCheck(bWritten || (unheld.m_nPos >= text.size() && unheld.m_nPos < edited.size()));
        FuzzCheck(TextCodec::Encode(edited, nEncoding, &saved, TextCodec::EUnheld::HtmlReference));
    }
    return 0;
}
