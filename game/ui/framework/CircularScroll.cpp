/*
 * Builds the carousel's items, recycles them as the content scrolls, and brings the selected one
 * to the centre. SetParent supplies the screen and may run Init, which creates the items, collects
 * them and lays them out. Movement then reaches UpdateItems from the scroll view's callback and
 * from Update. UpdateItems wraps an end item when needed, then rescales and re-sorts, and the sort
 * picks currentHighlighted. Two lists hold the same item pointers: intialOrder runs along the
 * scroll axis, while items runs from smallest to largest scale. Update starts the centring glide
 * once scrolling is slow and no drag is active.
 */
#include "game/ui/framework/CircularScroll.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/Utils.h"
#include "game/ui/framework/IScreen.h"
#include "game/ui/framework/UIUtil.h"

namespace cricket::Presentation {

namespace {
// The item number of a name; none (logged) for a name that is not a whole number.
std::optional<int> ItemNumber(const std::string& name) {
    // The whole name must be consumed: "12" gives 12, while "12a", " 12", an empty name or a
    // number too large for int gives none. The callers write the log line.
    int v = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
    if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return v;
}
// Null for a null component and also for one whose transform is not a RectTransform.
engine::RectTransform* RectOf(engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
}  // namespace

// ---- Item --------------------------------------------------------------------------------------

void CircularItem::OnEnable() { rect = RectOf(this); }

void CircularItem::Start() {
    // Until this has run, SetScale changes the scale but leaves the text alpha alone.
    progressiveAlphaText = gameObject()->GetComponentInChildren<engine::Text>(true);
}

// One axis is enough, because SetScale writes the same value to all three.
float CircularItem::GetScale() const { return transform()->localScale().x; }
// Layout size before scaling, or 0 without a rect. Spacing uses this size; the wrap tests use the
// scaled one.
float CircularItem::GetWidth() const { return rect ? rect->rect().width : 0.0f; }
float CircularItem::GetHeight() const { return rect ? rect->rect().height : 0.0f; }
engine::Vector3 CircularItem::GetLocalPosition() const { return transform()->localPosition(); }
engine::Vector3 CircularItem::GetPosition() const { return transform()->position(); }

void CircularItem::SetScale(float s) {
    transform()->SetLocalScale({s, s, s});
    // The text fades together with the size: a scale of 0.95 also gives an alpha of 0.95.
    if (auto* t = progressiveAlphaText.get()) {
        auto c = t->color();
        c.a = s;
        t->SetColor(c);
    }
}

void CircularItem::SetPosition(float x, float y) { transform()->SetLocalPosition({x, y, 0}); }

// ---- Static decoration
// ---------------------------------------------------------------------------

void CircularStatic::Start() {
    // This is a world position, so restoring it cancels whatever movement the parent content made.
    initPos = transform()->position();
    started = true;
}

void CircularStatic::ResetToInitialPosition() {
    // The carousel's listeners can call this before Start. Without the flag the decoration would
    // jump to the zero vector that initPos begins with.
    if (started) transform()->SetPosition(initPos);
}

// ---- Carousel ----------------------------------------------------------------------------------

void CircularScroll::ReadFields(const nlohmann::json& f) {
    // The quoted names are keys in the layout data, so their spelling has to match that data
    // exactly, "scaleDownItemsOnScorll" included.
    engine::FieldReader r(f, "CircularScroll", engine::FieldReader::Style::Layout);
    r("duplicate", duplicate);
    r("offset", offset);
    r("isVertical", isVertical);
    r("scaleFactor", scaleFactor);
    r("scaleDownItemsOnScorll", scaleDownItemsOnScorll);
    r("forceStopVel", forceStopVel);
    r("_objName", _objName);
    r("_TextFadeAway", _TextFadeAway);
    r("ChangeTextColor", ChangeTextColor);
    r("initialBackOffset", initialBackOffset);
    ReadRef(f, "leftArrow", leftArrow);
    ReadRef(f, "rightArrow", rightArrow);
}

void CircularScroll::Awake() {
    engine::UIBehaviour::Awake();
    scroll = gameObject()->GetComponent<engine::ScrollRect>();
    touchRect = rectTransform();
    if (auto* s = scroll.get()) {
        // Wrapping moves items, not the content, so the content's own position can drift without
        // limit in either direction. A mode that held it within bounds would end the endless
        // scroll.
        s->movementType = engine::ScrollRect::MovementType::Unrestricted;
        s->vertical = isVertical;
        s->horizontal = !isVertical;
        // The listener ignores the reported value. UpdateItems compares the content's world
        // position with prevScrollPos, which only Update refreshes.
        s->onValueChanged.AddListener([this](engine::Vector2) {
            UpdateItems();
            if (layer) layer->ResetToInitialPosition();
        });
    }
    if (auto* l = leftArrow.Get(gameObject()))
        l->onClick.AddListener([this] { MoveToNextFlag(1); });
    if (auto* r = rightArrow.Get(gameObject()))
        r->onClick.AddListener([this] { MoveToNextFlag(0); });
}

void CircularScroll::OnEnable() {
    if (auto* s = scroll.get()) {
        engine::Debug::Log(std::string("Scroll Rect IsHorizontal: ") +
                           (s->horizontal ? "True" : "False"));
        engine::Debug::Log(std::string("Scroll Rect is Enabled ") +
                           (s->enabled() ? "True" : "False"));
    } else {
        engine::Debug::LogError("SCROLL RECT IS NULL");
    }
}

void CircularScroll::OnBeginDrag(engine::PointerEventData&) {
    isDragging = true;
    // A drag hands the selection back to ReOrderItems, which leaves it alone while buttonClicked
    // is set.
    buttonClicked = false;
}
void CircularScroll::OnDrag(engine::PointerEventData&) {
    isDragging = true;
    buttonClicked = false;
}
void CircularScroll::OnEndDrag(engine::PointerEventData&) { isDragging = false; }
void CircularScroll::OnScroll(engine::PointerEventData&) {
    if (layer) layer->ResetToInitialPosition();
}

void CircularScroll::SetParent(IScreen* screen) {
    currentScreen = screen;
    const bool haveItems = !gameObject()->GetComponentsInChildren<CircularItem>(true).empty();
    // With no templates and no ready-made items nothing is built yet; the owner can fill
    // itemPrefabs and call Init itself later.
    if (!itemPrefabs.empty() || haveItems) Init();
}

void CircularScroll::Init() {
    // Item clicks are forwarded to the screen, so SetParent has to come before Init.
    if (!currentScreen) {
        engine::Debug::LogError("Current Screen is null, Init Failed.");
        return;
    }
    Scrollcheck = true;
    auto* content = Utils::FindChildGameObject(transform(), _objName, true);
    contentRect = content ? dynamic_cast<engine::RectTransform*>(content->transform()) : nullptr;
    // With duplicate set, templates 1, 2, 3 become the row 1, 2, 3, 1, 2, 3. Init does not remove
    // earlier items, so calling it again adds another set.
    const int passes = duplicate ? 2 : 1;
    for (int pass = 0; pass < passes && contentRect; ++pass)
        for (auto& t : itemPrefabs) {
            if (!t) continue;
            auto* item = engine::Instantiate(*t, contentRect.get());
            if (!item) continue;
            // Drops the 7-character suffix, so "3(Clone)" becomes "3". ItemNumber would reject the
            // longer name and the arrows could not find the item.
            if (auto p = item->name.find("(Clone)"); p != std::string::npos) item->name.erase(p, 7);
            if (auto* b = item->GetComponent<engine::Button>())
                b->onClick.AddListener([this, b] {
                    if (currentScreen) currentScreen->OnClick(b);
                });
        }
    AllignItems();
    // Starts the nudge sequence at the end of Update.
    countAfter_Init = 0;
}

void CircularScroll::ClearAll() {
    itemPrefabs.clear();
    for (auto* item : gameObject()->GetComponentsInChildren<CircularItem>(true))
        engine::Destroy(item->gameObject());
    // These are plain pointers to the items just destroyed, so all must be dropped. A null
    // currentHighlighted also makes Update and UpdateItems return at once.
    currentHighlighted = nullptr;
    items.clear();
    intialOrder.clear();
}

float CircularScroll::ViewSize() const {
    auto* r = touchRect.get();
    return isVertical ? UIUtil::GetHeight(r) : UIUtil::GetWidth(r);
}

void CircularScroll::AllignItems() {
    items = gameObject()->GetComponentsInChildren<CircularItem>(true);
    if (items.empty()) return;
    layer = gameObject()->GetComponentInChildren<CircularStatic>(true);
    // Sets the rect here as well, for items whose OnEnable has not run; the wrap and scale steps
    // dereference it unchecked.
    for (auto* i : items) i->rect = RectOf(i);
    intialOrder = items;
    ResetItems();
}

void CircularScroll::ResetItems() {
    // Lays items out from the low edge of the view. With a view of 400, items 100 wide and an
    // offset of -10, they land at -200, -110, -20, 70 and so on, overlapping by 10.
    float a = -ViewSize() / 2.0f;
    for (auto* item : items) {
        if (isVertical)
            item->SetPosition(0, a);
        else
            item->SetPosition(a, 0);
        a += (isVertical ? item->GetHeight() : item->GetWidth()) + offset;
    }
    // Each call wraps at most one item. Both end in ScaleItems, so scales, draw order and
    // selection are set even when nothing wraps.
    MoveLastToFirst();
    MoveFirstToLast();
}

void CircularScroll::MoveFirstToLast() {
    if (intialOrder.size() > 1 && contentRect) {
        const float w = ViewSize();
        const float c = Axis(contentRect->anchoredPosition());
        // The front of intialOrder is the item lowest on the axis and the back the highest. Both
        // wrap methods rely on this and must keep it.
        auto* first = intialOrder.front();
        auto* last = intialOrder.back();
        const float p = Axis(first->GetRect()->anchoredPosition());
        const float size = isVertical ? first->GetScaledHeight() : first->GetScaledWidth();
        // Tests whether the item has passed the low edge of the view. With a view of 400, content
        // at -50 and a scaled size of 90, it moves once its position is below -240.
        if (p + size + c < -w / 2.0f) {
            auto lp = last->GetLocalPosition();
            auto fp = first->GetLocalPosition();
            if (isVertical)
                first->SetPosition(fp.x, lp.y + last->GetHeight() + offset);
            else
                first->SetPosition(lp.x + last->GetWidth() + offset, fp.y);
            // The order list has to follow the move: 1, 2, 3 becomes 2, 3, 1, so the front is
            // again the lowest item.
            std::rotate(intialOrder.begin(), intialOrder.begin() + 1, intialOrder.end());
        }
    }
    ScaleItems();
}

void CircularScroll::MoveLastToFirst() {
    if (intialOrder.size() > 1 && contentRect) {
        const float w = ViewSize();
        const float c = Axis(contentRect->anchoredPosition());
        auto* first = intialOrder.front();
        auto* last = intialOrder.back();
        const float p = Axis(last->GetRect()->anchoredPosition());
        const float size = isVertical ? last->GetScaledHeight() : last->GetScaledWidth();
        // Mirror of the test in MoveFirstToLast: with a view of 400, content at 0 and a scaled
        // size of 90, the last item moves once its position exceeds 290.
        if (p - size + c > w / 2.0f) {
            auto fpos = first->GetLocalPosition();
            auto lpos = last->GetLocalPosition();
            if (isVertical)
                last->SetPosition(lpos.x, fpos.y - first->GetHeight() - offset);
            else
                last->SetPosition(fpos.x - first->GetWidth() - offset, lpos.y);
            // Reverse iterators rotate the other way: 1, 2, 3 becomes 3, 1, 2.
            std::rotate(intialOrder.rbegin(), intialOrder.rbegin() + 1, intialOrder.rend());
        }
    }
    ScaleItems();
}

void CircularScroll::UpdateItems() {
    if (!currentHighlighted || !contentRect) return;
    const auto now = contentRect->position();
    if (now == prevScrollPos) return;
    // Positive when the content moved towards lower coordinates. From 10 to 4 gives 6, so items
    // leave at the low side and the first one is the candidate to wrap. Movement across the axis
    // gives 0 and does nothing.
    const float d = Axis(prevScrollPos) - Axis(now);
    if (d < 0)
        MoveLastToFirst();
    else if (d > 0)
        MoveFirstToLast();
}

float CircularScroll::ScaleAt(float distance, float viewport, float factor) {
    const float span = viewport * factor;
    // Avoids dividing by zero for a view without size or a zero factor.
    if (span <= 0) return 1.0f;
    const float d = std::trunc(std::fabs(distance));
    // With a viewport of 400 and factor 1, a distance of 20.7 is cut to 20 and gives 380 / 400 =
    // 0.95. A distance of 100 would give 0.75 and is raised to 0.9, so from 40 outwards the scale
    // is 0.9.
    return std::clamp((span - d) / span, 0.9f, 1.0f);
}

void CircularScroll::ScaleItems() {
    if (scaleDownItemsOnScorll && contentRect) {
        // Item positions are relative to the content, so the content's offset is added. A sum of 0
        // means the item is centred.
        const float c = Axis(contentRect->anchoredPosition());
        for (auto* item : items)
            item->SetScale(
                ScaleAt(Axis(item->GetRect()->anchoredPosition()) + c, ViewSize(), scaleFactor));
    }
    ReOrderItems();
}

void CircularScroll::ReOrderItems() {
    // Ascending order puts the largest item last, which is drawn on top. Many items share the 0.9
    // minimum; a stable sort keeps their relative order instead of shuffling them on each pass.
    std::stable_sort(items.begin(), items.end(), [](CircularItem* a, CircularItem* b) {
        return a->GetScale() < b->GetScale();
    });
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) items[k]->transform()->SetSiblingIndex(k);
    // Slips the decoration in just below the selected item. With five items it is put at index 4,
    // and the largest item then goes to 5.
    if (layer && n > 0) {
        layer->transform()->SetSiblingIndex(n - 1);
        items.back()->transform()->SetSiblingIndex(n);
    }
    // MoveToNextFlag wraps items before it reads the selection; the flag stops this line from
    // replacing it in between.
    if (!buttonClicked && n > 0) currentHighlighted = items.back();
}

void CircularScroll::Recolour() {
    for (auto* item : items) {
        const bool selected = item == currentHighlighted;
        engine::Image* highlight = nullptr;
        for (int i = 0; i < item->transform()->childCount(); ++i) {
            auto* child = item->transform()->GetChild(i)->gameObject();
            if (child->name == "HighLight") highlight = child->GetComponent<engine::Image>();
        }
        if (highlight) {
            auto c = highlight->color();
            c.a = selected ? 1.0f : 0.0f;
            highlight->SetColor(c);
        }
        // The label takes the highlight's colour but is always opaque, even where the highlight
        // has just been made invisible.
        if (_TextFadeAway && highlight)
            for (int i = 0; i < item->transform()->childCount(); ++i) {
                auto* child = item->transform()->GetChild(i)->gameObject();
                if (child->name != "Label") continue;
                if (auto* t = child->GetComponent<engine::Text>()) {
                    auto hc = highlight->color();
                    t->SetColor({hc.r, hc.g, hc.b, 1.0f});
                }
            }
        // Both texts must exist before either is coloured: black on the selected item, white on
        // the others.
        if (ChangeTextColor) {
            auto* a = Utils::FindChildGameObject(item->transform(), "OversTxt", true);
            auto* b = Utils::FindChildGameObject(item->transform(), "OversTxt_Child", true);
            if (a && b) {
                const engine::Color col =
                    selected ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
                if (auto* t = a->GetComponent<engine::Text>()) t->SetColor(col);
                if (auto* t = b->GetComponent<engine::Text>()) t->SetColor(col);
            }
        }
    }
}

// Horizontally the two calls made after Init move the content 10 back and 10 forward, which
// cancels out. Vertically each call subtracts initialBackOffset, whatever the sign.
void CircularScroll::Nudge(float sign) {
    if (!contentRect) return;
    auto p = contentRect->anchoredPosition();
    if (isVertical)
        p.y -= initialBackOffset;
    else
        p.x += sign * 10.0f;
    contentRect->SetAnchoredPosition(p);
    // Runs the scroll listener at once, so the shifted content goes through UpdateItems as if the
    // user had scrolled.
    if (scroll) scroll->onValueChanged.Invoke(p);
}

void CircularScroll::Update() {
    if (!currentHighlighted || !contentRect) return;
    if (Scrollcheck) {
        UpdateItems();
        if (isLerpStart) {
            // A new drag cancels the glide, otherwise both would write the content position.
            if (isDragging) {
                isLerpStart = false;
            } else {
                // The glide takes a tenth of a second. Unscaled time keeps it running when the
                // game's time scale is 0.
                timer += engine::Time::unscaledDeltaTime * 10.0f;
                if (timer >= 1.0f) {
                    contentRect->SetAnchoredPosition(lerpDt);
                    isLerpStart = false;
                } else {
                    contentRect->SetAnchoredPosition(initPos + (lerpDt - initPos) * timer);
                }
            }
            // UpdateItems ran before this step moved the content, so scales and selection are
            // brought up to date here.
            ScaleItems();
        }
        const float speed = scroll ? std::fabs(Axis(scroll->velocity())) : 0.0f;
        // Below forceStopVel the remaining momentum is stopped first, as it would otherwise pull
        // against the glide.
        if (!isLerpStart && !isDragging && speed < forceStopVel) {
            if (scroll) scroll->StopMovement();
            // Distance of the selected item from the centre. An item at 70 with content at -50 is
            // off by 20, so the content glides to -70.
            const float off = Axis(currentHighlighted->GetRect()->anchoredPosition()) +
                              Axis(contentRect->anchoredPosition());
            if (off != 0.0f) {
                lerpDt = contentRect->anchoredPosition();
                if (isVertical)
                    lerpDt.y -= off;
                else
                    lerpDt.x -= off;
                initPos = contentRect->anchoredPosition();
                timer = 0.0f;
                isLerpStart = true;
            }
            // Colours change only in this resting branch, so they keep showing the earlier
            // selection during a drag, a fast scroll or a running glide.
            Recolour();
        }
        // Taken after the glide step, so the glide is not mistaken for scrolling and wraps
        // nothing. The nudges below come later and do count as movement.
        prevScrollPos = contentRect->position();
    }
    // One step per Update after Init: the first only waits, the second nudges back, the third
    // nudges forward and the fourth parks the counter at -1.
    switch (countAfter_Init) {
        case -1:
            break;
        case 0:
            countAfter_Init = 1;
            break;
        case 1:
            Nudge(-1.0f);
            countAfter_Init = 2;
            break;
        case 2:
            Nudge(1.0f);
            countAfter_Init = 3;
            break;
        default:
            countAfter_Init = -1;
            break;
    }
}

void CircularScroll::MoveToNextFlag(int direction) {
    // Holds the current selection while the wrap below re-sorts the items; each exit has to clear
    // it again.
    buttonClicked = true;
    const int n = static_cast<int>(items.size());
    if (direction == 1)
        MoveLastToFirst();
    else
        MoveFirstToLast();
    if (currentHighlighted && n > 0) {
        auto a = ItemNumber(currentHighlighted->gameObject()->name);
        if (!a) {
            engine::Debug::LogError("MoveToNextFlag: item name \"" +
                                    currentHighlighted->gameObject()->name +
                                    "\" is not a number; selection kept");
            buttonClicked = false;
            return;
        }
        auto* parent = gameObject()->parentObject();
        const bool underTeamB = parent && parent->name == "TeamB";
        const bool left = direction == 1;
        // Outside "TeamB" left counts up and right counts down; under "TeamB" it is the reverse.
        // With five items, counting up goes from 3 to 4 and from 5 to 1, and counting down goes
        // from 1 to 5.
        const int wanted = underTeamB != left ? (*a % n) + 1 : (*a == 1 ? n : *a - 1);
        engine::Debug::Log("MoveToNextFlag: " + currentHighlighted->gameObject()->name);
        for (auto* item : items) {
            auto number = ItemNumber(item->gameObject()->name);
            if (!number) {
                engine::Debug::LogError("Carousel item \"" + item->gameObject()->name +
                                        "\" is not a number; skipped");
                continue;
            }
            if (*number == wanted) {
                // Only the selection changes here. The next resting Update finds it off centre and
                // glides to it; the target is fixed at the start, so re-sorting on the way does
                // not divert the glide.
                currentHighlighted = item;
                break;
            }
        }
    } else {
        engine::Debug::Log("CONDITION FAIL");
    }
    buttonClicked = false;
}

}  // namespace cricket::Presentation
