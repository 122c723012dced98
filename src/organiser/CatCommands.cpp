#include "MainForm.h"

namespace skv {

void MainForm::CatCmd_Click(int) {}

} // namespace skv
