/* Preloaded into a test: the file system it stands for renames only without flags, and makes no second link, nor a
 * file without a name (which only a second link would name). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* The error named by the variable ("EINVAL", "EPERM", "ENOSYS" or "EOPNOTSUPP"), or the usual one. */
static int RefusalOf(const char* pszVariable, int nUsual)
{
    const char* pszName = getenv(pszVariable);
    if (!pszName)
        return nUsual;
    if (strcmp(pszName, "EINVAL") == 0)
        return EINVAL;
    if (strcmp(pszName, "EPERM") == 0)
        return EPERM;
    if (strcmp(pszName, "ENOSYS") == 0)
        return ENOSYS;
    if (strcmp(pszName, "EOPNOTSUPP") == 0)
        return EOPNOTSUPP;
    return nUsual;
}

int renameat2(int nOldFolder, const char* pszOld, int nNewFolder, const char* pszNew, unsigned int nFlags)
{
    if (nFlags != 0) {
        errno = RefusalOf("CORVALE_TEST_RENAME_FLAGS_ERROR", EINVAL);
        return -1;
    }
    return renameat(nOldFolder, pszOld, nNewFolder, pszNew);
}

int link(const char* pszOld, const char* pszNew)
{
    (void)pszOld;
    (void)pszNew;
    errno = RefusalOf("CORVALE_TEST_LINK_ERROR", EPERM);
    return -1;
}

int linkat(int nOldFolder, const char* pszOld, int nNewFolder, const char* pszNew, int nFlags)
{
    (void)nOldFolder;
    (void)pszOld;
    (void)nNewFolder;
    (void)pszNew;
    (void)nFlags;
    errno = RefusalOf("CORVALE_TEST_LINK_ERROR", EPERM);
    return -1;
}

/* A file without a name is made only where a link can name it later. */
typedef int (*OpenAtFunction)(int, const char*, int, ...);

static int IsUnnamed(int nFlags) { return (nFlags & O_TMPFILE) == O_TMPFILE; }

/* The library's own call of the name, given the folder (AT_FDCWD for the calls without one). */
static int OpenThrough(const char* pszName, int nFolder, const char* pszPath, int nFlags, mode_t nMode)
{
    if (IsUnnamed(nFlags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (strcmp(pszName, "open") == 0 || strcmp(pszName, "open64") == 0) {
        int (*fnNext)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, pszName);
        return fnNext(pszPath, nFlags, nMode);
    }
    OpenAtFunction fnNext = (OpenAtFunction)dlsym(RTLD_NEXT, pszName);
    return fnNext(nFolder, pszPath, nFlags, nMode);
}

/* The mode, which only a call that may make a file passes. */
#define MODE_ARGUMENT(nFlags, nMode)                                                                                  \
    mode_t nMode = 0;                                                                                                 \
    if ((nFlags & O_CREAT) || IsUnnamed(nFlags)) {                                                                    \
        va_list arguments;                                                                                            \
        va_start(arguments, nFlags);                                                                                  \
        nMode = (mode_t)va_arg(arguments, int);                                                                       \
        va_end(arguments);                                                                                            \
    }

int open(const char* pszPath, int nFlags, ...)
{
    MODE_ARGUMENT(nFlags, nMode)
    return OpenThrough("open", AT_FDCWD, pszPath, nFlags, nMode);
}

int open64(const char* pszPath, int nFlags, ...)
{
    MODE_ARGUMENT(nFlags, nMode)
    return OpenThrough("open64", AT_FDCWD, pszPath, nFlags, nMode);
}

int openat(int nFolder, const char* pszPath, int nFlags, ...)
{
    MODE_ARGUMENT(nFlags, nMode)
    return OpenThrough("openat", nFolder, pszPath, nFlags, nMode);
}

int openat64(int nFolder, const char* pszPath, int nFlags, ...)
{
    MODE_ARGUMENT(nFlags, nMode)
    return OpenThrough("openat64", nFolder, pszPath, nFlags, nMode);
}
