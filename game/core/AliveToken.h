#pragma once
#include <memory>

namespace cricket {

// Tells a callback whether the object that made it still lives; a copy of the owner gets a
// token of its own, so a callback made by one copy never reaches another.
class AliveToken {
public:
    AliveToken() = default;
    AliveToken(const AliveToken&) {}
    AliveToken& operator=(const AliveToken&) { return *this; }
    std::weak_ptr<int> weak() const { return token_; }

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace cricket
