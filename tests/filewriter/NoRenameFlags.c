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
typedef int (*OpenFunction)(const char*, int, ...);
typedef int (*OpenAtFunction)(int, const char*, int, ...);

static int IsUnnamed(int nFlags) { return (nFlags & O_TMPFILE) == O_TMPFILE; }

static mode_t ModeOf(int nFlags, va_list arguments)
{
    return (nFlags & O_CREAT) || IsUnnamed(nFlags) ? (mode_t)va_arg(arguments, int) : 0;
}

#define OPEN_STAND_IN(name)                                                                                           \
    int name(const char* pszPath, int nFlags, ...)                                                                    \
    {                                                                                                                 \
        va_list arguments;                                                                                            \
        va_start(arguments, nFlags);                                                                                  \
        const mode_t nMode = ModeOf(nFlags, arguments);                                                               \
        va_end(arguments);                                                                                            \
        if (IsUnnamed(nFlags)) {                                                                                      \
            errno = EOPNOTSUPP;                                                                                       \
            return -1;                                                                                                \
        }                                                                                                             \
        static OpenFunction fnNext = 0;                                                                               \
        if (!fnNext)                                                                                                  \
            fnNext = (OpenFunction)dlsym(RTLD_NEXT, #name);                                                           \
        return fnNext(pszPath, nFlags, nMode);                                                                        \
    }

#define OPENAT_STAND_IN(name)                                                                                         \
    int name(int nFolder, const char* pszPath, int nFlags, ...)                                                       \
    {                                                                                                                 \
        va_list arguments;                                                                                            \
        va_start(arguments, nFlags);                                                                                  \
        const mode_t nMode = ModeOf(nFlags, arguments);                                                               \
        va_end(arguments);                                                                                            \
        if (IsUnnamed(nFlags)) {                                                                                      \
            errno = EOPNOTSUPP;                                                                                       \
            return -1;                                                                                                \
        }                                                                                                             \
        static OpenAtFunction fnNext = 0;                                                                             \
        if (!fnNext)                                                                                                  \
            fnNext = (OpenAtFunction)dlsym(RTLD_NEXT, #name);                                                         \
        return fnNext(nFolder, pszPath, nFlags, nMode);                                                               \
    }

OPEN_STAND_IN(open)
OPEN_STAND_IN(open64)
OPENAT_STAND_IN(openat)
OPENAT_STAND_IN(openat64)
