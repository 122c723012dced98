#include "SettingsStore.h"

#include "SkvError.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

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
    store.beginGroup(QStringLiteral("Settings"));
    const QString stored = storedKey(store, key);
    return stored.isEmpty() ? QString() : store.value(stored).toString();
}

void set(const QString& key, const QString& value) {
    if (!QDir().mkpath(folder()))
        throw SkvError(err::PathNotFound, QStringLiteral("Path not found: ") + QDir::toNativeSeparators(folder()));
    QSettings store = open();
    store.beginGroup(QStringLiteral("Settings"));
    for (QString stored = storedKey(store, key); !stored.isEmpty(); stored = storedKey(store, key))
        store.remove(stored);
    store.setValue(key, value);
    store.endGroup();
    store.sync();
    if (store.status() != QSettings::NoError)
        throw SkvError(err::PermissionDenied,
                       QStringLiteral("Permission denied: ") + QDir::toNativeSeparators(store.fileName()));
}

} // namespace skv::settings
