#include "ProgramLock.h"

#include "platform/Ending.h"

#include <QFile>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skv {
namespace {

struct Held {
    std::unique_ptr<QLockFile> lock;
    QString path;
};

Held& programLock() {
    static Held held;
    return held;
}

Held& fs2000Lock() {
    static Held held;
    return held;
}

void letGo(Held& held) {
    if (held.lock)
        held.lock->unlock();
    held = {};
}

void letGoOfBoth() {
    letGo(fs2000Lock());
    letGo(programLock());
}

QString systemText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

LockAttempt inTheWay(const QString& why) {
    return {LockState::InTheWay, why};
}

// On a file system without the system's file locks: the process the lock file names, when it is one of
// this machine and still alive.
bool namesLiveProcess(int fd) {
    char buffer[4096];
    const ssize_t size = ::pread(fd, buffer, sizeof buffer, 0);
    if (size <= 0)
        return false;
    const QList<QByteArray> lines = QByteArray(buffer, size).split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || pid > INT_MAX)
        return false;
    const QByteArray machine = lines.value(3);
    const bool thisMachine = machine.isEmpty() ? QString::fromUtf8(lines.value(2)) == QSysInfo::machineHostName()
                                               : machine == QSysInfo::machineUniqueId();
    return thisMachine && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Clears what stands at the path unless a live process holds it. A running copy keeps its lock file
// open with the system's lock on it, so a file nobody locks is left over, whatever it holds.
LockAttempt clearLeftOver(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT ? LockAttempt{} : LockAttempt{LockState::NoLock, systemText(errno)};
    if (S_ISDIR(st.st_mode)) {
        if (::rmdir(path.constData()) == 0)
            return {};
        return inTheWay(errno == ENOTEMPTY || errno == EEXIST ? QStringLiteral("it is a folder that is not empty")
                                                              : systemText(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        // A link, a FIFO, a socket or a device: never opened, only its name taken away.
        if (::unlink(path.constData()) == 0)
            return {};
        return inTheWay(systemText(errno));
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return inTheWay(QStringLiteral("it cannot be read: ") + systemText(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || namesLiveProcess(fd))) {
        ::close(fd);
        return {LockState::Running, QString()};
    }
    // Removed only while it is still the file looked at: another copy may have put its own there.
    struct stat opened {};
    struct stat now {};
    int failure = 0;
    if (::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &now) == 0 && opened.st_dev == now.st_dev &&
        opened.st_ino == now.st_ino && ::unlink(path.constData()) != 0)
        failure = errno;
    ::close(fd);
    return failure == 0 ? LockAttempt{} : inTheWay(systemText(failure));
}

bool sameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

LockAttempt take(Held& held, const QString& path) {
    static const bool registered = [] {
        releaseAtEnd(letGoOfBoth);
        return true;
    }();
    Q_UNUSED(registered);
    if (held.lock && held.path == path && held.lock->isLocked())
        return {};
    letGo(held);
    const LockAttempt cleared = clearLeftOver(QFile::encodeName(path));
    if (cleared.state != LockState::Taken)
        return cleared;
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held = {std::move(lock), path};
        return {};
    }
    // Taken by a copy that started at the same moment, or a folder where no file can be made.
    if (lock->error() == QLockFile::LockFailedError)
        return {LockState::Running, QString()};
    return {LockState::NoLock, QString()};
}

} // namespace

LockAttempt takeProgramLock(const QString& path) {
    return take(programLock(), path);
}

LockAttempt takeFs2000Lock(const QString& path) {
    // The program's folder may be the FS2000 folder itself: then the one lock does for both.
    const Held& program = programLock();
    if (program.lock && program.lock->isLocked() && sameFile(program.path, path))
        return {};
    return take(fs2000Lock(), path);
}

} // namespace skv
