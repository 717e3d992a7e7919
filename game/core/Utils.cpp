/*
 * Implements the non-template helpers, which keep no state of their own. Null arguments to the
 * scene, request and packet helpers are answered with an early return, and packet conversion is
 * handed to PacketSerializer with its errors logged here.
 */
#include "game/core/Utils.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/PacketSerializer.h"

namespace cricket {
namespace {

engine::GameObject* FindIn(engine::Transform* node, std::string_view name, bool includeInactive) {
    for (engine::Transform* child : node->children()) {
        engine::GameObject* go = child->gameObject();
        if (!go) continue;
        // Skips the whole subtree, so nothing below an inactive object is searched either.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (go->name == name) return go;
        if (auto* found = FindIn(child, name, includeInactive)) return found;
    }
    return nullptr;
}

// Truncates toward zero, so 0.299 gives 29 and a difference of -0.009 gives 0.
int Hundredths(float v) { return static_cast<int>(v * 100.0f); }

}  // namespace

engine::GameObject* Utils::FindChildGameObject(engine::Transform* parent, std::string_view name,
                                               bool includeInactive) {
    if (!parent || !parent->gameObject()) return nullptr;
    // The parent matches even when it is inactive and includeInactive is false; the flag only
    // governs descendants.
    if (parent->gameObject()->name == name) return parent->gameObject();
    return FindIn(parent, name, includeInactive);
}

engine::Transform* Utils::GetRayCastTranasfom(engine::Transform* node,
                                              const engine::Vector3& direction, float distance) {
    if (!node) return nullptr;
    engine::RaycastHit hit;
    const engine::Vector3 origin = node->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    if (!engine::Physics::Raycast(origin, direction, &hit, distance)) return nullptr;
    return hit.transform();
}

// True does not mean the request is still running: a null, failed or empty one answers true on
// each call, and the log line is repeated each time too.
bool Utils::IsWWWNotDone(const engine::HttpRequest* request) {
    if (!request) return true;
    if (!request->error().empty()) {
        engine::Debug::LogError(request->url() + " : " + request->error());
    } else if (request->isDone() && request->text().empty()) {
        engine::Debug::LogWarning(request->url() + " returned no text");
    }
    return !request->isDone() || request->text().empty() || !request->error().empty();
}

// Needs min <= max, as std::clamp requires.
float Utils::ClampAngle(float angle, float min, float max) {
    // Brings angles from the upper half turn to their negative form, so 350 becomes -10 and stays
    // inside [-30, 30], while 200 becomes -160 and is clamped to -30.
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -360.0f) angle += 360.0f;
    // Reached only by inputs above 720, since the first step has already taken off one turn: 730
    // becomes 370, then 10.
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void Utils::ClampAngles(engine::Component* component, float xMin, float xMax, float yMin,
                        float yMax, float zMin, float zMax, float inertiaSpeed) {
    if (!component || !component->transform()) return;
    engine::Transform* t = component->transform();
    engine::Vector3 e = t->localEulerAngles();
    engine::Vector3 clamped(ClampAngle(e.x, xMin, xMax), ClampAngle(e.y, yMin, yMax),
                            ClampAngle(e.z, zMin, zMax));
    // Covers a fraction of the remaining turn per call: with a deltaTime of 0.02 and inertiaSpeed
    // 5, one tenth of the way.
    t->SetLocalRotation(engine::Quat::Slerp(t->localRotation(), engine::Quat::Euler(clamped),
                                            engine::Time::deltaTime * inertiaSpeed));
}

bool Utils::ColorCompare(const engine::Color& a, const engine::Color& b, int tolerance) {
    // Truncates the difference and compares strictly, so tolerance 1 accepts channels less than
    // 0.01 apart and tolerance 0 accepts nothing, not even equal colours.
    return std::abs(Hundredths(a.r - b.r)) < tolerance &&
           std::abs(Hundredths(a.g - b.g)) < tolerance &&
           std::abs(Hundredths(a.b - b.b)) < tolerance;
}

bool Utils::ColorCompare(const engine::Color& a, const engine::Color& b) {
    // Truncates each channel before comparing, so 0.299 and 0.301 differ (29 against 30) although
    // they are only 0.002 apart.
    return Hundredths(a.r) == Hundredths(b.r) && Hundredths(a.g) == Hundredths(b.g) &&
           Hundredths(a.b) == Hundredths(b.b);
}

bool Utils::IsNetReachable() {
    return engine::Http::internetReachability() != engine::Http::Reachability::NotReachable;
}

float Utils::CropDecimalsToThreeDecimals(float x) {
    // Cuts rather than rounds: 1.2349 becomes 1.234. The product passes through int, which limits
    // x to roughly 2.1 million either way.
    return static_cast<float>(static_cast<int>(x * 1000.0f)) / 1000.0f;
}

// Fixed-point thousandths, undone by ConvertIntToFloat: 1.2349 becomes 1234 and comes back as
// 1.234.
int Utils::ConvertFloatToInt(float x) { return static_cast<int>(x * 1000.0f); }

float Utils::ConvertIntToFloat(int n) { return static_cast<float>(n) / 1000.0f; }

// With "a=1;b=2", key "b" and separators ';' and '=', the second part matches and gives "2". No
// match gives an empty string.
std::string Utils::GetValueFromString(std::string_view data, std::string_view key,
                                      char dataSeparator, char keySeparator) {
    std::string value;
    size_t start = 0;
    while (start <= data.size()) {
        size_t end = data.find(dataSeparator, start);
        if (end == std::string_view::npos) end = data.size();
        std::string_view part = data.substr(start, end - start);
        // Looks for the key anywhere in the part, value included, so key "id" also matches
        // "width=3".
        if (part.find(key) != std::string_view::npos) {
            size_t first = part.find(keySeparator);
            if (first == std::string_view::npos) {
                // A matching part without a key separator wipes a value found in an earlier part.
                value.clear();
            } else {
                size_t second = part.find(keySeparator, first + 1);
                value = std::string(part.substr(first + 1, second == std::string_view::npos
                                                               ? std::string_view::npos
                                                               : second - first - 1));
            }
        }
        start = end + 1;
    }
    return value;
}

bool Utils::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char can hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::vector<std::string> Utils::Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        // The piece is stored before this test, so text ending in the separator yields a final
        // empty piece.
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace cricket

namespace cricket {

void Utils::PlayAnimationIfNotPlaying(engine::Component* component, const std::string& clip) {
    auto* animator = component ? component->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    if (animator->GetCurrentAnimatorStateInfo(0).IsName(clip)) return;
    // During a cross-fade the current state is still the old one; without this check, repeated
    // calls would restart the fade.
    if (animator->IsInTransition(0) && animator->GetNextAnimatorStateInfo(0).IsName(clip)) return;
    animator->CrossFadeInFixedTime(clip, kClipFadeSeconds, 0);
}

std::vector<uint8_t> Utils::ObjectToByteArray(const GameEvents::NetworkEvents::IPacket* packet) {
    if (!packet) return {};
    std::string error;
    auto bytes = PacketSerializer::ObjectToByteArray(packet, &error);
    // An empty result is the failure signal here; a null packet also gives empty bytes, but
    // without a log line.
    if (bytes.empty()) engine::Debug::LogError("Utils : packet not written: " + error);
    return bytes;
}

std::shared_ptr<GameEvents::NetworkEvents::IPacket> Utils::ByteArrayToObject(
    const std::vector<uint8_t>& bytes) {
    std::string error;
    auto packet = PacketSerializer::ByteArrayToObject(bytes, &error);
    if (!packet) engine::Debug::LogError("Utils : bytes refused: " + error);
    return packet;
}

}  // namespace cricket
