#include "engine/assets/Assets.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonParse.h"
#include "engine/scene/ObjectBuilder.h"

namespace fs = std::filesystem;

namespace engine {

const char* ToString(AssetStatus s) {
    switch (s) {
        case AssetStatus::Loaded:
            return "Loaded";
        case AssetStatus::Missing:
            return "Missing";
        case AssetStatus::WrongType:
            return "WrongType";
        case AssetStatus::Refused:
            return "Refused";
        case AssetStatus::Invalid:
            return "Invalid";
    }
    return "?";
}

std::optional<std::vector<uint8_t>> AssetFile::ReadBytes() const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> AssetFile::ReadText() const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

Color ImageData::GetPixel(int x, int y) const {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return Color::clear();
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<const SpriteData> SpriteSheetData::Find(const std::string& spriteName) const {
    for (auto& s : sprites)
        if (s->name == spriteName) return s;
    return nullptr;
}

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Last part of a path, either separator.
std::string FileNameOf(const std::string& path) {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// True when the canonical form of file lies inside the canonical root.
bool Inside(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    fs::path r = fs::canonical(root, ec);
    if (ec) return false;
    fs::path f = fs::canonical(file, ec);
    if (ec) return false;
    auto rs = r.native(), fsn = f.native();
    return fsn.size() > rs.size() && fsn.compare(0, rs.size(), rs) == 0 && fsn[rs.size()] == '/';
}

std::optional<ImageData> DecodeImage(const std::vector<uint8_t>& bytes, const std::string& name) {
    int w = 0, h = 0, n = 0;
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) return std::nullopt;
    ImageData img;
    img.name = name;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    // stb_image gives the top row first; images here keep the bottom row first.
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(&img.rgba[y * row], data + (static_cast<size_t>(h - 1 - y)) * row, row);
    stbi_image_free(data);
    return img;
}

uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Reads the RIFF chunks of a WAV file for its format facts; the bytes stay as loaded.
std::shared_ptr<AudioData> ParseWav(std::vector<uint8_t> bytes, const std::string& name) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    auto a = std::make_shared<AudioData>();
    a->name = name;
    size_t pos = 12;
    uint32_t dataBytes = 0;
    int blockAlign = 0;
    bool haveFmt = false, haveData = false;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* c = bytes.data() + pos;
        uint32_t size = Le32(c + 4);
        size_t body = pos + 8;
        if (std::memcmp(c, "fmt ", 4) == 0 && size >= 16 && body + 16 <= bytes.size()) {
            a->channels = Le16(c + 10);
            a->frequency = static_cast<int>(Le32(c + 12));
            blockAlign = Le16(c + 20);
            a->bitsPerSample = Le16(c + 22);
            haveFmt = true;
        } else if (std::memcmp(c, "data", 4) == 0) {
            dataBytes = static_cast<uint32_t>(std::min<size_t>(size, bytes.size() - body));
            haveData = true;
        }
        pos = body + size + (size & 1);
    }
    if (!haveFmt || !haveData || a->channels <= 0 || a->frequency <= 0 || blockAlign <= 0)
        return nullptr;
    a->length = static_cast<float>(dataBytes / blockAlign) / static_cast<float>(a->frequency);
    a->wav = std::move(bytes);
    return a;
}

struct Kind {
    std::string name;
    std::vector<std::string> extensions;
    Assets::KindLoader loader;
};

struct Bundle {
    fs::path folder;
    std::map<std::string, std::vector<std::string>> byName;  // file name without extension -> files
};

struct State {
    std::recursive_mutex mutex;
    std::unordered_map<std::type_index, Kind> kinds;
    std::map<std::string, Bundle> bundles;
    std::unordered_map<std::string, std::shared_ptr<void>> byFile;     // kind + file
    std::unordered_map<std::string, std::shared_ptr<void>> byRequest;  // kind + bundle + path
    std::map<int, Assets::DiscardListener> discardListeners;
    int nextListener = 1;
};

State& S();

struct Found {
    AssetFile file;
    AssetStatus status = AssetStatus::Missing;
};

// Finds the file of a (bundle, path) among extensions: the bundle's asset of that file name
// first, then the built-in resource.
Found Resolve(const std::string& bundle, const std::string& path,
              const std::vector<std::string>& exts) {
    Found out;
    if (!Assets::IsSafeRelativePath(path)) {
        Debug::LogError("Asset path '" + path + "' refused: it is absolute or leaves its folder");
        out.status = AssetStatus::Refused;
        return out;
    }
    auto& s = S();
    std::string name = FileNameOf(path);
    bool seenOther = false;
    if (auto b = s.bundles.find(bundle); !bundle.empty() && b != s.bundles.end()) {
        if (auto it = b->second.byName.find(name); it != b->second.byName.end()) {
            for (auto& ext : exts)
                for (auto& f : it->second)
                    if (Lower(fs::path(f).extension().string()) == ext) {
                        out.file = {name, f, bundle};
                        out.status = AssetStatus::Loaded;
                        return out;
                    }
            seenOther = true;
        }
    }
    AssetStatus st = AssetStatus::Missing;
    if (auto f = Assets::FindResourceFile(path, exts, &st)) {
        out.file = {name, *f, std::string()};
        out.status = AssetStatus::Loaded;
        return out;
    }
    if (st == AssetStatus::Refused) {
        out.status = st;
        return out;
    }
    if (!seenOther) {
        // Another kind stored under this name answers "wrong type", not "missing".
        fs::path root = fs::path(Paths::resources) / "resources";
        fs::path dir = (root / path).parent_path();
        std::error_code ec;
        if (fs::is_directory(dir, ec)) {
            for (auto& e : fs::directory_iterator(dir, ec)) {
                if (e.path().stem().string() == name && e.is_regular_file(ec)) {
                    seenOther = true;
                    break;
                }
            }
        }
    }
    out.status = seenOther ? AssetStatus::WrongType : AssetStatus::Missing;
    return out;
}

// Loads a file through its kind's loader, sharing one object per file.
std::shared_ptr<void> LoadThroughKind(const Kind& kind, const AssetFile& file,
                                      AssetStatus* status) {
    auto& s = S();
    std::string key = kind.name + '\n' + file.path;
    if (auto it = s.byFile.find(key); it != s.byFile.end()) {
        if (status) *status = AssetStatus::Loaded;
        return it->second;
    }
    std::shared_ptr<void> obj;
    try {
        obj = kind.loader(file);
    } catch (const std::exception& e) {
        Debug::LogError("Asset '" + file.path + "' could not be loaded: " + e.what());
        obj = nullptr;
    }
    if (!obj) {
        if (status) *status = AssetStatus::Invalid;
        return nullptr;
    }
    s.byFile[key] = obj;
    if (status) *status = AssetStatus::Loaded;
    return obj;
}

std::shared_ptr<DataAsset> LoadDataFile(const AssetFile& file, AssetStatus* status, bool quiet) {
    auto& s = S();
    std::string key = "DataAsset\n" + file.path;
    if (auto it = s.byFile.find(key); it != s.byFile.end()) {
        if (status) *status = AssetStatus::Loaded;
        return std::static_pointer_cast<DataAsset>(it->second);
    }
    auto set = [&](AssetStatus st) {
        if (status) *status = st;
        return nullptr;
    };
    auto text = file.ReadText();
    if (!text) {
        Debug::LogError("Data asset '" + file.path + "' could not be read");
        return set(AssetStatus::Invalid);
    }
    std::string why;
    auto j = ParseJson(*text, &why);
    if (j.is_discarded()) {
        Debug::LogError("Data asset '" + file.path + "' is not valid JSON: " + why);
        return set(AssetStatus::Invalid);
    }
    if (!j.is_object() || !j.contains("_type") || !j["_type"].is_string()) {
        if (!quiet)
            Debug::LogError("Data asset '" + file.path +
                            "' is of the wrong shape: expected an object with a \"_type\"");
        return set(AssetStatus::WrongType);
    }
    std::string type = j["_type"].get<std::string>();
    auto obj = ClassRegistry<DataAsset>::Instance().Create(type);
    if (!obj) {
        Debug::LogError("Data asset '" + file.path + "' names unknown class '" + type + "'");
        return set(AssetStatus::Invalid);
    }
    obj->name = file.name;
    obj->typeName = type;
    try {
        FieldSource source(file.path);
        obj->ReadFields(j);
    } catch (const std::exception& e) {
        Debug::LogError("Data asset '" + file.path + "' has bad fields for " + type + ": " +
                        e.what());
        return set(AssetStatus::Invalid);
    }
    s.byFile[key] = obj;
    if (status) *status = AssetStatus::Loaded;
    return obj;
}

std::shared_ptr<void> LoadImageFile(const AssetFile& f) {
    auto bytes = f.ReadBytes();
    if (!bytes) return nullptr;
    auto img = DecodeImage(*bytes, f.name);
    if (!img) {
        Debug::LogError("Image '" + f.path + "' could not be decoded");
        return nullptr;
    }
    return std::make_shared<ImageData>(std::move(*img));
}

float Num(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}

std::shared_ptr<void> LoadSheetFile(const AssetFile& f) {
    AssetStatus st;
    auto image = std::static_pointer_cast<const ImageData>(
        LoadThroughKind(S().kinds.at(typeid(ImageData)), f, &st));
    if (!image) return nullptr;
    auto sheet = std::make_shared<SpriteSheetData>();
    sheet->name = f.name;
    sheet->image = image;
    fs::path frames = fs::path(f.path).replace_extension(".json");
    std::error_code ec;
    if (!fs::is_regular_file(frames, ec)) {
        auto whole = std::make_shared<SpriteData>();
        whole->name = f.name;
        whole->image = image;
        whole->width = static_cast<float>(image->width);
        whole->height = static_cast<float>(image->height);
        sheet->sprites.push_back(whole);
        return sheet;
    }
    AssetFile jf{f.name, frames.string(), f.bundle};
    auto text = jf.ReadText();
    auto j = ParseJson(text ? *text : std::string());
    if (j.is_discarded() || !j.is_object() || !j.contains("sprites") || !j["sprites"].is_array()) {
        Debug::LogError("Sprite sheet frames '" + jf.path +
                        "' are not valid: expected {\"sprites\": [...]}");
        return nullptr;
    }
    for (const auto& e : j["sprites"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            Debug::LogWarning("Sprite without a name in '" + jf.path + "': skipped");
            continue;
        }
        auto sp = std::make_shared<SpriteData>();
        sp->name = e["name"].get<std::string>();
        sp->image = image;
        sp->width = Num(e, "w", 0);
        sp->height = Num(e, "h", 0);
        sp->x = Num(e, "x", 0);
        // Frames count from the top; sprites from the bottom.
        sp->y = static_cast<float>(image->height) - Num(e, "y", 0) - sp->height;
        if (sp->width <= 0 || sp->height <= 0 || sp->x < 0 || sp->y < 0 ||
            sp->x + sp->width > image->width) {
            Debug::LogWarning("Sprite '" + sp->name + "' in '" + jf.path +
                              "' lies outside its image: skipped");
            continue;
        }
        if (auto p = e.find("pivot"); p != e.end() && p->is_array() && p->size() == 2 &&
                                      (*p)[0].is_number() && (*p)[1].is_number())
            sp->pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        if (auto b = e.find("border"); b != e.end() && b->is_array() && b->size() == 4) {
            for (int i = 0; i < 4; ++i)
                if ((*b)[i].is_number()) sp->border[i] = (*b)[i].get<float>();
        }
        sheet->sprites.push_back(sp);
    }
    return sheet;
}

State& S() {
    static State* s = [] {
        auto* st = new State();
        auto add = [&](const std::type_info& t, const char* name, std::vector<std::string> exts,
                       Assets::KindLoader loader) {
            st->kinds[t] = Kind{name, std::move(exts), std::move(loader)};
        };
        add(typeid(TextAsset), "TextAsset", {".txt", ".json", ".csv", ".bytes", ".xml"},
            [](const AssetFile& f) -> std::shared_ptr<void> {
                auto text = f.ReadText();
                if (!text) return nullptr;
                return std::make_shared<TextAsset>(TextAsset{f.name, std::move(*text)});
            });
        add(typeid(JsonAsset), "JsonAsset", {".json"},
            [](const AssetFile& f) -> std::shared_ptr<void> {
                auto text = f.ReadText();
                if (!text) return nullptr;
                std::string why;
                auto j = ParseJson(*text, &why);
                if (j.is_discarded()) {
                    Debug::LogError("'" + f.path + "' is not valid JSON: " + why);
                    return nullptr;
                }
                return std::make_shared<JsonAsset>(JsonAsset{f.name, std::move(j)});
            });
        add(typeid(ObjectTemplate), "ObjectTemplate", {".json"},
            [](const AssetFile& f) -> std::shared_ptr<void> {
                auto text = f.ReadText();
                if (!text) return nullptr;
                std::string why = "not an object";
                auto j = ParseJson(*text, &why);
                if (j.is_discarded() || !j.is_object()) {
                    Debug::LogError("Template '" + f.path + "' is not a JSON object: " + why);
                    return nullptr;
                }
                return std::make_shared<ObjectTemplate>(
                    ObjectTemplate{f.name, std::move(j), f.bundle});
            });
        add(typeid(ImageData), "ImageData", {".png", ".jpg", ".jpeg"}, LoadImageFile);
        add(typeid(SpriteSheetData), "SpriteSheetData", {".png", ".jpg", ".jpeg"}, LoadSheetFile);
        add(typeid(AudioData), "AudioData", {".wav"},
            [](const AssetFile& f) -> std::shared_ptr<void> {
                auto bytes = f.ReadBytes();
                if (!bytes) return nullptr;
                auto a = ParseWav(std::move(*bytes), f.name);
                if (!a) Debug::LogError("Audio clip '" + f.path + "' is not a PCM WAV file");
                return a;
            });
        return st;
    }();
    return *s;
}

// Forgets the cached objects of every file below a folder.
void DropFilesUnder(const std::string& folder) {
    auto& cache = S().byFile;
    const std::string prefix = folder + "/";
    for (auto it = cache.begin(); it != cache.end();) {
        size_t cut = it->first.find('\n');
        if (cut != std::string::npos && it->first.compare(cut + 1, prefix.size(), prefix) == 0)
            it = cache.erase(it);
        else
            ++it;
    }
}

}  // namespace

bool Assets::IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    if (path[0] == '/' || path[0] == '\\') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Assets::FindResourceFile(const std::string& path,
                                                    const std::vector<std::string>& exts,
                                                    AssetStatus* status) {
    if (status) *status = AssetStatus::Missing;
    if (!IsSafeRelativePath(path)) {
        if (status) *status = AssetStatus::Refused;
        return std::nullopt;
    }
    fs::path root = fs::path(Paths::resources) / "resources";
    std::error_code ec;
    for (auto& ext : exts) {
        fs::path candidate = root / (path + ext);
        if (!fs::is_regular_file(candidate, ec)) continue;
        if (!Inside(root, candidate)) {
            Debug::LogError("Asset path '" + path +
                            "' refused: it leads outside the resources folder");
            if (status) *status = AssetStatus::Refused;
            return std::nullopt;
        }
        if (status) *status = AssetStatus::Loaded;
        return candidate.string();
    }
    return std::nullopt;
}

bool Assets::RegisterBundle(const std::string& name, const std::string& folder) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    std::error_code ec;
    if (name.empty() || !fs::is_directory(folder, ec)) {
        Debug::LogError("Content bundle '" + name + "': folder '" + folder + "' not found");
        return false;
    }
    Bundle b;
    b.folder = fs::canonical(folder, ec);
    std::vector<std::string> files;
    // Directory links are not followed; a file link must stay inside the folder.
    for (auto it = fs::recursive_directory_iterator(b.folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        if (it->is_symlink(ec) && !Inside(b.folder, it->path())) {
            Debug::LogError("Content bundle '" + name + "': '" + it->path().string() +
                            "' links outside the bundle: ignored");
            continue;
        }
        files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    for (auto& f : files) b.byName[fs::path(f).stem().string()].push_back(f);
    // Files of a folder registered again (a bundle unpacked anew) are read afresh.
    DropFilesUnder(b.folder.string());
    if (auto old = s.bundles.find(name); old != s.bundles.end())
        DropFilesUnder(old->second.folder.string());
    s.bundles[name] = std::move(b);
    s.byRequest.clear();
    return true;
}

void Assets::UnregisterBundle(const std::string& name) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (auto b = s.bundles.find(name); b != s.bundles.end())
        DropFilesUnder(b->second.folder.string());
    s.bundles.erase(name);
    s.byRequest.clear();
}

void Assets::DiscardBundle(const std::string& name, const std::string& reason) {
    std::string folder;
    std::map<int, DiscardListener> listeners;
    {
        auto& s = S();
        std::lock_guard lock(s.mutex);
        auto b = s.bundles.find(name);
        if (b == s.bundles.end()) return;
        folder = b->second.folder.string();
        listeners = s.discardListeners;
    }
    Debug::LogError("Content bundle '" + name + "' is broken (" + reason +
                    "): discarded, the built-in resources are used");
    UnregisterBundle(name);
    for (auto& [id, fn] : listeners) fn(name, folder);
}

int Assets::AddDiscardListener(DiscardListener listener) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    int id = s.nextListener++;
    s.discardListeners[id] = std::move(listener);
    return id;
}

void Assets::RemoveDiscardListener(int id) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.discardListeners.erase(id);
}

bool Assets::IsBundleRegistered(const std::string& name) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.bundles.count(name) > 0;
}

bool Assets::BundleContains(const std::string& bundle, const std::string& path) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto b = s.bundles.find(bundle);
    if (b == s.bundles.end() || !IsSafeRelativePath(path)) return false;
    return b->second.byName.count(FileNameOf(path)) > 0;
}

std::vector<std::string> Assets::BundleAssetNames(const std::string& bundle) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    if (auto b = s.bundles.find(bundle); b != s.bundles.end())
        for (auto& [k, v] : b->second.byName) out.push_back(k);
    return out;
}

void Assets::AddKind(const std::type_info& type, std::vector<std::string> extensions,
                     KindLoader loader) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    for (auto& e : extensions) e = Lower(e);
    s.kinds[type] = Kind{type.name(), std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> Assets::LoadKind(const std::type_info& type, const std::string& bundle,
                                       const std::string& path, AssetStatus* status) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto k = s.kinds.find(type);
    if (k == s.kinds.end()) {
        Debug::LogError(std::string("No loader for assets of kind ") + type.name());
        if (status) *status = AssetStatus::WrongType;
        return nullptr;
    }
    std::string reqKey = k->second.name + '\n' + bundle + '\n' + path;
    if (auto it = s.byRequest.find(reqKey); it != s.byRequest.end()) {
        if (status) *status = AssetStatus::Loaded;
        return it->second;
    }
    Found f = Resolve(bundle, path, k->second.extensions);
    if (f.status != AssetStatus::Loaded) {
        if (status) *status = f.status;
        return nullptr;
    }
    auto obj = LoadThroughKind(k->second, f.file, status);
    if (obj) s.byRequest[reqKey] = obj;
    return obj;
}

std::shared_ptr<void> Assets::LoadFileKind(const std::type_info& type, const AssetFile& file,
                                           AssetStatus* status) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto k = s.kinds.find(type);
    if (k == s.kinds.end()) {
        Debug::LogError(std::string("No loader for assets of kind ") + type.name());
        if (status) *status = AssetStatus::WrongType;
        return nullptr;
    }
    return LoadThroughKind(k->second, file, status);
}

std::shared_ptr<DataAsset> Assets::LoadDataAsset(const std::string& bundle, const std::string& path,
                                                 AssetStatus* status) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    std::string reqKey = "DataAsset\n" + bundle + '\n' + path;
    if (auto it = s.byRequest.find(reqKey); it != s.byRequest.end()) {
        if (status) *status = AssetStatus::Loaded;
        return std::static_pointer_cast<DataAsset>(it->second);
    }
    Found f = Resolve(bundle, path, {".json"});
    if (f.status != AssetStatus::Loaded) {
        if (status) *status = f.status;
        return nullptr;
    }
    auto obj = LoadDataFile(f.file, status, false);
    if (obj) s.byRequest[reqKey] = obj;
    return obj;
}

std::vector<std::shared_ptr<void>> Assets::LoadAllKind(const std::type_info& type,
                                                       const std::string& bundle) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<std::shared_ptr<void>> out;
    auto k = s.kinds.find(type);
    auto b = s.bundles.find(bundle);
    if (k == s.kinds.end() || b == s.bundles.end()) return out;
    for (auto& [name, files] : b->second.byName) {
        bool done = false;
        for (auto& ext : k->second.extensions) {
            for (auto& f : files) {
                if (Lower(fs::path(f).extension().string()) != ext) continue;
                if (auto obj = LoadThroughKind(k->second, AssetFile{name, f, bundle}, nullptr))
                    out.push_back(obj);
                done = true;
                break;
            }
            if (done) break;
        }
    }
    return out;
}

std::vector<std::shared_ptr<DataAsset>> Assets::LoadAllData(const std::string& bundle) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<std::shared_ptr<DataAsset>> out;
    auto b = s.bundles.find(bundle);
    if (b == s.bundles.end()) return out;
    for (auto& [name, files] : b->second.byName) {
        for (auto& f : files) {
            if (Lower(fs::path(f).extension().string()) != ".json") continue;
            if (auto a = LoadDataFile(AssetFile{name, f, bundle}, nullptr, true)) out.push_back(a);
            break;
        }
    }
    return out;
}

std::shared_ptr<const SpriteData> Assets::LoadSprite(const std::string& bundle,
                                                     const std::string& sheetPath,
                                                     const std::string& spriteName,
                                                     AssetStatus* status) {
    auto sheet = Load<SpriteSheetData>(bundle, sheetPath, status);
    if (!sheet) return nullptr;
    auto sp = sheet->Find(spriteName);
    if (!sp) {
        Debug::LogWarning("Sprite '" + spriteName + "' not found in sheet '" + sheetPath + "'");
        if (status) *status = AssetStatus::Missing;
    }
    return sp;
}

std::vector<std::shared_ptr<const SpriteData>> Assets::LoadAllSprites(
    const std::string& bundle, const std::string& sheetPath) {
    auto sheet = Load<SpriteSheetData>(bundle, sheetPath);
    return sheet ? sheet->sprites : std::vector<std::shared_ptr<const SpriteData>>{};
}

void Assets::ClearCache() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.byFile.clear();
    s.byRequest.clear();
}

void Assets::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.byFile.clear();
    s.byRequest.clear();
    s.bundles.clear();
}

}  // namespace engine
