#pragma once
#include <string>
#include <string_view>

namespace cricket {

// File helpers; each converts "/" to the platform separator first.
class DirectoryUtil {
public:
    static std::string SlashesToPlatformSeparator(std::string_view path);
    // False when the directory is missing and cannot be made.
    static bool EnsureDirExists(std::string_view dir);
    static void DeleteDirIfExists(std::string_view dir);
    static bool CheckFileExists(std::string_view path);
};

}  // namespace cricket
