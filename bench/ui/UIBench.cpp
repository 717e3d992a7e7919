// A menu-like screen of 300 widgets: a scaled canvas, a header, a scroll view whose content
// is a vertical list of 12 rows (horizontal groups of 4 buttons with labels) fitted to its
// children, and a 4x4 grid of toggles in one group.
#include <benchmark/benchmark.h>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITestDriver.h"

namespace {

using namespace engine;

// Creates one widget under the parent and adds it to the count, so the count stays right only if
// widgets are made through here. The rectangle replaces the plain transform before it is parented
// and placed.
RectTransform* Rect(Transform* parent, const std::string& name, Vector2 anchorMin,
                    Vector2 anchorMax, Vector2 pos, Vector2 size, int* count) {
    auto* go = GameObject::Create(name);
    auto* rt = go->UseTransform<RectTransform>();
    rt->SetParent(parent, false);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    ++*count;
    return rt;
}

// Builds the screen for one benchmark and clears the engine when it goes out of scope, so pointers
// into it are valid only while it lives. The canvas and the event system are not counted as
// widgets.
struct Screen300 {
    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    int widgets = 0;

    Screen300() {
        auto& eng = Engine::Instance();
        eng.Reset();
        Input::Reset();
        RegisterUIClasses();
        InstallUIHooks();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* cgo = GameObject::Create("Canvas");
        cgo->UseTransform<RectTransform>();
        canvas = cgo->AddComponent<Canvas>();
        cgo->AddComponent<CanvasScaler>();
        cgo->AddComponent<GraphicRaycaster>();
        Transform* root = canvas->transform();
        // Stretched along the top edge and 80 high. With a centred pivot, the offset of -40 puts
        // its top on the top of the canvas.
        auto* header = Rect(root, "Header", {0, 1}, {1, 1}, {0, -40}, {0, 80}, &widgets);
        header->gameObject()->AddComponent<Image>();
        auto* title = Rect(header, "Title", {0, 0}, {1, 1}, {0, 0}, {0, 0}, &widgets);
        title->gameObject()->AddComponent<Text>()->SetText("SELECT TEAM");

        // Takes the left 60 percent below the header: 80 is cut from the height and the centre is
        // moved down by 40. On a canvas 720 high the view is 640 high.
        auto* view = Rect(root, "Scroll View", {0, 0}, {0.6f, 1}, {0, -40}, {0, -80}, &widgets);
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Rect(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, &widgets);
        // With the pivot at the top, the content grows downwards when the fitter changes its
        // height.
        content->SetPivot({0.5f, 1});
        auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        list->SetSpacing(8);
        list->childForceExpandHeight = false;
        // The height follows the rows: 12 rows of 90 and 11 gaps of 8 ask for 1168, before any
        // padding.
        content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        scroll->SetContent(content);
        scroll->horizontal = false;
        // Each row adds 17 widgets: itself and four buttons of four widgets each. The twelve rows
        // make 204 widgets and 48 buttons, numbered 0 to 47 by r * 4 + b.
        for (int r = 0; r < 12; ++r) {
            auto* row =
                Rect(content, "Row" + std::to_string(r), {0, 1}, {0, 1}, {0, 0}, {0, 0}, &widgets);
            row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(90);
            row->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(6);
            for (int b = 0; b < 4; ++b) {
                // Position and size are left at zero because the row's layout group arranges the
                // buttons.
                auto* btn = Rect(row, "Player" + std::to_string(r * 4 + b), {0, 0}, {0, 0}, {0, 0},
                                 {0, 0}, &widgets);
                btn->gameObject()->AddComponent<Image>();
                btn->gameObject()->AddComponent<Button>();
                auto* name = Rect(btn, "Name", {0, 0}, {1, 0.5f}, {0, 0}, {0, 0}, &widgets);
                name->gameObject()->AddComponent<Text>()->SetText("Player " +
                                                                  std::to_string(r * 4 + b));
                auto* icon = Rect(btn, "Icon", {0, 0.5f}, {1, 1}, {0, 0}, {0, 0}, &widgets);
                // The icon is not a raycast target, so a pointer over it reaches the button
                // behind.
                icon->gameObject()->AddComponent<Image>()->raycastTarget = false;
                auto* stat = Rect(btn, "Stat", {0.7f, 0.7f}, {1, 1}, {0, 0}, {0, 0}, &widgets);
                stat->gameObject()->AddComponent<Text>()->SetText("99");
            }
        }
        auto* grid = Rect(root, "Filters", {0.6f, 0}, {1, 1}, {0, -40}, {0, -80}, &widgets);
        auto* gl = grid->gameObject()->AddComponent<GridLayoutGroup>();
        gl->cellSize = {110, 60};
        gl->spacing = {8, 8};
        gl->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        // Four columns of 110 with three gaps of 8 take 464 in width.
        gl->SetConstraintCount(4);
        auto* group = grid->gameObject()->AddComponent<ToggleGroup>();
        // The toggles fill whatever is left up to 300. The header, scroll view, rows and grid come
        // to 209, so 91 toggles are made, "Filter209" to "Filter299". Adding widgets above lowers
        // the number of toggles, not the total.
        while (widgets < 300) {
            auto* t = Rect(grid, "Filter" + std::to_string(widgets), {0, 0}, {0, 0}, {0, 0}, {0, 0},
                           &widgets);
            t->gameObject()->AddComponent<Image>();
            t->gameObject()->AddComponent<Toggle>()->SetGroup(group);
        }
        // Both steps run during set-up, so the first layout of the new screen is not charged to
        // the timed loops.
        eng.Step();
        eng.Step();
    }
    ~Screen300() { Engine::Instance().Reset(); }
};

// Every layout of the screen rebuilt (as after a resize or a refill of the list).
void BM_LayoutRebuildAll(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Screen300 s;
    // The groups are collected once, outside the timing; the pointers hold because nothing is
    // created or destroyed in the loop.
    std::vector<RectTransform*> roots;
    for (auto* g : World::Instance().FindObjectsOfType<LayoutGroup>())
        roots.push_back(g->rectTransform());
    for (auto _ : state) {
        // Marking is repeated in each iteration because a rebuild works on what is marked dirty.
        // RebuildDirty is called directly, without an engine step, so layout alone is timed.
        for (auto* rt : roots) LayoutRebuilder::MarkLayoutForRebuild(rt);
        LayoutRebuilder::RebuildDirty();
    }
    state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_LayoutRebuildAll);

// One raycast through the whole screen at changing points.
void BM_HitTest(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Screen300 s;
    int i = 0;
    for (auto _ : state) {
        // The strides share no factor with 1280 and 720, so the points spread over the whole area
        // instead of repeating a short cycle. At i = 100 the point is (1140, 260).
        Vector2 p(static_cast<float>((i * 37) % 1280), static_cast<float>((i * 53) % 720));
        auto hits = EventSystem::RaycastAll(p);
        benchmark::DoNotOptimize(hits.data());
        ++i;
    }
    state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_HitTest);

// A whole frame with the mouse moving over the screen and one list text changing (its row
// and the list re-laid out), plus the draw lists the renderer would take.
void BM_Frame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Screen300 s;
    // All 48 buttons have a child called "Name"; any one of them serves, since changing it dirties
    // its row and the list.
    auto* label = UITestDriver::Find("Name")->GetComponent<Text>();
    int i = 0;
    for (auto _ : state) {
        // The move is queued before the step so that this same frame handles it.
        Input::QueueMouseMove(
            {static_cast<float>((i * 37) % 1280), static_cast<float>((i * 53) % 720)});
        // The two texts alternate, so the label really changes in each iteration and its layout
        // cannot be reused.
        label->SetText(i % 2 ? "A longer player name" : "Short");
        Engine::Instance().Step();
        auto lists = UISystem::CollectDrawLists();
        benchmark::DoNotOptimize(lists.data());
        ++i;
    }
    state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_Frame);

// Collects the lists from a screen that does not change, with no step in the loop, so neither
// layout nor input is in the time.
void BM_DrawLists(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Screen300 s;
    size_t items = 0;
    for (auto _ : state) {
        auto lists = UISystem::CollectDrawLists();
        // Counts the first list only, and gives 0 when there are no lists. The value reported is
        // that of the last iteration.
        items = lists.empty() ? 0 : lists[0].items.size();
        benchmark::DoNotOptimize(lists.data());
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_DrawLists);

}  // namespace
