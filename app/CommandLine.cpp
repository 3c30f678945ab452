/*
 * Sorts the arguments from left to right into the program's own options, toolkit options and
 * files. The first request for help or version, or the first error, ends the walk with m_nAction
 * set, and the arguments after it are not looked at. Nothing here prints or exits: the caller acts
 * on m_nAction and fetches the matching text.
 */
#include "app/CommandLine.h"

#include <QtGlobal>

namespace {
// The toolkit's own options (one dash or two), with a value and without.
const QStringList kToolkitWithValue{QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
                                    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
                                    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
                                    QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
                                    QStringLiteral("display"),       QStringLiteral("geometry"),
                                    QStringLiteral("title"),         QStringLiteral("name"),
                                    QStringLiteral("style"),         QStringLiteral("stylesheet"),
                                    QStringLiteral("session"),       QStringLiteral("visual")};
// The list a name stands in decides what happens to the next argument: after "-sync" a following
// a.html is a file, after "-style" it would be taken as the value.
const QStringList kToolkitFlags{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                QStringLiteral("dograb"), QStringLiteral("sync")};

// The option's name without its dashes and without "=value".
QString NameOf(const QString &strArg)
{
    // "--style=fusion" becomes "style=fusion" and then "style". Without "=" indexOf() gives -1,
    // for which left() returns the whole string.
    QString strName = strArg.mid(strArg.startsWith(QLatin1String("--")) ? 2 : 1);
    return strName.left(strName.indexOf(QLatin1Char('=')));
}
} // namespace

CCommandLine CCommandLine::Parse(const QStringList &listArgs)
{
    CCommandLine line;
    bool bOptions = true;
    for (int i = 0; i < listArgs.size(); ++i) {
        const QString &strArg = listArgs[i];
        // A lone "-" and an empty argument are too short to be options and count as files.
        if (!bOptions || strArg.size() < 2 || !strArg.startsWith(QLatin1Char('-'))) {
            line.m_listFiles.append(strArg);
            continue;
        }
        // The marker itself is not stored. A second "--" is a file, since options are off by then.
        if (strArg == QLatin1String("--")) {
            bOptions = false;
        } else if (strArg == QLatin1String("--help") || strArg == QLatin1String("-h")) {
            // The order of the arguments decides: "-h --bogus" shows the help, "--bogus -h" is
            // refused.
            line.m_nAction = ShowHelp;
            return line;
        } else if (strArg == QLatin1String("--version") || strArg == QLatin1String("-v")) {
            line.m_nAction = ShowVersion;
            return line;
        } else if (strArg == QLatin1String("--data-folder")) {
            // The program's own options are compared whole, so "--data-folder=x" does not match
            // and ends as an unknown option.
            line.m_bDataFolder = true;
        } else if (strArg == QLatin1String("--new-instance")) {
            line.m_bNewInstance = true;
        } else if (kToolkitFlags.contains(NameOf(strArg))) {
            // The toolkit takes these out of the arguments itself.
        } else if (kToolkitWithValue.contains(NameOf(strArg))) {
            // The index moves on only when the value is a separate argument: "-style fusion
            // a.html" skips fusion and keeps a.html as a file, "-style=fusion" skips nothing. A
            // value may begin with a dash. strArg is bound to its list element, so it still names
            // the option after the step.
            if (!strArg.contains(QLatin1Char('=')) && ++i >= listArgs.size()) {
                line.m_nAction = Refuse;
                line.m_strBadOption = strArg;
                line.m_strReason = QStringLiteral("option '%1' needs a value").arg(strArg);
                return line;
            }
        } else {
            line.m_nAction = Refuse;
            line.m_strBadOption = strArg;
            line.m_strReason = QStringLiteral("unknown option '%1'").arg(strArg);
            return line;
        }
    }
    return line;
}

QString CCommandLine::HelpText()
{
    // Kept in step by hand with the options in Parse() and the path in DataFolder::Location().
    return QStringLiteral(
        "Usage: tarnbeck [OPTION...] [--] [FILE...]\n"
        "Edit web pages and web projects. Each FILE opens in the window of its kind; with no FILE the\n"
        "program starts with the New dialog.\n"
        "\n"
        "  --data-folder    work in the data folder ~/.local/share/Kestrelon/Tarnbeck (made and filled\n"
        "                   with the shipped templates and keywords on the first run) instead of the\n"
        "                   current folder; the desktop's menu starts the program so\n"
        "  --new-instance   start another window even when Tarnbeck runs already (otherwise the FILEs\n"
        "                   open in the running window)\n"
        "  -h, --help       show this help and exit\n"
        "  -v, --version    show the version and exit\n"
        "  --               the arguments after it are files, also when they begin with '-'\n"
        "\n"
        "The options of the Qt toolkit (-platform, -display, -style, ...) are accepted as well.\n");
}

QString CCommandLine::VersionText()
{
    // TARNBECK_VERSION has to be a string literal, as it is joined to its neighbours at compile
    // time.
    return QStringLiteral("Tarnbeck " TARNBECK_VERSION "\n");
}

QString CCommandLine::RefusalText() const
{
    // Meant for a Refuse result; after other actions m_strReason is empty.
    return QStringLiteral("tarnbeck: %1\nTry 'tarnbeck --help' for more information.\n").arg(m_strReason);
}
