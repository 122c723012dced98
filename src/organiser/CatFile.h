#pragma once

#include "app/Shared.h"

namespace skv {

// SKV.DAT in the program's folder.
QString CatFilePath();
// Writes the first category, "FS Aircraft", FS active, and its label file in AIRCRAFT.
void IniCat();
void WriteCat(int number, const CatRec& record);
int AddCat(const QString& name);

} // namespace skv
