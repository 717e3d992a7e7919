#pragma once
#include <functional>
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Hit found by a canvas raycast.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    class Canvas* canvas = nullptr;
    int depth = 0;  // draw order within the canvas; higher is nearer the viewer
    Vector2 screenPosition{0, 0};
};

// Root of a UI tree. Screen-space canvases cover the screen at the scale factor (set directly
// or by a CanvasScaler); world-space canvases are placed like any object and are projected by
// the camera projection the renderer installs.
class Canvas : public UIBehaviour {
public:
    enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    Canvas() = default;
    Canvas(const Canvas& o);
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    bool overrideSorting = false;
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s);
    float referencePixelsPerUnit = 100.0f;
    bool pixelPerfect = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Places a root screen-space canvas over the screen.
    void UpdateScreenRect();

    // Enabled root canvases, in enable order.
    static std::vector<Canvas*> RootCanvases();
    // Root canvases and nested canvases that override sorting: each is drawn and hit-tested
    // on its own, by sorting order (overlays over the others).
    static std::vector<Canvas*> SortingCanvases();
    // A nested canvas that sorts on its own.
    bool sortsOnItsOwn() const { return overrideSorting && !isRootCanvas(); }
    // Render mode of the root canvas above it.
    RenderMode effectiveRenderMode() const;
    static Canvas* RootCanvasOf(const GameObject* go);
    // Brings every canvas's sizes and layouts up to date now.
    static void ForceUpdateCanvases();

    // Camera projection for world-space canvases (installed by the renderer).
    struct Projection {
        std::function<Vector3(Vector3)> worldToScreenPoint;
        std::function<Ray(Vector2)> screenPointToRay;
    };
    static Projection& projection();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

// Sets its canvas's scale factor from the screen size.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode : int {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode : int { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override { Apply(); }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  // constant pixel size
    Vector2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 width, 1 height, logarithmic between

    // Scale for a screen size.
    float ComputeScale(Vector2 screen) const;
    void Apply();
};

// True when an enabled canvas on the object sorts on its own (override sorting).
bool SortsSeparately(const Transform* t);

// Makes its canvas's graphics reachable by pointer raycasts.
class GraphicRaycaster : public UIBehaviour {
public:
    void ReadFields(const nlohmann::json& f) override;
    bool ignoreReversedGraphics = true;
    // Hits under a screen point, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
};

// Alpha, interactivity and raycast blocking for a subtree.
class CanvasGroup : public UIBehaviour {
public:
    void ReadFields(const nlohmann::json& f) override;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined over the enabled groups from go upward, stopping after one that ignores its
    // parents.
    static float GroupAlpha(const GameObject* go);
    static bool GroupsAllowInteraction(const GameObject* go);
    static bool GroupsBlockRaycasts(const GameObject* go);
};

}  // namespace engine
