#pragma once
// Read or write of one stored value by key. With a callback a read (the stored value, or `val`
// when the key is absent); without one a write of `val`.
#include <functional>
#include <string>
#include <utility>

#include "game/base/EventManager.h"

namespace cricket {

template <class T>
class SaveManagerBaseEvent : public EventManager::GameEvent {
public:
    std::string keyName;
    T val{};
    std::function<void(T)> callback;

    // A write.
    SaveManagerBaseEvent(std::string key, T value)
        : keyName(std::move(key)), val(std::move(value)) {}
    // A read with a default.
    SaveManagerBaseEvent(std::function<void(T)> cb, std::string key, T defaultVal)
        : keyName(std::move(key)), val(std::move(defaultVal)), callback(std::move(cb)) {}
};

class SaveManagerEventBool : public SaveManagerBaseEvent<bool> {
public:
    using SaveManagerBaseEvent<bool>::SaveManagerBaseEvent;
};
class SaveManagerEventInt : public SaveManagerBaseEvent<int> {
public:
    using SaveManagerBaseEvent<int>::SaveManagerBaseEvent;
};
class SaveManagerEventFloat : public SaveManagerBaseEvent<float> {
public:
    using SaveManagerBaseEvent<float>::SaveManagerBaseEvent;
};
class SaveManagerEventString : public SaveManagerBaseEvent<std::string> {
public:
    using SaveManagerBaseEvent<std::string>::SaveManagerBaseEvent;
};

}  // namespace cricket
