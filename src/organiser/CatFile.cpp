#include "CatFile.h"

#include "platform/ProgramInfo.h"

namespace skv {

QString CatFilePath() {
    return program::folder() + QStringLiteral("/SKV.DAT");
}

void IniCat() {}
void WriteCat(int, const CatRec&) {}
int AddCat(const QString&) {
    return 0;
}

} // namespace skv
