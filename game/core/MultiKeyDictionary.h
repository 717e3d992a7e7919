#pragma once
#include <map>

namespace cricket {

// Two-level map: key1 -> (key2 -> value).
template <class T1, class T2, class T3>
class MultiKeyDictionary {
public:
    using Inner = std::map<T2, T3>;

    // The inner map of key1, added empty when absent.
    Inner& operator[](const T1& key1) { return map_[key1]; }

    bool ContainsKey(const T1& key1, const T2& key2) const {
        auto it = map_.find(key1);
        return it != map_.end() && it->second.count(key2) > 0;
    }
    bool ContainsKey(const T1& key1) const { return map_.count(key1) > 0; }
    size_t Count() const { return map_.size(); }
    void Clear() { map_.clear(); }

    auto begin() { return map_.begin(); }
    auto end() { return map_.end(); }
    auto begin() const { return map_.begin(); }
    auto end() const { return map_.end(); }

private:
    std::map<T1, Inner> map_;
};

}  // namespace cricket
