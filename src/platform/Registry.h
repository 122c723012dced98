#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The registry as the system-information button reads it. Off Windows it stands on an INI file,
// registry.ini in the settings folder, that users and tests fill: one section per key, named by the
// root and the key path ("[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO]"), one line per
// value. Names of sections and values ignore letter case; blanks around '=' do not count. A value is stored as
//   NAME=text            text (type 1), kept with its closing zero byte
//   NAME=dword:0000002A  a 32-bit number (type 4), eight hexadecimal digits
//   NAME=hex(N):41,42,00 a value of type N given byte by byte (hex: alone is type 3)
namespace skv::registry {

constexpr qint32 HKEY_CLASSES_ROOT = qint32(0x80000000u);
constexpr qint32 HKEY_CURRENT_USER = qint32(0x80000001u);
constexpr qint32 HKEY_LOCAL_MACHINE = qint32(0x80000002u);
constexpr qint32 HKEY_USERS = qint32(0x80000003u);

constexpr quint32 REG_SZ = 1;
constexpr quint32 REG_EXPAND_SZ = 2;
constexpr quint32 REG_BINARY = 3;
constexpr quint32 REG_DWORD = 4;

// Rights that need a registry the user may write to.
constexpr quint32 KEY_SET_VALUE = 0x0002;
constexpr quint32 KEY_CREATE_SUB_KEY = 0x0004;
constexpr quint32 KEY_CREATE_LINK = 0x0020;

constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_ACCESS_DENIED = 5;
constexpr long ERROR_INVALID_HANDLE = 6;
constexpr long ERROR_MORE_DATA = 234;

struct Value {
    quint32 type = REG_SZ;
    QByteArray bytes;
};

// An open key: the values it held when it was opened.
struct Key {
    bool open = false;
    QHash<QString, Value> values; // by lower-case name
};

// The file behind the stand-in.
QString filePath();

long RegOpenKeyEx(qint32 root, const QString& subKey, quint32 options, quint32 access, Key& result);
// Copies the value into the buffer when it fits in `size` bytes; `size` comes back as the value's length.
long RegQueryValueEx(const Key& key, const QString& valueName, quint32& type, QByteArray& buffer, quint32& size);
long RegCloseKey(Key& key);

} // namespace skv::registry
