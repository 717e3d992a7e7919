/*
 * Keeps one Dear ImGui context and its font atlas in a single process-wide Layer. BeginFrame sets
 * both up on first use and opens a frame; callers then add draw lists, and EndFrame closes the
 * frame and returns them. The inFrame flag pairs the two calls: a BeginFrame without its EndFrame
 * drops the open frame, and an EndFrame without a frame gives null. Shutdown empties the Layer,
 * after which Init can run again.
 */
#include "engine/render/ImGuiLayer.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ObjectBuilder.h"

namespace engine {

namespace {
struct Layer {
    ImGuiContext* context = nullptr;
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
    std::shared_ptr<Texture2D> atlas;
    std::string path;
    bool inFrame = false;
};
Layer& L() {
    // Allocated once and never deleted, so no static destructor releases the atlas texture at
    // process exit; Shutdown does that.
    static auto* l = new Layer();
    return *l;
}

std::string FindFont(const char* file) {
    const std::vector<std::string> dirs = {Paths::resources + "/fonts",
                                           "/usr/share/fonts/truetype/dejavu",
                                           "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu"};
    // With the error_code overload, exists() reports a failed lookup as false instead of throwing,
    // and the search moves on.
    std::error_code ec;
    for (const auto& d : dirs) {
        const std::string p = d + "/" + file;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return "";
}
}  // namespace

void ImGuiLayer::Init() {
    auto& l = L();
    if (l.context) return;
    IMGUI_CHECKVERSION();
    l.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no settings file beside the game
    io.LogFilename = nullptr;
    // Lets ImGui split lists of more than 64K vertices although its indices have 16 bits; the
    // drawing side must add each command's VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Latin-1 and the rupee sign the screens show.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x20B9, 0x20B9, 0};
    l.path = FindFont("DejaVuSans.ttf");
    if (!l.path.empty()) {
        l.regular = io.Fonts->AddFontFromFileTTF(l.path.c_str(), kFontSize, nullptr, ranges);
        const std::string boldPath = FindFont("DejaVuSans-Bold.ttf");
        if (!boldPath.empty())
            l.bold = io.Fonts->AddFontFromFileTTF(boldPath.c_str(), kFontSize, nullptr, ranges);
    }
    if (!l.regular) {
        Debug::LogWarning(
            "ImGuiLayer : DejaVuSans.ttf not found (fonts-dejavu-core), using the built-in font");
        l.path.clear();
        ImFontConfig cfg;
        cfg.SizePixels = kFontSize;
        l.regular = io.Fonts->AddFontDefault(&cfg);
    }
    if (!l.bold) l.bold = l.regular;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    l.atlas = Texture2D::Create(w, h);
    l.atlas->name = "FontAtlas";
    l.atlas->wrapMode = TextureWrapMode::Clamp;
    // The atlas is addressed top-down by ImGui's uvs; keep its rows as they are.
    std::vector<Color32> px(static_cast<size_t>(w) * h);
    // Needs Color32 to be four bytes in RGBA order, and must come before ClearTexData, which frees
    // the memory that pixels points to.
    std::memcpy(px.data(), pixels, px.size() * 4);
    l.atlas->SetPixels32(px);
    l.atlas->Apply();
    // ImGui gets a bare pointer here; l.atlas is what keeps the texture alive.
    io.Fonts->SetTexID(static_cast<ImTextureID>(l.atlas.get()));
    io.Fonts->ClearTexData();
}

void ImGuiLayer::Shutdown() {
    auto& l = L();
    if (!l.context) return;
    if (l.inFrame) ImGui::EndFrame();
    ImGui::DestroyContext(l.context);
    l = Layer();
}

bool ImGuiLayer::ready() { return L().context != nullptr; }
ImFont* ImGuiLayer::font(bool bold) { return bold ? L().bold : L().regular; }
Texture2D* ImGuiLayer::fontTexture() { return L().atlas.get(); }
const std::string& ImGuiLayer::fontPath() { return L().path; }

void ImGuiLayer::BeginFrame(int width, int height, float deltaTime) {
    Init();
    auto& l = L();
    // Closed without Render, so the draw lists of the unfinished frame are discarded.
    if (l.inFrame) ImGui::EndFrame();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize =
        ImVec2(static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height)));
    // ImGui asserts on a step that is not positive, so a zero or negative one counts as 1/60 s.
    io.DeltaTime = deltaTime > 0 ? deltaTime : 1.0f / 60.0f;
    ImGui::NewFrame();
    l.inFrame = true;
}

// The returned data belongs to ImGui and holds until the next NewFrame or Shutdown.
ImDrawData* ImGuiLayer::EndFrame() {
    auto& l = L();
    if (!l.inFrame) return nullptr;
    l.inFrame = false;
    ImGui::Render();
    return ImGui::GetDrawData();
}

}  // namespace engine
