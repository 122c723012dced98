#pragma once

namespace skv {

// What start-up needs of the main window.
// Paints the main window's caption labels and lists in MainColor; its first call loads the window, hidden.
void SetMainColor();
// Rebuilds CatTable from SKV.DAT and refills the side's category list.
void GetCatList(int side);
int catLstCount(int side);
// Selects a line of the side's category list; its click handler runs before this returns.
void selectCatLine(int side, int index);
void showMainForm();

} // namespace skv
