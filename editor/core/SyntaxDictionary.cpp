/*
 * Supplies the word lists for syntax colouring and sorts file extensions into groups. Each getter
 * fills its own string member on every call and returns a reference to it, so the getters can be
 * called in any order. A list is one text in which a blank stands before and after every word, the
 * form CListWordIndex reads. The extension tests share MatchLowered, which changes the caller's
 * string to lower case as it compares.
 */
#include "editor/core/SyntaxDictionary.h"

#include <initializer_list>

// The getters' references point into this object, so a caller that needs a list for longer must
// copy the string first.
CSyntaxDictionary::~CSyntaxDictionary() = default;

// the word lists stand exactly as the profiles give them
// clang-format off
const QString& CSyntaxDictionary::GetHtmlTags()
{
    // The outer blanks matter: without the first, A would not be found, and without the last,
    // LANGUAGE would not. Each literal piece also ends in a blank, because the compiler joins the
    // pieces directly and two words would otherwise fuse. EMBED stands twice; CListWordIndex keeps
    // the position of the first.
    m_strHtmlTags = QStringLiteral(
        " A APPLET ALIGN TD TR TABLE HTML HEAD FONT FACE SIZE HTTP-EQUIV BGPROPERTIES BLOCKQUOTE "
        "EMBED TEXT LINK ALINK VLINK UL LI OL SPAN CLASS CODE REL FONTSIZE CONTENT PRE MAXLENGTH "
        "VALIGN CENTER CAPTION BGSOUND LOOP INFINITE EM VSPACE HSPACE FRAME FRAMESET FRAMESPACING "
        "SRC MARGINWIDTH MARGINHEIGHT SCROLLING NORESIZE OPTION HREF IMG BR COLOR HR P H1 H2 H3 H4 "
        "TITLE META FRAMEBORDER BORDER NOFRAMES SPACER CELLPADDING CELLSPACING WIDTH TARGET "
        "LEFTMARGIN TOPMARGIN EMBED CLASSID OBJECT ID BORDERCOLOR BORDERCOLORLIGHT BORDERCOLORDARK "
        "LISTING DFN DL DD DT DIR PLAINTEXT BODY BASEFONT BGCOLOR BACKGROUND HEIGHT CODEBASE PARAM "
        "MENU MAP AREA COORDS STYLE INPUT FORM VALUE ACTION TYPE METHOD CHECKED NAME TEXTAREA COLS "
        "ROWS POST GET SCRIPT LANGUAGE ");
    return m_strHtmlTags;
}

const QString& CSyntaxDictionary::GetColorNames()
{
    // CListWordIndex compares case, so with this list it finds "Red" but not "red".
    m_strColorNames = QStringLiteral(" Red White Blue Yellow Black Green Magenta Purple ");
    return m_strColorNames;
}

const QString& CSyntaxDictionary::GetCncCodes()
{
    // Words are compared as text, not as numbers, so G0 and G00 need an entry each. G92.1 is one
    // word and is found only if the token keeps its dot.
    m_strCncCodes = QStringLiteral(
        " G00 G01 G02 G03 G04 G05 G09 G10 G15 G16 G0 G1 G2 G3 G4 G5 G6 G7 G8 G9 G17 G18 G19 G20 G21 "
        "G27 G28 G29 G30 G37 G39 G40 G41 G42 G43 G44 G49 G50 G51 G52 G53 G54 G55 G56 G57 G58 G59 G60 "
        "G61 G62 G63 G64 G65 G66 G67 G68 G69 G73 G74 G76 G80 G81 G82 G83 G84 G85 G86 G87 G89 G90 G91 "
        "G92 G92.1 G94 G95 G98 G99 M0 M1 M2 M3 M4 M5 M6 M7 M8 M9 M00 M01 M02 M03 M04 M05 M06 M07 M08 "
        "M09 M10 M11 M13 M14 M19 M26 M27 M28 M29 M30 M32 M33 M34 M41 M42 M48 M49 M52 M53 M55 M56 M58 "
        "M59 M61 M62 M66 M67 M68 M69 M74 M75 M76 M77 M78 M79 M80 M81 M86 M87 M98 M99 M100 M101 M102 "
        "M103 M104 M105 M106 M107 M108 M109 M110 M120 M121 M198 M199 M200 M201 M202 M210 M212 M213 ");
    return m_strCncCodes;
}

const QString& CSyntaxDictionary::GetCncMacroWords()
{
    // The brackets and the dollar sign belong to the word [$FIXTURE]; looking up FIXTURE alone
    // finds nothing.
    m_strCncMacroWords = QStringLiteral(
        " MSG [$FIXTURE] GOTO IF THEN WHILE DO LOOP CLS DFS ENS ROT SQRT SQR INT RND ATN ACN ASN TAN "
        "COS SIN INV ARCSIN ABS ARCCOS ARCTAN NOT OR XOR AND PGM ENDIF ELSE ");
    return m_strCncMacroWords;
}

const QString& CSyntaxDictionary::GetVbsKeywords()
{
    // A blank always separates words, so a phrase cannot be one entry: "On Error Resume" counts as
    // three words, each found alone.
    m_strVbsKeywords = QStringLiteral(
        " Call Const Dim Do Loop Erase Exit For To Step Next Each Function If Then Else On Error "
        "Resume Option Explicit Private Public Randomize ReDim Rem Select Case Set Sub End While "
        "Wend And Eqv Imp Is Mod Not Or Xor ");
    return m_strVbsKeywords;
}

const QString& CSyntaxDictionary::GetVbsConstants()
{
    // The blanks around a word keep vbCr from being found inside vbCrLf, so names that begin alike
    // can stand in any order.
    m_strVbsConstants = QStringLiteral(
        " Empty False True Nothing Null vbBlack vbRed vbGreen vbYellow vbBlue vbMagenta vbCyan "
        "vbWhite vbBinaryCompare vbTextCompare vbDatabaseCompare vbGeneralDate vbLongDate "
        "vbShortDate vbLongTime vbShortTime vbSunday vbMonday vbTuesday vbWednesday vbThursday "
        "vbFriday vbSaturday vbFirstJan1 vbFirstFourDays vbFirstFullWeek vbUseSystem "
        "vbUseSystemDayOfWeek vbObjectError vbOKOnly vbOKCancel vbAbortRetryIgnore vbYesNoCancel "
        "vbYesNo vbRetryCancel vbCritical vbQuestion vbExclamation vbInformation vbDefaultButton1 "
        "vbDefaultButton2 vbDefaultButton3 vbDefaultButton4 vbApplicationModal vbSystemModal vbCr "
        "vbCrLf vbFormFeed vbLf vbNewLine vbNullChar vbNullString vbTab vbVerticalTab vbEmpty vbNull "
        "vbInteger vbLong vbSingle vbDouble vbCurrency vbDate vbString vbObject vbError vbBoolean "
        "vbVariant vbDataObject vbDecimal vbByte vbArray ");
    return m_strVbsConstants;
}

const QString& CSyntaxDictionary::GetPerlFunctions()
{
    m_strPerlFunctions = QStringLiteral(
        " accept alarm atan2 bind binmode caller chdir chmod chop chown chroot close closedir "
        "connect cos crypt dbmclose dbmopen define delete die do dump each eof eval exec exit exp "
        "fcntl fileno flock fork getc getgrent getgrgid getgrnam gethostbyname gethostent getlogin "
        "getnetbyaddr getnetbyname getnetent getpeername getpgrpgetppid getpriority getprotobyname "
        "getprotobynumber getprotoent getpwent getpwnam getpwuid getservbyname getservent "
        "getsockname getsockopt gmtime goto grep hex index int ioctl join keys kill length link "
        "listen local localtime log lstat mkdir msgctl msgget msgrcv msgsnd oct open opendir ord "
        "pack pipe pop print printf push rand read readdir readlink recv rename require reset return "
        "reverse rewinddir rindex rmdir s scaler seek seekdir select semctl semget semop send "
        "setpgrp setpriority setsockopt shift shmctl shmget shmread shmwrite shutdown sin sleep "
        "socket socketpair sort splice split sprintf sqrt srand stat study substr symlink syscall "
        "sysread system syswrite tell telldir time times tr truncate unmask undef unlink unpack "
        "unshift utime values vec wait waitpid wantarray warn write ");
    return m_strPerlFunctions;
}

const QString& CSyntaxDictionary::GetPerlVariables()
{
    // The names carry no sigil: a lookup of ENV succeeds, one of $ENV does not.
    m_strPerlVariables = QStringLiteral(" ENV CONTENT_LENGTH STDIN STDOUT ");
    return m_strPerlVariables;
}

const QString& CSyntaxDictionary::GetCssProperties()
{
    // Hyphenated properties appear as their parts: background-color is covered by the words
    // background and color, and the whole name is not an entry.
    m_strCssProperties = QStringLiteral(
        " font center family size background color margin left right top bottom align text weight "
        "style width height float clear padding border link hover url ");
    return m_strCssProperties;
}

const QString& CSyntaxDictionary::GetHtmlCssWords()
{
    // This is a separate text, not built from GetHtmlTags, so a tag added there does not appear
    // here. The two already differ: VSPACE and ACTION stand only in the other list, while the
    // lower-case colours and units such as px stand only here.
    m_strHtmlCssWords = QStringLiteral(
        " A APPLET ALIGN TD TR TABLE HTML HEAD FONT FACE SIZE HTTP-EQUIV BGPROPERTIES BLOCKQUOTE "
        "EMBED TEXT LINK ALINK VLINK UL LI OL SPAN CLASS CODE REL FONTSIZE CONTENT PRE MAXLENGTH "
        "VALIGN CENTER CAPTION BGSOUND LOOP INFINITE EM FRAME FRAMESET FRAMESPACING SRC MARGINWIDTH "
        "MARGINHEIGHT SCROLLING NORESIZE OPTION HREF IMG BR COLOR HR P H1 H2 H3 H4 TITLE META "
        "FRAMEBORDER BORDER NOFRAMES SPACER CELLPADDING CELLSPACING WIDTH TARGET LEFTMARGIN "
        "TOPMARGIN EMBED CLASSID OBJECT ID BORDERCOLOR BORDERCOLORLIGHT BORDERCOLORDARK LISTING DFN "
        "DL DD DT DIR PLAINTEXT BODY BASEFONT BGCOLOR BACKGROUND HEIGHT CODEBASE PARAM MENU MAP AREA "
        "COORDS STYLE INPUT FORM VALUE TYPE red blue green magenta gray yellow black white purple "
        "orange bold in px pt italic ");
    return m_strHtmlCssWords;
}

const QString& CSyntaxDictionary::GetJavaKeywords()
{
    // The doubled blanks, as after else, count in the positions CListWordIndex returns, so closing
    // one up moves every later word back by one.
    m_strJavaKeywords = QStringLiteral(
        " private public boolean false true int if this else  import final static long class extends "
        "return new null void while  try catch break for switch case synchronized string float  "
        "abstract default throw do implements protected throws double  transient byte instanceof "
        "short interface volatile char finally super  native const continue goto package ");
    return m_strJavaKeywords;
}

const QString& CSyntaxDictionary::GetJavaConstants()
{
    // The literals true, false and null are in the keyword list, so they are not found here.
    m_strJavaConstants = QStringLiteral(" JAVA ");
    return m_strJavaConstants;
}
// clang-format on
namespace {

bool MatchLowered(QString &strExtension, std::initializer_list<const char *> lstEntries)
{
    // The caller's string stays lower-cased even when nothing matches. Entries must therefore be
    // written in lower case, or they could never compare equal.
    strExtension = strExtension.toLower();
    for (const char *pszEntry : lstEntries) {
        // The whole text must match, dot included: ".htm" does not cover ".html", and "txt" or an
        // empty string matches no entry of the lists below.
        if (strExtension == QLatin1String(pszEntry))
            return true;
    }
    return false;
}

} // namespace

bool CSyntaxDictionary::IsTextFileExtension(QString &strExtension) const
{
    // A caller that passes ".TXT" gets true and finds its string changed to ".txt"; one that still
    // needs the original case must keep a copy.
    return MatchLowered(strExtension, {".htm", ".html", ".rtf",  ".txt", ".cnc", ".jav", ".inf", ".dat",  ".kwd",
                                       ".tpt", ".ncp",  ".js",   ".css", ".pll", ".pl",  ".pm",  ".perl", ".prl",
                                       ".pgm", ".ini",  ".java", ".fil", ".f04", ".f05", ".f06"});
}

bool CSyntaxDictionary::IsExecutableExtension(QString &strExtension) const
{
    return MatchLowered(strExtension, {".exe", ".bat", ".com", ".sys", ".dos", ".win"});
}

bool CSyntaxDictionary::IsRunnableExtension(QString &strExtension) const
{
    // Both entries also satisfy IsExecutableExtension, but not the reverse: ".com" is true there
    // and false here.
    return MatchLowered(strExtension, {".exe", ".bat"});
}
