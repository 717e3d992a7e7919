#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {
int g_fd = -1;
}

bool DataFolderLock::Acquire(const std::string& folder, std::string* why) {
    Release();
    std::string path = (std::filesystem::path(folder) / kFileName).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder that cannot hold the lock file (read-only) cannot be written by the other
        // copy either: go on without it.
        if (errno == EROFS || errno == EACCES) return true;
        if (why) *why = std::string("cannot create ") + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (why)
            *why = err == EWOULDBLOCK
                       ? "another copy of the game is using it"
                       : std::string("cannot lock ") + path + ": " + std::strerror(err);
        return false;
    }
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        ssize_t n = ::write(fd, pid.data(), pid.size());
        (void)n;  // the pid is a courtesy for whoever looks at the file
    }
    g_fd = fd;
    return true;
}

void DataFolderLock::Release() {
    if (g_fd < 0) return;
    ::close(g_fd);
    g_fd = -1;
}

}  // namespace engine
