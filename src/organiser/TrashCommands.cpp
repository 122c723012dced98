#include "MainForm.h"

namespace skv {

void MainForm::TrashBtn_Click(int) {}

} // namespace skv
