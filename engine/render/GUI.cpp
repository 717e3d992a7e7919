#include "engine/render/GUI.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/render/CanvasDrawer.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct GUIState {
    std::vector<GUI::DrawnLabel> labels;
    int64_t frame = -1;
};
GUIState& S() {
    static GUIState s;
    return s;
}
ImU32 ToImColor(const Color& c) {
    auto b = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}
}  // namespace

Color GUI::contentColor = Color::white();

void GUI::Label(const Rect& r, const std::string& text, const GUIStyle& style) {
    auto& s = S();
    if (s.frame != Time::frameCount) {
        s.labels.clear();
        s.frame = Time::frameCount;
    }
    const Color color = style.textColor * contentColor;
    s.labels.push_back({r, text, style.fontSize, color});
    if (!ImGui::GetCurrentContext() || !ImGuiLayer::ready()) return;
    const float size = static_cast<float>(std::max(1, style.fontSize));
    const auto lines = CanvasDrawer::BreakLines(text, size, r.width);
    if (lines.empty()) return;
    const float blockH = size * static_cast<float>(lines.size());
    const int a = static_cast<int>(style.alignment);  // upper/middle/lower x left/center/right
    const int row = a / 3, col = a % 3;
    float y = row == 0 ? r.y : row == 1 ? r.y + (r.height - blockH) / 2 : r.yMax() - blockH;
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    dl->PushClipRect(ImVec2(r.x, r.y), ImVec2(r.xMax(), r.yMax()), true);
    for (const auto& line : lines) {
        const float x = col == 0   ? r.x
                        : col == 1 ? r.x + (r.width - line.width) / 2
                                   : r.xMax() - line.width;
        dl->AddText(ImGuiLayer::font(), size, ImVec2(std::round(x), std::round(y)),
                    ToImColor(color), line.text.c_str(), line.text.c_str() + line.text.size());
        y += size;
    }
    dl->PopClipRect();
}

const std::vector<GUI::DrawnLabel>& GUI::lastLabels() { return S().labels; }
int64_t GUI::lastLabelFrame() { return S().frame; }

}  // namespace engine
