/*
 * Answers registry calls from registry.ini in the settings folder. Opening maps the root handle to
 * its name, reads the matching section into a hash of parsed values keyed by lower-case name, and
 * gives that snapshot to the Key. Queries look only in the Key and closing just clears it, so
 * edits to the file go unseen by keys already open.
 */
#include "Registry.h"

#include "SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace skv::registry {
namespace {

// Any other handle gives empty text, which RegOpenKeyEx turns into ERROR_INVALID_HANDLE.
QString rootName(qint32 root) {
    switch (root) {
    case HKEY_CLASSES_ROOT:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER:
        return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS:
        return QStringLiteral("HKEY_USERS");
    default:
        return QString();
    }
}

// Section names compare without regard to case, separator or a closing separator.
QString sectionKey(QString path) {
    // For example ' HKEY_USERS/Foo/ ' becomes 'hkey_users\foo'.
    path = path.trimmed().toLower();
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return path;
}

bool parseHexBytes(const QString& text, QByteArray& bytes) {
    // Empty parts are skipped, so "41,,42," gives two bytes; a part that is not hexadecimal or is
    // above 0xFF fails the whole value.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint byte = part.trimmed().toUInt(&ok, 16);
        if (!ok || byte > 0xFF)
            return false;
        bytes.append(char(byte));
    }
    return true;
}

bool parseValue(const QString& text, Value& value) {
    if (text.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        bool ok = false;
        const quint32 number = text.mid(6).trimmed().toUInt(&ok, 16);
        if (!ok)
            return false;
        value.type = REG_DWORD;
        // Stored low byte first: dword:0000002A gives the bytes 2A 00 00 00.
        for (int i = 0; i < 4; ++i)
            value.bytes.append(char((number >> (8 * i)) & 0xFF));
        return true;
    }
    if (text.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
        value.type = REG_BINARY;
        return parseHexBytes(text.mid(4), value.bytes);
    }
    if (text.startsWith(QLatin1String("hex("), Qt::CaseInsensitive)) {
        const int close = text.indexOf(QLatin1String("):"));
        bool ok = false;
        value.type = text.mid(4, close - 4).toUInt(&ok, 16);
        // For hex(2):41,00 close is 5, so the type is 2 and the bytes are 41 00; "hex():" has
        // close 4 and fails.
        return close > 4 && ok && parseHexBytes(text.mid(close + 2), value.bytes);
    }
    value.type = REG_SZ;
    value.bytes = text.toLocal8Bit() + '\0';
    return true;
}

// The values of one section of the file; false when the file or the section is missing.
bool readSection(const QString& section, QHash<QString, Value>& values) {
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QString wanted = sectionKey(section);
    bool found = false;
    bool inSection = false;
    // Every header is checked, so a section split over two headers is merged, and a later line
    // with the same value name replaces the earlier one; a matching header counts as found even
    // with no values under it.
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection = sectionKey(line.mid(1, line.size() - 2)) == wanted;
            found = found || inSection;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (!inSection || equals < 0)
            continue;
        // Blanks around '=' are the file's layout, not part of the value.
        Value value;
        // A value whose text does not parse is dropped, and the rest of the section still loads.
        if (parseValue(line.mid(equals + 1).trimmed(), value))
            values.insert(line.left(equals).trimmed().toLower(), value);
    }
    return found;
}

} // namespace

QString filePath() {
    return settings::folder() + QStringLiteral("/registry.ini");
}

long RegOpenKeyEx(qint32 root, const QString& subKey, quint32 /*options*/, quint32 access, Key& result) {
    result = Key();
    const QString name = rootName(root);
    if (name.isEmpty())
        return ERROR_INVALID_HANDLE;
    QHash<QString, Value> values;
    if (!readSection(name + QLatin1Char('\\') + subKey, values))
        return ERROR_FILE_NOT_FOUND;
    // Only writing rights look at the file's write permission; the section must exist either way.
    const bool writing = access & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK);
    if (writing && !QFileInfo(filePath()).isWritable())
        return ERROR_ACCESS_DENIED;
    result.open = true;
    result.values = values;
    return ERROR_SUCCESS;
}

long RegQueryValueEx(const Key& key, const QString& valueName, quint32& type, QByteArray& buffer, quint32& size) {
    if (!key.open)
        return ERROR_INVALID_HANDLE;
    const auto found = key.values.constFind(valueName.toLower());
    if (found == key.values.constEnd())
        return ERROR_FILE_NOT_FOUND;
    const quint32 capacity = size;
    type = found->type;
    size = quint32(found->bytes.size());
    // On ERROR_MORE_DATA the type and the needed size come back but the buffer is left as it was:
    // a 4-byte value asked for with size 2 returns size 4, so the caller can retry with enough
    // room.
    if (size > capacity)
        return ERROR_MORE_DATA;
    buffer.replace(0, found->bytes.size(), found->bytes);
    return ERROR_SUCCESS;
}

long RegCloseKey(Key& key) {
    // Closing a key twice reports ERROR_INVALID_HANDLE the second time.
    if (!key.open)
        return ERROR_INVALID_HANDLE;
    key = Key();
    return ERROR_SUCCESS;
}

} // namespace skv::registry
