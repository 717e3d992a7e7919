#pragma once
// Layout helpers with no game logic: an endless marquee, a hot zone that scrolls a list while
// a card is dragged over it, a list that rises by itself and cannot be dragged, and the removal
// of pointer hits from the graphics below an object.
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class RectTransform;
class Scrollbar;
class ScrollRect;
}  // namespace engine

namespace cricket {

class AutoScrollWidget : public engine::UIBehaviour {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Update() override;

    engine::RectTransform* parentRectTransform = nullptr;
    float scrollSpeed = 2.0f;
    float gapBetweenItems = 0.0f;
    float eachItemWidth = 0.0f;
    std::vector<engine::RectTransform*> elements;
    bool _canScroll = false;
    float _lastElementPos = 0.0f;
};

class AutoSmoothScroll : public engine::UIBehaviour,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Update() override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void BeginAutoScroll();

    bool topSide = false;
    bool bottomSide = false;
    engine::Scrollbar* currentScrollBar = nullptr;
    float scrollSpeed = 1.5f;
    bool canScroll = false;
    // The squad editor's floating card, shown while a card is dragged.
    engine::GameObject* _movablePrefab = nullptr;

private:
    bool CardShown() const;
    engine::ScrollRect* ListOf() const;
};

class InfinitScroll : public engine::UIBehaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Start() override;
    void Update() override;
    void ResetContentPos();
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    engine::ScrollRect* scrollRect = nullptr;
    float scrollSpeed = 500.0f;
    bool startScrolling = false;
    float offsetVal = 732.0f;
    engine::RectTransform* contentRecttransform = nullptr;
};

class RemoveRaycastTarget_UI : public engine::UIBehaviour {
public:
    void ReadFields(const nlohmann::json& f) override;
    void RemoveRaycast();
    bool image = false;
    bool text = false;
};

}  // namespace cricket
