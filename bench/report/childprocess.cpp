/*
 * Starts a program with posix_spawnp, collects its standard output from a pipe or sends it to a
 * file, then reaps it with its elapsed time and peak memory. Control runs straight down: build the
 * argument array, choose where output goes, spawn, drain the pipe, wait. Failures are returned as
 * text in the result, with ok left false, and nothing is thrown.
 */
#include "childprocess.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace bench {

namespace {

// Takes the error number as a parameter because posix_spawnp returns its error, whereas pipe2
// leaves it in errno.
QString errnoText(const QString &what, int error)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(error));
}

} // namespace

ChildResult runChild(const QString &program, const QStringList &arguments,
                     const QString &outputFile)
{
    ChildResult result;
    // Owns the bytes that argv points into, so it is filled completely before any pointer is taken
    // and must outlive the spawn.
    std::vector<QByteArray> args{program.toLocal8Bit()};
    for (const QString &a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray outPath = outputFile.toLocal8Bit();
    if (outputFile.isEmpty()) {
        // Close-on-exec keeps the original pipe ends out of the child; the copy made by dup2 onto
        // standard output loses that flag and stays open.
        if (pipe2(pipeFds, O_CLOEXEC) != 0) {
            result.failure = errnoText(QStringLiteral("pipe"), errno);
            posix_spawn_file_actions_destroy(&actions);
            return result;
        }
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop below would never see end of file.
    if (pipeFds[1] >= 0)
        close(pipeFds[1]);
    if (spawned != 0) {
        if (pipeFds[0] >= 0)
            close(pipeFds[0]);
        result.failure = errnoText(QStringLiteral("cannot start ") + program, spawned);
        return result;
    }
    // Read to the end before waiting: a child that fills the pipe would
    // otherwise never exit.
    if (pipeFds[0] >= 0) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n > 0)
                result.output.append(buffer, n);
            else if (n == 0 || errno != EINTR)
                break;
        }
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    // Waiting on this pid through wait4 gives the usage of that child alone; RUSAGE_CHILDREN would
    // give the largest peak of all children reaped so far.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux gives ru_maxrss in kilobytes, so no conversion is needed.
    result.peakKb = usage.ru_maxrss;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        result.ok = true;
    else if (WIFEXITED(status))
        result.failure = QStringLiteral("%1 exited with %2").arg(program).arg(WEXITSTATUS(status));
    else
        result.failure = QStringLiteral("%1 ended by signal %2").arg(program).arg(WTERMSIG(status));
    return result;
}

} // namespace bench
