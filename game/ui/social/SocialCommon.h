#pragma once
// Look-ups and limits the social screens share: named children (inactive ones included),
// texts, row removal, and the caps that keep a hostile server answer from swamping a screen.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace cricket::social {

// Longest name or id shown in a row (bytes; cut on a character boundary).
constexpr size_t kMaxShownText = 64;
// Most rows one list answer builds.
constexpr size_t kMaxRows = 200;

engine::GameObject* Child(engine::GameObject* root, const std::string& name);
engine::GameObject* Child(engine::Transform* root, const std::string& name);
// The text on the object itself, else the first one below it.
engine::Text* TextAt(engine::GameObject* go);
void SetText(engine::GameObject* go, const std::string& s);
void SetActive(engine::GameObject* go, bool on);
// Takes a row out of its container at once (so look-ups by name no longer find it) and
// destroys it at the end of the frame.
void RemoveRow(engine::GameObject* row);
void ClearChildren(engine::Transform* container);
// The text cut to `limit` bytes on a UTF-8 character boundary; logs when it cuts.
std::string Cut(const std::string& text, const char* what, size_t limit = kMaxShownText);
// Most entries read from one server list.
constexpr size_t kMaxListEntries = 500;
// A user id as the game server gives them: 1 to 64 of A-Z a-z 0-9 . _ - (rows and buttons are
// named by it, so it must not be able to name anything else).
bool IsUserId(const std::string& id);
// A whole decimal number (optional sign), or false.
bool ReadInt(const std::string& text, int& out);

}  // namespace cricket::social
