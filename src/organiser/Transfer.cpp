#include "MainForm.h"

namespace skv {

void MainForm::TrfBtn_Click(int) {}

} // namespace skv
