/*
 * Wraps std::filesystem in its error_code form, so a disk failure comes back as a result or a log
 * line instead of an exception. The calls share no state and can be used in any order.
 */
#include "game/core/DirectoryUtil.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/log/Debug.h"

namespace cricket {

namespace fs = std::filesystem;

std::string DirectoryUtil::SlashesToPlatformSeparator(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '/', static_cast<char>(fs::path::preferred_separator));
    return p;
}

bool DirectoryUtil::EnsureDirExists(std::string_view dir) {
    fs::path p(SlashesToPlatformSeparator(dir));
    std::error_code ec;
    if (fs::is_directory(p, ec)) return true;
    // Parent directories are made too. The bool result is not used because it is also false when
    // the directory already exists; only ec tells a real failure.
    fs::create_directories(p, ec);
    if (ec) {
        engine::Debug::LogError("DirectoryUtil - cannot create " + p.string() + ": " +
                                ec.message());
        return false;
    }
    return true;
}

void DirectoryUtil::DeleteDirIfExists(std::string_view dir) {
    fs::path p(SlashesToPlatformSeparator(dir));
    std::error_code ec;
    // A missing path, or one naming a plain file, is left alone without a log line.
    if (!fs::is_directory(p, ec)) return;
    fs::remove_all(p, ec);
    if (ec)
        engine::Debug::LogError("DirectoryUtil - cannot delete " + p.string() + ": " +
                                ec.message());
}

bool DirectoryUtil::CheckFileExists(std::string_view path) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(SlashesToPlatformSeparator(path)), ec);
}

}  // namespace cricket
