#include "SettingsStore.h"

#include "Fso.h"
#include "SkvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skv::settings {
namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

QSettings open() {
    QDir().mkpath(folder());
    return QSettings(folder() + QStringLiteral("/SKV.ini"), QSettings::IniFormat);
}

QString storedKey(QSettings& store, const QString& key) {
    const QStringList keys = store.childKeys();
    for (const QString& stored : keys)
        if (stored.compare(key, Qt::CaseInsensitive) == 0)
            return stored;
    return QString();
}

// The system's reason why the store's file cannot be read or written, found by doing what the store does
// once more by hand: the settings class keeps only that it failed.
int storeFailure(const QString& file, bool writing) {
    const QByteArray path = QFile::encodeName(file);
    const QByteArray dir = QFile::encodeName(QFileInfo(file).path());
    struct stat st {};
    if (::stat(dir.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    if (::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return EISDIR;
    const int fd = ::open(path.constData(), (writing ? O_WRONLY | O_APPEND : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT)
        return errno;
    if (fd >= 0)
        ::close(fd);
    if (!writing)
        return EIO;
    // The store writes a new file beside the old one and renames it into place: that needs the folder
    // writable and room on the disk.
    const QByteArray trial = path + QByteArrayLiteral(".skvtest");
    const int made = ::open(trial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0)
        return errno;
    const QByteArray block(4096, ' ');
    int failure = ::write(made, block.constData(), size_t(block.size())) < 0 ? errno : 0;
    if (failure == 0 && ::fsync(made) != 0)
        failure = errno;
    ::close(made);
    ::unlink(trial.constData());
    return failure != 0 ? failure : EIO;
}

} // namespace

QString folder() {
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/SKV");
}

void setFolderForTests(const QString& folder) {
    folderOverride() = folder;
}

QString get(const QString& key) {
    QSettings store = open();
    // A store that cannot be read would have the FS2000 folder asked again for a setting it cannot keep; a
    // damaged line is left to the settings class, which reads what it can.
    if (store.status() == QSettings::AccessError)
        throw systemError(storeFailure(store.fileName(), false), store.fileName());
    store.beginGroup(QStringLiteral("Settings"));
    const QString stored = storedKey(store, key);
    return stored.isEmpty() ? QString() : store.value(stored).toString();
}

void set(const QString& key, const QString& value) {
    if (!QDir().mkpath(folder()))
        throw systemError(storeFailure(folder() + QStringLiteral("/SKV.ini"), true), folder());
    QSettings store = open();
    store.beginGroup(QStringLiteral("Settings"));
    for (QString stored = storedKey(store, key); !stored.isEmpty(); stored = storedKey(store, key))
        store.remove(stored);
    store.setValue(key, value);
    store.endGroup();
    store.sync();
    if (store.status() != QSettings::NoError)
        throw systemError(storeFailure(store.fileName(), true), store.fileName());
}

} // namespace skv::settings
