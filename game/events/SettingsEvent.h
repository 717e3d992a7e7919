#pragma once
// Get/set requests over integer values keyed by an enumeration. With a callback the request is
// a read and its owner fills the pairs and calls back with the same array; without one it is a
// write.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"

namespace cricket {

// Keys of the running match's settings; the match state host defines the members.
enum class InGameSettingType : int;

namespace GameEvents {

template <class T>
class SettingsEvent : public EventManager::GameEvent {
public:
    struct SettingKeyPairs {
        T key{};
        int32_t val = 0;
        SettingKeyPairs() = default;
        SettingKeyPairs(T k, int32_t v) : key(k), val(v) {}
    };
    using Pairs = std::vector<SettingKeyPairs>;
    using CallbackType = std::function<void(Pairs&)>;

    SettingsEvent() = default;

    // The pair array is shared, never copied: the owner answers into the raiser's array.
    const std::shared_ptr<Pairs>& KeyPairs() const { return keyPairs_; }
    const CallbackType& Callback() const { return callback_; }
    bool IsGetEvent() const { return static_cast<bool>(callback_); }

    void SetKeyPairs(std::shared_ptr<Pairs> pairs) { keyPairs_ = std::move(pairs); }
    void SetKeyPairs(Pairs pairs) { keyPairs_ = std::make_shared<Pairs>(std::move(pairs)); }
    void SetCallback(CallbackType callback) { callback_ = std::move(callback); }

    // Makes the event a read of `keys`: a new array with one pair per key, value 0, in order.
    void GetParamaters(CallbackType callback, const std::vector<T>& keys) {
        callback_ = std::move(callback);
        auto pairs = std::make_shared<Pairs>();
        pairs->reserve(keys.size());
        for (T k : keys) pairs->emplace_back(k, 0);
        keyPairs_ = std::move(pairs);
    }

private:
    std::shared_ptr<Pairs> keyPairs_;
    CallbackType callback_;
};

// Application settings, answered by GameSettings.
class GameSettingsEvent : public SettingsEvent<GameSettingType> {
public:
    GameSettingsEvent() = default;
    // A write.
    explicit GameSettingsEvent(Pairs keyPairs) { SetKeyPairs(std::move(keyPairs)); }
    explicit GameSettingsEvent(std::shared_ptr<Pairs> keyPairs) {
        SetKeyPairs(std::move(keyPairs));
    }
    // A read.
    GameSettingsEvent(CallbackType callback, const std::vector<GameSettingType>& keys) {
        GetParamaters(std::move(callback), keys);
    }
    // A write held for the running match only: not stored, and the value from before it is
    // back at the next scene load.
    bool matchOnly = false;
};

// Settings of the running match, answered by the match's settings owner.
class InGameSettingsEvent : public SettingsEvent<InGameSettingType> {
public:
    InGameSettingsEvent() = default;
    explicit InGameSettingsEvent(Pairs keyPairs) { SetKeyPairs(std::move(keyPairs)); }
    explicit InGameSettingsEvent(std::shared_ptr<Pairs> keyPairs) {
        SetKeyPairs(std::move(keyPairs));
    }
    InGameSettingsEvent(CallbackType callback, const std::vector<InGameSettingType>& keys) {
        GetParamaters(std::move(callback), keys);
    }
};

// The player's statistics; always a read (the raiser calls GetParamaters).
class GetUserStatsEvent : public SettingsEvent<UserStats> {
public:
    GetUserStatsEvent() = default;
};

}  // namespace GameEvents
}  // namespace cricket
