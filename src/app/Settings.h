#pragma once

namespace skv {

// Reads FsPath and MainColor from the settings store; asks for the FS2000 folder when none is stored.
void GetIniSKV();
// Asks for the FS2000 folder until it is given one that holds FS2000.exe, then stores it.
void SetIniSKV();

} // namespace skv
