// runcon [-o FILE] -- PROGRAM [ARGUMENT...]
//
// Runs PROGRAM with exactly the given arguments: nothing is split again and no shell is started. A
// program named without "/" is looked up in the absolute folders of PATH only. With -o, standard
// output goes to FILE (made or emptied). No program: ends at once with status 0. The runner becomes
// the program, so its exit status is the program's; when the program cannot be started it says why
// on standard error and ends with status 127.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
int Usage()
{
    std::fputs("usage: runcon [-o FILE] -- PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
}

// Descriptors beyond the standard three are not handed on to the program.
void CloseOtherDescriptors()
{
    DIR *pDir = ::opendir("/proc/self/fd");
    if (!pDir)
        return;
    const int nOwn = ::dirfd(pDir);
    while (const dirent *pEntry = ::readdir(pDir)) {
        const int nFd = std::atoi(pEntry->d_name);
        if (nFd > 2 && nFd != nOwn)
            ::fcntl(nFd, F_SETFD, FD_CLOEXEC);
    }
    ::closedir(pDir);
}

std::string FindInPath(const char *pszName)
{
    const char *pszPath = std::getenv("PATH");
    std::string strPath = pszPath ? pszPath : "";
    for (size_t nStart = 0; nStart <= strPath.size();) {
        size_t nEnd = strPath.find(':', nStart);
        if (nEnd == std::string::npos)
            nEnd = strPath.size();
        const std::string strFolder = strPath.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        if (strFolder.empty() || strFolder[0] != '/')
            continue;
        const std::string strFile = strFolder + "/" + pszName;
        if (::access(strFile.c_str(), X_OK) == 0)
            return strFile;
    }
    return std::string();
}

int CannotStart(const char *pszProgram, int nErrno)
{
    std::fprintf(stderr, "could not start %s: %s\n", pszProgram, std::strerror(nErrno));
    return 127;
}
} // namespace

int main(int argc, char *argv[])
{
    const char *pszOutput = nullptr;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "-o") != 0 || i + 1 == argc)
            return Usage();
        pszOutput = argv[++i];
    }
    if (i == argc)
        return Usage();
    char **ppArgs = argv + i + 1;
    if (!*ppArgs)
        return 0;
    if (pszOutput) {
        const int nFd = ::open(pszOutput, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (nFd < 0) {
            std::fprintf(stderr, "could not write %s: %s\n", pszOutput, std::strerror(errno));
            return 127;
        }
        if (::dup2(nFd, STDOUT_FILENO) < 0)
            return CannotStart(ppArgs[0], errno);
        ::close(nFd);
    }
    CloseOtherDescriptors();
    std::string strProgram = ppArgs[0];
    if (strProgram.find('/') == std::string::npos) {
        strProgram = FindInPath(ppArgs[0]);
        if (strProgram.empty())
            return CannotStart(ppArgs[0], ENOENT);
    }
    ::execv(strProgram.c_str(), ppArgs);
    return CannotStart(ppArgs[0], errno);
}
