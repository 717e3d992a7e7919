#pragma once
#include <string>

namespace engine {

// An exclusive lock on a data folder, held through a lock file for as long as the process
// lives (or until Release). A second process asking for the same folder is refused at once.
class DataFolderLock {
public:
    // True when this process now holds the folder; false with the reason otherwise.
    static bool Acquire(const std::string& folder, std::string* why = nullptr);
    static void Release();

    static constexpr const char* kFileName = "cricket.lock";
};

}  // namespace engine
