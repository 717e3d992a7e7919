/*
 * Finds and changes scene objects, and checks or shortens text before it is used. The scene
 * helpers take null and then return null or do nothing, so a look-up can be passed straight into
 * SetText or SetActive without a test between them. The text helpers work on bytes and touch no
 * scene object.
 */
#include "game/ui/social/SocialCommon.h"

#include <cctype>
#include <charconv>

#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "game/core/Utils.h"

namespace cricket::social {

engine::GameObject* Child(engine::Transform* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root, name, true) : nullptr;
}
engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    return root ? Child(root->transform(), name) : nullptr;
}

engine::Text* TextAt(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<engine::Text>()) return t;
    return go->GetComponentInChildren<engine::Text>(true);
}

void SetText(engine::GameObject* go, const std::string& s) {
    if (auto* t = TextAt(go)) t->SetText(s);
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void RemoveRow(engine::GameObject* row) {
    if (!row) return;
    row->SetActive(false);
    row->transform()->SetParent(nullptr, false);
    engine::Destroy(row);
}

// Takes child 0 until none is left. The loop ends because RemoveRow detaches the row at once;
// destroying alone would leave childCount unchanged until the end of the frame.
void ClearChildren(engine::Transform* container) {
    if (!container) return;
    while (container->childCount() > 0) RemoveRow(container->GetChild(0)->gameObject());
}

std::string Cut(const std::string& text, const char* what, size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte dropped. If it continues a character, end moves back to that
    // character's first byte: with limit 64 and a two-byte character at bytes 63 and 64, 63 bytes
    // are kept.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    engine::Debug::LogWarning(std::string("Social: ") + what + " of " +
                              std::to_string(text.size()) + " bytes cut to " + std::to_string(end));
    return text.substr(0, end);
}

bool IsUserId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

bool ReadInt(const std::string& text, int& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand.
    if (b != e && *b == '+') ++b;
    if (b == e) return false;
    int v = 0;
    auto [p, ec] = std::from_chars(b, e, v);
    // Overflow and trailing characters, as in "12a", both fail, and out keeps its old value.
    if (ec != std::errc() || p != e) return false;
    out = v;
    return true;
}

}  // namespace cricket::social
