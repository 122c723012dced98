#pragma once

#include "app/Shared.h"

#include <QByteArray>
#include <QVector>

namespace skv {

// SKV.DAT in the program's folder: 34-byte records numbered from 1, no header.
constexpr int kCatRecordSize = 34;
constexpr int kCatNameWidth = 30;

QString catFilePath();

// One record as the file holds it, and back: 30 Windows-1252 name bytes, then Active and Deleted as
// 16-bit little-endian booleans (FF FF true, 00 00 false).
QByteArray encodeCatRec(const CatRec& record);
CatRec decodeCatRec(const QByteArray& bytes);

// Every record of SKV.DAT, element 0 unused. A file of no record, or one that holds a partial record,
// is refused: both only come from damage.
QVector<CatRec> readCategoryFile();

// Writes the first category, "FS Aircraft", FS active, and its label file in AIRCRAFT.
void IniCat();
void WriteCat(int number, const CatRec& record);
// The record write of WriteCat without its error handler: failures pass to the caller.
void writeCatRecord(int number, const CatRec& record);
// Adds a category in the lowest deleted record, else in a new one at the end; returns its number.
int AddCat(const QString& name);

// The CatTable record of a category number; fails for a number it does not hold.
const CatRec& catRecord(int number);

// Whether the name can be a category's: not empty, and without any of \ / : * ? " < > | or a control
// character, so that its label file stays a plain file name in its folder. The name dialog refuses typed
// names by it, and a name read from SKV.DAT builds no path unless it passes.
bool isPlainCatName(const QString& name);

// A category list line: "|> Name [FS ACTIVE]" for the FS active one, else the name.
QString catLineText(const CatRec& record);

} // namespace skv
