#pragma once
#include <QStringList>

// Names that break programs which pass them through a shell, split them, take them for options or
// cut them at a line end. Every tool run hands each over as exactly one argument, and every writer
// saves under each (all but the empty one) exactly that file.
inline QStringList AwkwardNames()
{
    return {"a b",
            "it's",
            "say \"hi\"",
            "`id`",
            "$(touch m)",
            "x; touch m",
            "a|b",
            "a&b",
            "*",
            "?",
            "[a]",
            "~",
            "line\nbreak",
            "tab\there",
            "-e",
            "--help",
            ".hidden",
            QString(255, QLatin1Char('n')),
            "a b\"\"\" -e \"\"\"x.pl",
            "> out",
            "2>",
            ""};
}
