#include "tools/cutjob/documenthelper.h"

#include "tools/cutjob/documentarguments.h"

#include <QStringList>

#include <cerrno>
#include <climits>

#include <unistd.h>

namespace {

// The folder of the running executable, as the kernel knows it.
std::optional<QByteArray> executableFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == ssize_t(sizeof path))
        return std::nullopt;
    const QByteArray executable(path, int(length));
    return executable.left(executable.lastIndexOf('/'));
}

} // namespace

std::optional<HelperFailure> runDocumentHelper(char *argv[])
{
    // Read byte for byte: only option names and the ".svg" ending decide, and the locale's
    // codec must not be settled before the application has set the locale.
    QStringList arguments;
    for (int i = 0; argv[i]; ++i)
        arguments << QString::fromLatin1(argv[i]);
    if (!isDocumentCommand(arguments))
        return std::nullopt;

    errno = 0;
    const std::optional<QByteArray> folder = executableFolder();
    if (!folder)
        return HelperFailure{ "/proc/self/exe", errno ? errno : ENAMETOOLONG };
    // The folder is the kernel's, free of links, so each leading ".." is simply its parent.
    QByteArray base = *folder;
    QByteArray relative = CUTJOB_DOCUMENTS_HELPER;
    while (relative.startsWith("../")) {
        base.truncate(base.lastIndexOf('/'));
        relative.remove(0, 3);
    }
    const QByteArray helper = base + '/' + relative;
    ::execv(helper.constData(), argv);
    return HelperFailure{ helper, errno };
}
