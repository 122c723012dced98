#pragma once

#include <string>
#include <vector>

// The floors: the file work a command cannot do without, as plain C++ on the system calls.
namespace bench::floor {

// The names of the sub-folders of a folder.
std::vector<std::string> subFolders(const std::string& folder);
// Lists the folder and reads the aircraft.cfg of each sub-folder once: opened as "Aircraft.cfg" and, when
// no file stands under that name, under the name the sub-folder's listing gives it in another letter case.
// On up to `threads` threads, each taking the next sub-folder, as the program reads them.
void readCfgs(const std::string& folder, int threads = 1);
// Renames each named sub-folder of `from` into `to`.
void moveAll(const std::string& from, const std::string& to, const std::vector<std::string>& names);
// Opens the file for appending, writes the line, closes it.
void appendLine(const std::string& path, const std::string& line);
// Walks the tree depth first, one directory read per folder, appending one log line per folder.
void walkAndLog(const std::string& root, const std::string& logPath, const std::string& line);

} // namespace bench::floor
