#pragma once
// Shared helpers: scene-tree lookup, angle and colour helpers, number conversions, shuffles,
// enumeration parsing by name and key-value text lookup. Raising events: EventUtils.h.
#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace engine {
class HttpRequest;
}
#include "game/base/GameConsts.h"

namespace cricket::GameEvents::NetworkEvents {
class IPacket;
}

namespace cricket {

class Utils {
public:
    // The pieces of text between each sep: "a,,b" gives "a", "", "b"; "" gives one empty piece.
    static std::vector<std::string> Split(const std::string& text, char sep);
    // The parent's own object when its name matches; otherwise the first descendant in
    // depth-first order with exactly that name (inactive ones only when asked).
    static engine::GameObject* FindChildGameObject(engine::Transform* parent, std::string_view name,
                                                   bool includeInactive = false);

    // Flips the component's object's own active flag.
    template <class T>
    static void ActiveOrDeactive(T* component) {
        if (!component || !component->gameObject()) return;
        auto* go = component->gameObject();
        go->SetActive(!go->activeSelf());
    }

    template <class T>
    static T* GetOrAddComponent(engine::Component* component) {
        if (!component || !component->gameObject()) return nullptr;
        return component->gameObject()->template GetOrAddComponent<T>();
    }

    // The node of the first object hit by a ray from 1 m above the node along the direction,
    // within the distance; null when nothing is hit.
    static engine::Transform* GetRayCastTranasfom(engine::Transform* node,
                                                  const engine::Vector3& direction, float distance);

    // Angle (degrees) folded once into [-360, 360] and clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
    // Clamps each local rotation angle and turns the object toward the clamped rotation by
    // deltaTime x inertiaSpeed.
    static void ClampAngles(engine::Component* component, float xMin, float xMax, float yMin,
                            float yMax, float zMin, float zMax, float inertiaSpeed);

    // Red, green and blue compared as truncated hundredths; alpha ignored.
    static bool ColorCompare(const engine::Color& a, const engine::Color& b, int tolerance);
    static bool ColorCompare(const engine::Color& a, const engine::Color& b);

    // Replaces only the alpha of anything with a `color` member.
    template <class G>
    static void SetAlpha(G* graphic, float alpha) {
        if (!graphic) return;
        auto c = graphic->color;
        c.a = alpha;
        graphic->color = c;
    }

    // Whether the device reports any internet reachability.
    static bool IsNetReachable();

    // True while the request is not done, or when it failed or returned no text (logged).
    static bool IsWWWNotDone(const engine::HttpRequest* request);

    static float CropDecimalsToThreeDecimals(float x);
    static int ConvertFloatToInt(float x);
    static float ConvertIntToFloat(int n);

    // Splits `data` at dataSeparator; for each part containing `key`, the value is the text
    // between the first and second keySeparator of that part (the last matching part wins).
    static std::string GetValueFromString(std::string_view data, std::string_view key,
                                          char dataSeparator, char keySeparator);

    // Spaces become "_"; an exact member name parses, else the first member whose name
    // equals the text ignoring case. No match: value is the default and the result false.
    template <NamedEnum E>
    static bool EnumTryParse(std::string_view text, E& value) {
        std::string t(text);
        std::replace(t.begin(), t.end(), ' ', '_');
        if (auto v = Parse<E>(t)) {
            value = *v;
            return true;
        }
        for (const auto& [member, name] : EnumTable<E>::entries) {
            if (EqualsIgnoreCase(name, t)) {
                value = member;
                return true;
            }
        }
        value = E{};
        return false;
    }

    template <class Target, class Source>
    static void AddRange(Target& target, const Source& source) {
        for (const auto& v : source) target.push_back(v);
    }

    // Fisher-Yates: for n from the count down to 2, swap element n-1 with one in [0, n).
    template <class T, class Rng>
    static void Shuffle(std::vector<T>& list, Rng& rng) {
        for (size_t n = list.size(); n > 1; --n) {
            std::uniform_int_distribution<size_t> pick(0, n - 1);
            size_t k = pick(rng);
            std::swap(list[k], list[n - 1]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        EngineRandom rng;
        Shuffle(list, rng);
    }

    // Walks i from count-1 down to 1, swapping element i with one in [0, i].
    template <class T, class Rng>
    static void ShuffleMe(std::vector<T>& list, Rng& rng) {
        for (size_t i = list.size(); i-- > 1;) {
            std::uniform_int_distribution<size_t> pick(0, i);
            std::swap(list[i], list[pick(rng)]);
        }
    }
    template <class T>
    static void ShuffleMe(std::vector<T>& list) {
        EngineRandom rng;
        ShuffleMe(list, rng);
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // When target and source are both of the one class T (their own classes, not a base):
    // copies the source's values into the target and returns it as T; else copies nothing and
    // returns nothing. A component class, whose base cannot be assigned, copies its own fields
    // through its `CopyFieldsFrom(const T&)`.
    template <class T, class B>
    static T* GetCopyOf(B* target, const B* source) {
        if (!target || !source || typeid(*target) != typeid(*source) ||
            typeid(*target) != typeid(T))
            return nullptr;
        auto* to = dynamic_cast<T*>(target);
        const auto* from = dynamic_cast<const T*>(source);
        if (!to || !from) return nullptr;
        if constexpr (std::is_copy_assignable_v<T>)
            *to = *from;
        else
            to->CopyFieldsFrom(*from);
        return to;
    }

    // Unless the object's animation state machine is in that state (or moving to it),
    // cross-fades to it over kClipFadeSeconds.
    static void PlayAnimationIfNotPlaying(engine::Component* component, const std::string& clip);
    static constexpr float kClipFadeSeconds = 0.3f;

    // The in-match packets' wire bytes and back; only the packet classes are written or read.
    static std::vector<uint8_t> ObjectToByteArray(const GameEvents::NetworkEvents::IPacket* packet);
    static std::shared_ptr<GameEvents::NetworkEvents::IPacket> ByteArrayToObject(
        const std::vector<uint8_t>& bytes);

private:
    // The process-wide engine::Random as a standard random bit generator.
    struct EngineRandom {
        using result_type = uint32_t;
        static constexpr result_type min() { return 0; }
        static constexpr result_type max() { return 0x7fffffffu; }
        result_type operator()() const {
            return static_cast<result_type>(engine::Random::Range(0, 0x7fffffff));
        }
    };
};

}  // namespace cricket
