#include "PctForm.h"

#include "MainForm.h"

namespace skv {

void MainForm::PlanesLst_DblClick(int) {}

void UnloadPctForm() {}

} // namespace skv
