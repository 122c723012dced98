#include "Floors.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace bench::floor {

std::vector<std::string> subFolders(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (entry->d_type == DT_DIR && name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

void readCfgs(const std::string& folder, const std::string& cfgName) {
    char buffer[16384];
    for (const std::string& name : subFolders(folder)) {
        const int fd = open((folder + '/' + name + '/' + cfgName).c_str(), O_RDONLY);
        if (fd < 0)
            continue;
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
        close(fd);
    }
}

void moveAll(const std::string& from, const std::string& to, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (std::rename((from + '/' + name).c_str(), (to + '/' + name).c_str()) != 0)
            std::abort();
}

void appendLine(const std::string& path, const std::string& line) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0 || write(fd, line.data(), line.size()) != ssize_t(line.size()))
        std::abort();
    close(fd);
}

void walkAndLog(const std::string& root, const std::string& logPath, const std::string& line) {
    appendLine(logPath, line);
    for (const std::string& name : subFolders(root))
        walkAndLog(root + '/' + name, logPath, line);
}

} // namespace bench::floor
