#pragma once

#include <QByteArray>

namespace skv::test {

// One 34-byte record of SKV.DAT as the disk holds it.
QByteArray catRecord(const QByteArray& name, bool active, bool deleted);
// Writes SKV.DAT in the program's folder.
void writeCatFile(const QByteArray& bytes);
QByteArray readCatFile();
// A category file holding "FS Aircraft", FS active: 30 characters of name, two 16-bit booleans.
void writeCategoryFile();

} // namespace skv::test
