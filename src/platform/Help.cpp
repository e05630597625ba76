/*
 * Looks in the program folder for the help document under each extension in turn, returning the
 * first regular file found, or empty.
 */
#include "platform/Help.h"

#include "shell/ProgramFolder.h"

#include <QFileInfo>

namespace nm {

QString helpDocumentPath()
{
    for (const char *name : {"Numerast.html", "Numerast.htm", "Numerast.pdf", "Numerast.chm", "Numerast.hlp"}) {
        const QString path = ProgramFolder::fileIn(ProgramFolder::root(), QString::fromLatin1(name));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace nm
