/*
 * Plain POSIX file work that stands as the floor against which Skyvault's commands are timed:
 * listing sub-folders, reading each aircraft.cfg whole, renaming folders by name and appending log
 * lines. readCfgs hands out sub-folders to its threads through one shared atomic index, and the
 * calling thread reads too. moveAll and appendLine abort the process on any failed call.
 * walkAndLog builds on subFolders and appendLine, logging each folder before it descends into its
 * sub-folders.
 */
#include "Floors.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <thread>
#include <unistd.h>

namespace bench::floor {
namespace {

// Reads and discards 16 KiB at a time until end of file or an error, then closes the descriptor it
// was given.
void readWhole(int fd) {
    char buffer[16384];
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
    close(fd);
}

// The aircraft.cfg of one aircraft folder, in whatever letter case the disk has it.
void readCfg(const std::string& aircraft) {
    const int fd = open((aircraft + "/Aircraft.cfg").c_str(), O_RDONLY);
    if (fd >= 0)
        return readWhole(fd);
    // Only a missing file leads to the case-blind search. Any other open error leaves this
    // aircraft unread.
    if (errno != ENOENT)
        return;
    DIR* dir = opendir(aircraft.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, "aircraft.cfg") == 0) {
            const int other = open((aircraft + '/' + entry->d_name).c_str(), O_RDONLY);
            if (other >= 0)
                readWhole(other);
            // Stops at the first entry whose name matches without regard to case, even when that
            // file fails to open.
            break;
        }
    }
    closedir(dir);
}

} // namespace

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

void readCfgs(const std::string& folder, int threads) {
    const std::vector<std::string> names = subFolders(folder);
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each post-increment of the atomic index hands exactly one index to one thread, so every
        // sub-folder is read once.
        for (size_t i = next++; i < names.size(); i = next++)
            readCfg(folder + '/' + names[i]);
    };
    // Like the program, a thread for every 32 files at most: below that a thread costs more than it saves.
    threads = int(std::min<size_t>(size_t(std::max(threads, 1)), names.size() / 32 + 1));
    std::vector<std::thread> others;
    for (int i = 1; i < threads; ++i)
        others.emplace_back(work);
    work();
    for (std::thread& other : others)
        other.join();
}

void moveAll(const std::string& from, const std::string& to, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (std::rename((from + '/' + name).c_str(), (to + '/' + name).c_str()) != 0)
            std::abort();
}

void appendLine(const std::string& path, const std::string& line) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    // A failed open or a short write aborts, so a floor figure never times a partial write.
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
