#pragma once
// An endless carousel over a one-axis scroll view: items that leave one side move to the other
// end, items shrink with their distance from the centre, the largest is selected and drawn on
// top, and the content glides until the selection is centred. Items are named "1" to n.
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Text;
struct ObjectTemplate;
}  // namespace engine

namespace cricket {

class IScreen;

namespace Presentation {

class CircularItem : public engine::UIBehaviour {
public:
    void OnEnable() override;
    void Start() override;

    float GetScale() const;
    float GetWidth() const;
    float GetHeight() const;
    float GetScaledWidth() const { return GetWidth() * GetScale(); }
    float GetScaledHeight() const { return GetHeight() * GetScale(); }
    engine::Vector3 GetLocalPosition() const;
    engine::Vector3 GetPosition() const;
    engine::RectTransform* GetRect() const { return rect.get(); }
    void SetScale(float s);
    void SetPosition(float x, float y);

    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Text> progressiveAlphaText;
};

// A decoration inside the content that stays where it is on screen.
class CircularStatic : public engine::UIBehaviour {
public:
    void Start() override;
    void Update() override { ResetToInitialPosition(); }
    void ResetToInitialPosition();
    engine::Vector3 initPos{0, 0, 0};
    bool started = false;
};

class CircularScroll : public engine::UIBehaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IScrollHandler {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;

    void SetParent(IScreen* screen);
    void Init();
    void ClearAll();
    CircularItem* GetSelectedItem() const { return currentHighlighted; }
    engine::GameObject* GetHighlightedItem() const {
        return currentHighlighted ? currentHighlighted->gameObject() : nullptr;
    }
    void MoveToNextFlag(int direction);  // 1 left, 0 right

    void AllignItems();
    void ResetItems();
    void MoveFirstToLast();
    void MoveLastToFirst();
    void UpdateItems();
    void ScaleItems();
    void ReOrderItems();
    // Scale of an item at a distance from the centre: clamp((W x f - d) / (W x f), 0.9, 1).
    static float ScaleAt(float distance, float viewport, float scaleFactor);

    std::vector<std::shared_ptr<engine::ObjectTemplate>> itemPrefabs;
    bool duplicate = false;
    float offset = -10.0f;
    bool isVertical = false;
    float scaleFactor = 1.0f;
    bool scaleDownItemsOnScorll = true;
    float forceStopVel = 100.0f;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Vector3 prevScrollPos{0, 0, 0};
    engine::Ref<engine::RectTransform> touchRect, contentRect;
    engine::PathRef<engine::Button> leftArrow, rightArrow;
    std::vector<CircularItem*> intialOrder, items;
    float timer = 0.0f;
    CircularItem* currentHighlighted = nullptr;
    CircularStatic* layer = nullptr;
    std::string _objName = "Content";
    bool _TextFadeAway = false;
    bool ChangeTextColor = false;
    bool Scrollcheck = false;
    int countAfter_Init = -1;
    float initialBackOffset = 10.0f;
    bool buttonClicked = false;
    IScreen* currentScreen = nullptr;
    bool isDragging = false;
    bool isLerpStart = false;
    engine::Vector2 lerpDt{0, 0}, initPos{0, 0};

private:
    float Axis(engine::Vector2 v) const { return isVertical ? v.y : v.x; }
    float Axis(engine::Vector3 v) const { return isVertical ? v.y : v.x; }
    float ViewSize() const;
    void Recolour();
    void Nudge(float sign);
};

}  // namespace Presentation
}  // namespace cricket
