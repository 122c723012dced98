#include "Organiser.h"

namespace skv {

void SetMainColor() {}
void GetCatList(int) {}
int CatLstCount(int) {
    return 0;
}
void SelectCatLine(int, int) {}
void ShowMainForm() {}

} // namespace skv
