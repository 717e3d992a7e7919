#pragma once
// Writes small zip archives for tests of the content bundles.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testzip {

// One archive with the given (entry name, content) pairs.
inline void MakeZip(const std::filesystem::path& path,
                    const std::vector<std::pair<std::string, std::string>>& entries) {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (auto& [name, content] : entries) {
        void* copy = std::malloc(content.size());
        std::memcpy(copy, content.data(), content.size());
        zip_source_t* src = zip_source_buffer(za, copy, content.size(), 1);
        ASSERT_GE(zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(za), 0);
}

}  // namespace testzip
