#pragma once
#include <any>
#include <functional>
#include <utility>

namespace cricket {

// One value to show, under an integer key of the scene's key enumeration.
class UIDataPair {
public:
    int key = 0;
    std::any value;
    UIDataPair() = default;
    UIDataPair(int key_, std::any value_) : key(key_), value(std::move(value_)) {}
};

// A screen's handler for one key.
class UIDataPairDelegate {
public:
    int key = 0;
    std::function<void(const std::any&)> action;
    UIDataPairDelegate() = default;
    UIDataPairDelegate(int key_, std::function<void(const std::any&)> action_)
        : key(key_), action(std::move(action_)) {}
};

}  // namespace cricket
