// The checkout's folder, for tests that read the shipped data directly.
#pragma once

#include <string>

namespace cricket::testing {

const std::string& SourceDir();

}  // namespace cricket::testing
