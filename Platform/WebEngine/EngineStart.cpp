/*
 * Finds out whether Qt WebEngine can run here, and prepares the process for starting it late. The
 * obstacles are checked from the cheapest to the one that needs a child process, and the first one
 * found is returned as text. The preparation adds a log filter in front of the present one and
 * selects software drawing, unless the environment already names a backend.
 */
#include "Platform/WebEngine/EngineStart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QProcess>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

bool hasHelperProgram()
{
    const auto name = u"/QtWebEngineProcess"_s;
    const auto chosen = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    // A path from the environment replaces the usual places: if it is not executable, they are not
    // tried.
    const auto candidates = chosen.isEmpty()
                                ? QStringList{QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + name,
                                              QCoreApplication::applicationDirPath() + name}
                                : QStringList{chosen};
    return std::ranges::any_of(candidates,
                               [](const QString& path) { return QFileInfo(path).isExecutable(); });
}

bool isSandboxTurnedOff()
{
    // The flag has to be an argument of its own, while the second variable counts as soon as it is
    // set, whatever its value.
    const auto flags = QProcess::splitCommand(qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"));
    return flags.contains(u"--no-sandbox") || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
}

/// Only a process of a single thread can find out.
bool mayMakeUserNamespace()
{
    // The child has a single thread even if this process has many, and the new namespace ends with
    // it, leaving this process as it was.
    const pid_t child = fork();
    // _exit skips the exit routines and buffered output that the child has copied from its parent.
    if (child == 0)
        _exit(unshare(CLONE_NEWUSER) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    if (child < 0)
        return false;

    int status = 0;
    // A signal can interrupt the wait before the child has ended, so it is taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child that was killed by a signal counts as a refusal.
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

QLoggingCategory::CategoryFilter hostFilter = nullptr;

/// To log its graphics set-up, the engine asks a shared context that exists only after an early start.
void muteGraphicsReport(QLoggingCategory* category)
{
    // The earlier filter goes first, so its rules hold for the other categories but cannot switch
    // this report back on.
    if (hostFilter)
        hostFilter(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0)
        category->setEnabled(QtInfoMsg, false);
}

} // namespace

std::optional<QString> findEngineObstacle()
{
    if (!hasHelperProgram())
        return u"The web engine's helper program, QtWebEngineProcess, is missing"_s;
    // Without a sandbox, neither root nor missing namespaces matter, so the remaining checks are
    // skipped.
    if (isSandboxTurnedOff())
        return std::nullopt;
    if (geteuid() == 0)
        return u"The web engine's sandbox does not work for root"_s;
    if (!mayMakeUserNamespace())
        return u"The web engine's sandbox needs user namespaces, which this system forbids"_s;
    return std::nullopt;
}

void prepareLateStart()
{
    hostFilter = QLoggingCategory::installFilter(muteGraphicsReport);

    // Drawing with the graphics card would make Qt destroy and recreate the host's window.
    const bool hostHasChosen =
        qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    if (!hostHasChosen)
        qputenv("QT_QUICK_BACKEND", "software");
}

} // namespace kivo
