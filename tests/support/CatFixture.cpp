/*
 * Builds and reads SKV.DAT test fixtures: a record is the name cut or blank-padded to 30 bytes,
 * then two 16-bit flags written as FF FF for true and 00 00 for false.
 */
#include "CatFixture.h"

#include "organiser/CatFile.h"

#include <QFile>

namespace skv::test {

QByteArray catRecord(const QByteArray& name, bool active, bool deleted) {
    QByteArray bytes = name.leftJustified(30, ' ', true);
    bytes += active ? QByteArray("\xFF\xFF", 2) : QByteArray(2, '\0');
    bytes += deleted ? QByteArray("\xFF\xFF", 2) : QByteArray(2, '\0');
    return bytes;
}

void writeCatFile(const QByteArray& bytes) {
    QFile file(catFilePath());
    // A file that cannot be opened is left as it was, with no error raised.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray readCatFile() {
    QFile file(catFilePath());
    // A missing or unreadable file reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeCategoryFile() {
    writeCatFile(catRecord("FS Aircraft", true, false));
}

} // namespace skv::test
