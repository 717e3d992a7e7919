/*
 * The device id is the centre of this code: the device record and the address token are both built
 * from DeviceId, which resolves the id on first use and caches it. SetDataFolder should therefore
 * come before the first of these calls, or the id is looked up in the current directory. Record
 * requests build their text at once and post only the callback to the main-thread queue, while
 * permission requests answer inside the call.
 */
#include "platform/device/DeviceLibrary.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/MainThreadQueue.h"

namespace platform {

namespace {

std::string RandomDeviceId() {
    // Independent of the game's seeded generator: two runs with one seed are still two devices.
    std::random_device rd;
    static const char* kHex = "0123456789abcdef";
    std::string id = "dv-";
    // The prefix and 16 hex digits make 19 characters, which IsValidDeviceId accepts when the file
    // is read back.
    for (int i = 0; i < 16; ++i) id += kHex[rd() % 16];
    return id;
}

// Packs three bytes into 24 bits and emits four 6-bit digits; one or two left-over bytes are
// padded with "=". "Man" gives "TWFu", "Ma" gives "TWE=" and "M" gives "TQ==".
std::string Base64(const std::string& in) {
    static const char* kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
    for (; i + 2 < in.size(); i += 3) {
        // The casts to uint8_t stop a byte above 127 from being sign-extended into the other bits
        // where char is signed.
        uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(n >> s) & 63];
    }
    if (i < in.size()) {
        uint32_t n = uint8_t(in[i]) << 16;
        if (i + 1 < in.size()) n |= uint8_t(in[i + 1]) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < in.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

bool DeviceLibrary::IsValidDeviceId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

DeviceLibrary& DeviceLibrary::Instance() {
    static DeviceLibrary d;
    return d;
}

bool DeviceLibrary::HasPermission(const std::string&) const { return true; }

void DeviceLibrary::RequestPermission(const std::string& permission,
                                      const std::function<void(PermissionAnswer)>& answer) {
    engine::Debug::Log("Device: permission " + permission + " granted (desktop)");
    if (answer) answer(PermissionAnswer::Granted);
}

void DeviceLibrary::SetDataFolder(const std::string& folder) {
    // A different folder is a different device, so the cached id is dropped and the next DeviceId
    // reads the new folder. An override stays in force.
    if (folder != dataFolder_) deviceId_.clear();
    dataFolder_ = folder;
}

void DeviceLibrary::Reset() {
    deviceIdOverride_.clear();
    deviceId_.clear();
    failDeviceData = false;
}

// Looks in turn at the override, the cached id, the file and the preferences, and makes a random
// id when none of them yields a valid one. The file wins over the preferences unless it is missing
// or damaged.
std::string DeviceLibrary::DeviceId() {
    if (!deviceIdOverride_.empty()) return deviceIdOverride_;
    if (!deviceId_.empty()) return deviceId_;
    namespace fs = std::filesystem;
    const fs::path file = fs::path(dataFolder_.empty() ? "." : dataFolder_) / kDeviceIdFile;
    std::string id;
    std::error_code fileEc;
    const bool present = fs::exists(file, fileEc);
    if (std::ifstream in(file); in) std::getline(in, id);
    // The id the game stored at its last login: it wins over an empty, damaged or cut-off file,
    // so the player keeps the online account made with it.
    const std::string kept =
        engine::Prefs::IsOpen() ? engine::Prefs::GetString(kStoredDeviceIdKey, "") : "";
    const bool keptValid = IsValidDeviceId(kept);
    // A file is cut off when its id is a shorter beginning of the kept one: with "dv-12ab" kept,
    // "dv-12" in the file counts as damage and the kept id is used. A valid "dv-99" is simply
    // another id, so the file wins and is not rewritten.
    const char* damage = nullptr;
    if (present && id.empty())
        damage = "is empty";
    else if (!id.empty() && !IsValidDeviceId(id))
        damage = "is not a device id";
    else if (keptValid && id != kept && kept.rfind(id, 0) == 0)
        damage = "is cut off";
    // Decided before id is replaced below, since afterwards it no longer shows whether the file
    // supplied a usable id.
    bool write = id.empty() || damage;
    if (damage && keptValid) {
        engine::Debug::LogWarning("Device: the device id file " + file.string() + " " + damage +
                                  "; the device id kept in the preferences is used");
        id = kept;
    } else if (damage) {
        engine::Debug::LogWarning("Device: the device id file " + file.string() + " " + damage +
                                  "; a new one is made");
        id.clear();
    } else if (id.empty() && keptValid) {
        engine::Debug::LogWarning("Device: no device id file " + file.string() +
                                  "; the device id kept in the preferences is used");
        id = kept;
    }
    if (id.empty()) id = RandomDeviceId();
    if (write) {
        // Written beside and renamed, so a crash never leaves half an id.
        const fs::path tmp = file.string() + ".tmp";
        std::error_code ec;
        {
            // The inner block closes the stream, and so flushes it, before the rename.
            std::ofstream out(tmp, std::ios::trunc);
            out << id << "\n";
            if (!out) ec = std::make_error_code(std::errc::io_error);
        }
        if (!ec) fs::rename(tmp, file, ec);
        if (ec) {
            engine::Debug::LogError("Device: cannot write the device id file " + file.string() +
                                    ": " + ec.message() + "; the id lasts for this run");
            fs::remove(tmp, ec);
        }
    }
    // Cached even when the file could not be written, so the id stays the same for the rest of the
    // run.
    deviceId_ = id;
    return deviceId_;
}

void DeviceLibrary::GetDeviceData(TextCallback onSuccess, TextCallback onError) {
    // Only what the game server needs: no hardware serials, phone numbers or locations.
    nlohmann::ordered_json j{
        {"userName", ""}, {"dvId", DeviceId()}, {"osVersion", "Linux"}, {"deviceType", "desktop"}};
    std::string text = j.dump();
    // The outcome is fixed at the time of the request: changing failDeviceData before the queue
    // runs does not alter an answer already posted.
    const bool fail = failDeviceData || DeviceId().empty();
    engine::MainThreadQueue::Post([text, fail, onSuccess, onError] {
        if (fail) {
            if (onError) onError("no device id");
        } else if (onSuccess) {
            onSuccess(text);
        }
    });
}

std::string DeviceLibrary::GetDeviceAdditionalInfoText() const {
    return nlohmann::ordered_json{{"os", "Linux"}, {"type", "desktop"}, {"connectionType", "lan"}}
        .dump();
}

// This request has no failure path, so the error callback is ignored.
void DeviceLibrary::GetDeviceAdditionalInfo(TextCallback onSuccess, TextCallback) {
    std::string text = GetDeviceAdditionalInfoText();
    engine::MainThreadQueue::Post([text, onSuccess] {
        if (onSuccess) onSuccess(text);
    });
}

std::string DeviceLibrary::GetEncryptedData() { return "tok-" + DeviceId(); }

// For game "g", match "m" and score 5 the text "g|m|5" becomes "Z3xtfDU=".
std::string DeviceLibrary::GetEncryptedData(const std::string& gameId, const std::string& matchId,
                                            int score) const {
    return Base64(gameId + "|" + matchId + "|" + std::to_string(score));
}

}  // namespace platform
