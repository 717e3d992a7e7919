/*
 * Runs a chain of tutorial steps with at most one step current at a time. Start() and
 * endTutorial() both go through startTutorial(), which picks the first step not stored as done,
 * asks its ready actions if it has any, and raises canCallSetUpTutorial. Update() then counts down
 * the delay, waits for the control to be in view and calls setUpTutorial(), which builds the
 * panel, the copied control, the arrow and the message box in that order. A tap runs the step's
 * actions and calls endTutorial(), which stores the step, removes the panel and starts the search
 * again.
 */
#include "game/ui/framework/UIScreenTutorial.h"

#include <exception>
#include <map>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/events/SaveManagerBaseEvent.h"

namespace cricket {

namespace {
// Gives null both for a null object and for one whose transform is not a RectTransform, so callers
// need a single test.
engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}
engine::RectTransform* NewRect(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name);
    auto* rt = go->UseTransform<engine::RectTransform>();
    rt->SetParent(parent, false);
    return rt;
}
// Anchors on the parent's corners with zero offsets make the rect fill its parent whatever the
// parent's size.
void Stretch(engine::RectTransform* rt) {
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetLocalScale({1, 1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
}
// One map per action type. The static lives inside the function, so it is built on first use and
// registration may happen during static initialisation of any module.
template <class A>
std::map<std::string, A>& Actions() {
    static std::map<std::string, A> m;
    return m;
}
}  // namespace

// Registering a name a second time replaces the earlier action.
void TutorialActions::RegisterClick(const std::string& name, Click action) {
    Actions<Click>()[name] = std::move(action);
}
void TutorialActions::RegisterReady(const std::string& name, Ready action) {
    Actions<Ready>()[name] = std::move(action);
}
// The pointer leads into a std::map node, so later registrations of other names do not invalidate
// it.
const TutorialActions::Click* TutorialActions::FindClick(const std::string& name) {
    auto it = Actions<Click>().find(name);
    return it == Actions<Click>().end() ? nullptr : &it->second;
}
const TutorialActions::Ready* TutorialActions::FindReady(const std::string& name) {
    auto it = Actions<Ready>().find(name);
    return it == Actions<Ready>().end() ? nullptr : &it->second;
}

// Fills the settings from layout data. Action names are checked against the registry here, so a
// module has to register its actions before the fields are read, or the names are dropped from the
// step.
void UIScreenTutorial::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "UIScreenTutorial", engine::FieldReader::Style::Layout);
    ReadRef(f, "canvasHolder", canvasHolder);
    // An empty or absent path keeps the template that is already set.
    if (auto p = r.Get("pointingArrowPrefab", std::string()); !p.empty())
        pointingArrowPrefab = engine::Assets::Load<engine::ObjectTemplate>(p);
    if (auto p = r.Get("messageBoxPrefab", std::string()); !p.empty())
        messageBoxPrefab = engine::Assets::Load<engine::ObjectTemplate>(p);
    r("playerPrefKeyPrefix", playerPrefKeyPrefix);
    if (auto it = f.find("tutorialGameObjects"); it != f.end() && it->is_array()) {
        // The list is replaced only when the data holds an array. Entries that are not objects are
        // skipped and take no index.
        tutorialGameObjects.clear();
        for (auto& s : *it) {
            if (!s.is_object()) continue;
            TutorialButtonInfo step;
            engine::FieldReader sr(s, "UIScreenTutorial step", engine::FieldReader::Style::Layout);
            if (auto b = sr.Get("tutorialButton", std::string()); !b.empty())
                step.tutorialButton.SetPath(b);
            // The names stand in the order of the enum values, here and in the two calls below:
            // "Left" is third in its list, and ArrowPointingSide::Left is 2.
            sr.Enum("showType", step.showType, {"InCurrentFlow", "OnNextSceneLaunch"});
            sr.Enum("arrowPointingSide", step.arrowPointingSide,
                    {"None", "Auto", "Left", "Right", "Top", "Bottom"});
            sr.Enum("tapType", step.tapType, {"OnObject", "AnywhereOnScreen"});
            step.highlightMessage = sr.Get("highlightMessage", std::string());
            step.delayInFrames = sr.Get("delayInFrames", 0);
            // Named actions; an unknown name is reported and left out.
            for (auto& name : sr.Get("m_OnClick", std::vector<std::string>())) {
                if (TutorialActions::FindClick(name))
                    step.onClickActions.push_back(name);
                else
                    engine::Debug::LogWarning("UIScreenTutorial: no tutorial action " + name);
            }
            for (auto& name : sr.Get("m_NotifyOnTutorialReady", std::vector<std::string>())) {
                if (TutorialActions::FindReady(name))
                    step.onReadyActions.push_back(name);
                else
                    engine::Debug::LogWarning("UIScreenTutorial: no tutorial action " + name);
            }
            tutorialGameObjects.push_back(std::move(step));
        }
    }
}

// The key a finished step is stored under: prefix "Tuto_" and a control object named "Play" give
// "Tuto_Play". Steps whose controls share an object name share one record, and renaming a
// control's object makes its step count as new. The prefix stands alone when the control is not
// found.
std::string UIScreenTutorial::Key(const TutorialButtonInfo& step) const {
    auto* rt = step.tutorialButton.Get(gameObject());
    return playerPrefKeyPrefix + (rt ? rt->gameObject()->name : std::string());
}

// Null for the index -1 (no step pending) and for an index past the end of the list, so callers
// test the pointer and not the index.
TutorialButtonInfo* UIScreenTutorial::Current() {
    const int i = currentActiveTutorialButtonIndex;
    return i >= 0 && i < static_cast<int>(tutorialGameObjects.size()) ? &tutorialGameObjects[i]
                                                                      : nullptr;
}

// Clearing the session flag first is what lets a waiting OnNextSceneLaunch step be chosen by this
// start.
void UIScreenTutorial::Start() {
    isTutorialStartedInCurrentSession = false;
    msgBoxAutoAdjustFrameCounter = 0;
    startTutorial();
}

// Returns the index of the first step that is not stored as done and may be shown now, or -1.
int UIScreenTutorial::checkAnyPendingTutorials() {
    // The result is kept in an int8_t, whose largest value is 127. With 200 steps the loop covers
    // indices 0 to 126.
    const int n = std::min<int>(static_cast<int>(tutorialGameObjects.size()), 127);
    for (int i = 0; i < n; ++i) {
        bool done = false;
        // The lambda writes to a local by reference and the next line reads it, so the answer has
        // to arrive during this call. The last argument is the value asked for when nothing is
        // stored.
        EventAsync(SaveManagerEventBool([&done](bool v) { done = v; }, Key(tutorialGameObjects[i]),
                                        false));
        if (done) continue;
        // A step meant for the next launch ends the search instead of being passed over, which
        // keeps the steps in order. With step 0 InCurrentFlow and step 1 OnNextSceneLaunch,
        // Start() yields 0; once that is finished the session flag is set, so the search gives -1
        // and step 1 waits for the next Start().
        if (tutorialGameObjects[i].showType == ShowType::OnNextSceneLaunch &&
            isTutorialStartedInCurrentSession)
            return -1;
        return i;
    }
    return -1;
}

// Makes the next pending step current, or disables the component when there is none. It does not
// build anything itself: it raises the flag that Update() acts on, or leaves that to the ready
// actions.
void UIScreenTutorial::startTutorial() {
    currentActiveTutorialButtonIndex = static_cast<int8_t>(checkAnyPendingTutorials());
    if (currentActiveTutorialButtonIndex == -1) {
        SetEnabled(false);
        return;
    }
    isTutorialStartedInCurrentSession = true;
    auto* step = Current();
    if (!step->m_NotifyOnTutorialReady.empty() || !step->onReadyActions.empty()) {
        // Each ready action gets this same callback. Until one of them calls it, the flag is not
        // raised here and the step waits.
        auto resume = [this](bool go) { ResumeTutorial(go); };
        // Both lists are copied because an action may answer at once, and a false answer ends the
        // step and starts another before the loops are done.
        auto listeners = step->m_NotifyOnTutorialReady;
        auto named = step->onReadyActions;
        for (auto& l : listeners)
            if (l) l(resume);
        for (auto& n : named)
            if (auto* a = TutorialActions::FindReady(n)) (*a)(*this, resume);
        return;
    }
    canCallSetUpTutorial = true;
}

// The answer of a ready action. True lets Update() go on to the delay and the view check; false
// stores the step as done without showing it and moves on. An answer that comes when no step is
// current is ignored.
void UIScreenTutorial::ResumeTutorial(bool resumeTutorial) {
    if (!Current()) return;
    if (resumeTutorial)
        canCallSetUpTutorial = true;
    else
        endTutorial();
}

// Casts at the middle of the control and judges by the first hit that is not part of the tutorial
// panel. A missing or inactive control counts as out of view, while no hit at all counts as in
// view.
bool UIScreenTutorial::ControlInView() {
    auto* step = Current();
    auto* control = step ? step->tutorialButton.Get(gameObject()) : nullptr;
    if (!control || !control->gameObject()->activeInHierarchy()) return false;
    auto* rt = dynamic_cast<engine::RectTransform*>(control);
    if (!rt) return true;
    const auto c = rt->GetWorldCorners();
    // Corners 0 and 2 are opposite each other, so their average is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    const engine::Vector2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    auto under = [](engine::Transform* t, engine::Transform* root) {
        for (; t; t = t->parent())
            if (t == root) return true;
        return false;
    };
    engine::Transform* panel = tutorialPanel ? tutorialPanel.get()->transform() : nullptr;
    for (const auto& hit : engine::EventSystem::RaycastAll(centre)) {
        if (!hit.gameObject) continue;
        auto* t = hit.gameObject->transform();
        // The panel covers the control it explains. If its own parts counted as hits, the panel
        // would hide itself on the next frame.
        if (panel && under(t, panel)) continue;
        // The control itself, a part of it, or what it stands on.
        return under(t, control) || under(control, t);
    }
    return true;
}

// Three jobs in a fixed order: the late placing of the message box, showing or hiding a panel
// already built, and building the panel of a step that is waiting.
void UIScreenTutorial::Update() {
    if (msgBoxAutoAdjustFrameCounter > 0) {
        --msgBoxAutoAdjustFrameCounter;
        if (msgBoxAutoAdjustFrameCounter == 0) PlaceMessageBox();
    }
    if (auto* panel = tutorialPanel.get()) {
        const bool inView = ControlInView();
        // The panel is hidden, not destroyed, while something covers the control, so the step
        // carries on where it was when the control is back in view.
        if (panel->activeSelf() != inView) panel->SetActive(inView);
    }
    if (!canCallSetUpTutorial) return;
    auto* step = Current();
    if (!step) {
        canCallSetUpTutorial = false;
        return;
    }
    if (step->delayInFrames <= 0) {
        // The flag stays raised here, so the check is repeated on each update until the control
        // can be seen.
        if (!ControlInView()) return;
        // Lowered before the call, because a failed set-up ends the step and startTutorial() may
        // raise the flag for the next one. Lowering it afterwards would lose that.
        canCallSetUpTutorial = false;
        setUpTutorial();
    } else {
        // Counts in the step itself. A delay of 2 goes to 1 and then 0 on two updates, and the
        // third one builds the step.
        --step->delayInFrames;
    }
}

// Builds the current step. The panel comes first because the other pieces are placed under it, and
// the box needs the arrow's place and side. Any std::exception on the way is logged and ends the
// step, which stores it as done, so a step that cannot be built does not block those after it.
void UIScreenTutorial::setUpTutorial() {
    const std::string name = gameObject()->name;
    try {
        auto* step = Current();
        if (!step) throw std::runtime_error("no current step");
        createTutorialPanel();
        auto* copy = checkParentsAndCloneThem(step);
        if (!copy) throw std::runtime_error("the step's control could not be copied");
        const engine::Vector2 side = createPointingArrow(copy, step);
        createMessageBox(side, arrowRectTrans.get(), step);
        assignTapCallback(copy, step);
    } catch (const std::exception& e) {
        engine::Debug::LogError(name +
                                ", got exception in setUpTutorial(). Exception: " + e.what());
        endTutorial();
    }
}

// Adds a full-size, dark and mostly opaque sheet (alpha 220 / 255, about 0.86) as the last child
// of the tutorial. The reference kept here is what endTutorial() destroys, taking the copy, arrow
// and box with it.
engine::GameObject* UIScreenTutorial::createTutorialPanel() {
    auto* rt = NewRect("TutorialPanel", transform());
    Stretch(rt);
    rt->SetAsLastSibling();
    auto* image = rt->gameObject()->GetOrAddComponent<engine::Image>();
    image->SetColor({4 / 255.0f, 2 / 255.0f, 11 / 255.0f, 220 / 255.0f});
    tutorialPanel = rt->gameObject();
    return rt->gameObject();
}

// Rebuilds the control's chain of parents as empty rects under the panel, then puts a copy of the
// control in the innermost one. As the panel fills the tutorial's rect, the same anchors and
// offsets at each level bring the copy to the control's place. Returns null when the step has no
// control and throws when the chain is unusable.
engine::GameObject* UIScreenTutorial::checkParentsAndCloneThem(TutorialButtonInfo* step) {
    auto* control = step ? step->tutorialButton.Get(gameObject()) : nullptr;
    if (!control) {
        engine::Debug::LogError(gameObject()->name +
                                " - Either TutorialButtonInfo/TutorialButton is null. Can't clone "
                                "TutorialButton");
        return nullptr;
    }
    std::vector<engine::RectTransform*> chain;  // control first, then its ancestors
    // For a control at Top/Row/Play below the tutorial, the chain is Play, Row, Top; the
    // tutorial's own transform is left out.
    for (engine::Transform* t = control; t && t != transform(); t = t->parent()) {
        auto* rt = dynamic_cast<engine::RectTransform*>(t);
        if (!rt) throw std::runtime_error("a parent of the control has no rectangle");
        chain.push_back(rt);
    }
    // The chain is empty when the control is the tutorial itself. If the walk ran out of parents,
    // the last entry's parent is not the tutorial.
    if (chain.empty() || chain.back()->parent() != transform())
        throw std::runtime_error("the control is not below the tutorial");
    engine::Transform* parent = tutorialPanel.get()->transform();
    bool previousHadLayout = false;
    engine::RectTransform* mirror = nullptr;
    // Walked backwards, so each parent exists before its child: Top, then Row, then Play.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        engine::RectTransform* source = *it;
        mirror = NewRect(source->gameObject()->name, parent);
        if (previousHadLayout) {
            // Place-holders so the copied layout puts the mirror where the source sits.
            const int siblings = source->parent() ? source->parent()->childCount() : 1;
            // With 4 children under the source's parent, 3 place-holders and the mirror make 4
            // again, and the mirror then takes the source's index among them.
            for (int k = 0; k < siblings - 1; ++k) NewRect("PlaceHolder", parent);
            mirror->SetSiblingIndex(source->GetSiblingIndex());
        }
        mirror->SetAnchoredPosition(source->anchoredPosition());
        mirror->SetAnchorMin(source->anchorMin());
        mirror->SetAnchorMax(source->anchorMax());
        mirror->SetLocalScale(source->localScale());
        // Offsets are measured from the anchors, so they are set after them.
        mirror->SetOffsetMin(source->offsetMin());
        mirror->SetOffsetMax(source->offsetMax());
        bool hasLayout = false;
        auto* src = source->gameObject();
        if (src->GetComponent<engine::VerticalLayoutGroup>()) {
            mirror->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
            hasLayout = true;
        }
        if (src->GetComponent<engine::HorizontalLayoutGroup>()) {
            mirror->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
            hasLayout = true;
        }
        if (auto* g = src->GetComponent<engine::GridLayoutGroup>()) {
            auto* m = mirror->gameObject()->AddComponent<engine::GridLayoutGroup>();
            m->startCorner = g->startCorner;
            m->startAxis = g->startAxis;
            m->cellSize = g->cellSize;
            m->spacing = g->spacing;
            m->constraint = g->constraint;
            m->SetConstraintCount(g->constraintCount());
            hasLayout = true;
        }
        // Tells the next level down whether its parent arranges its children and so needs
        // place-holders.
        previousHadLayout = hasLayout;
        parent = mirror;
    }
    // The innermost mirror already has the control's rect, so the copy is simply stretched over
    // it.
    auto* copy = engine::Instantiate(control->gameObject(), mirror);
    if (!copy) return nullptr;
    if (auto* rt = RectOf(copy)) {
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetLocalScale({1, 1, 1});
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
    }
    return copy;
}

// Places the arrow on the chosen edge of the copied control and returns the unit direction from
// the control towards the arrow, which createMessageBox() uses to go further the same way.
engine::Vector2 UIScreenTutorial::createPointingArrow(engine::GameObject* copy,
                                                      TutorialButtonInfo* step) {
    if (!pointingArrowPrefab) throw std::runtime_error("no arrow template");
    auto* arrow = engine::Instantiate(*pointingArrowPrefab, tutorialPanel.get()->transform());
    auto* arrowRt = RectOf(arrow);
    if (!arrowRt) throw std::runtime_error("the arrow has no rectangle");
    engine::Vector2 side{0, 0}, pivot{0, 0};
    float rotation = 0;
    bool rotated = true;
    switch (step->arrowPointingSide) {
        case ArrowPointingSide::Left:
            side = {-1, 0}, pivot = {0, 0.5f}, rotation = -90;
            break;
        case ArrowPointingSide::Right:
            side = {1, 0}, pivot = {1, 0.5f}, rotation = 90;
            break;
        case ArrowPointingSide::Top:
            side = {0, 1}, pivot = {0.5f, 1}, rotation = 180;
            break;
        case ArrowPointingSide::Bottom:
            side = {0, -1}, pivot = {0.5f, 0}, rotation = 0;
            break;
        default:
            rotated = false;
            engine::Debug::LogError(gameObject()->name + " - ArrowPointingSide case not defined, " +
                                    std::to_string(static_cast<int>(step->arrowPointingSide)));
            break;
    }
    // The point on the control, in the canvas holder's space, found through a moment's pivot.
    auto* copyRt = RectOf(copy);
    // A rect's position is that of its pivot, so moving the pivot to an edge and reading the
    // position gives a point on that edge: pivot (0, 0.5) reads the middle of the left edge. The
    // old pivot is put back afterwards.
    const engine::Vector2 savedPivot = copyRt->pivot();
    copyRt->SetPivot(pivot);
    // The mirrors and their layout groups were created in this same call, so the layout has to be
    // brought up to date before a position is read.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector2 point = {copyRt->position().x, copyRt->position().y};
    if (auto* holder = canvasHolder.Get(gameObject())) {
        auto local = holder->transform()->InverseTransformPoint(copyRt->position());
        point = {local.x, local.y};
    }
    copyRt->SetPivot(savedPivot);
    arrowRt->SetAnchoredPosition(point);
    // The arrow's top centre sits on the point and is also what it turns around. For Left, a turn
    // of -90 swings the body from below the point to its left, while the top stays on the
    // control's edge.
    arrowRt->SetPivot({0.5f, 1});
    if (rotated) arrowRt->SetLocalEulerAngles({0, 0, rotation});
    arrowRt->SetAsLastSibling();
    arrowRectTrans = arrowRt;
    return side;
}

// Puts the box beyond the arrow: one arrow length along the side, then half the box, as the box's
// pivot is its centre. The arrow's height is its length on every side because the arrow is
// rotated. With the arrow at (100, 50), height 40, side (-1, 0) and a box 200 wide, the centre
// lands at (100 - 40 - 100, 50) = (-40, 50). Does nothing once either rect is gone.
void UIScreenTutorial::PlaceMessageBox() {
    auto* arrow = arrowRectTrans.get();
    auto* box = msgBoxRectTrans.get();
    if (!arrow || !box) return;
    const engine::Vector2 side = msgBoxAutoAdjustSidevector;
    const engine::Vector2 boxSize = box->rect().size();
    box->SetAnchoredPosition(arrow->anchoredPosition() + side * arrow->rect().height +
                             engine::Vector2(side.x * boxSize.x / 2, side.y * boxSize.y / 2));
}

// Adds the step's message next to the arrow. The rects and the side are kept in members because
// PlaceMessageBox() runs again later without arguments.
void UIScreenTutorial::createMessageBox(engine::Vector2 side, engine::RectTransform* arrow,
                                        TutorialButtonInfo* step) {
    if (!arrow) {
        engine::Debug::LogError(gameObject()->name +
                                " - Cloned Aroow GameObject is null, so can't create messageBox");
        return;
    }
    if (!messageBoxPrefab) throw std::runtime_error("no message box template");
    auto* box = RectOf(engine::Instantiate(*messageBoxPrefab, tutorialPanel.get()->transform()));
    if (!box) throw std::runtime_error("the message box has no rectangle");
    box->SetPivot({0.5f, 0.5f});
    box->SetSizeDelta({100, 100});
    if (auto* text = box->gameObject()->GetComponentInChildren<engine::Text>(true))
        text->SetText(step->highlightMessage);
    arrowRectTrans = arrow;
    msgBoxRectTrans = box;
    msgBoxAutoAdjustSidevector = side;
    PlaceMessageBox();
    // The box is placed at once and again on the second update from now (2, 1, 0), using whatever
    // size it has by then.
    msgBoxAutoAdjustFrameCounter = 2;
}

// Hooks the tap that finishes the step, either on the whole panel or on the copied control.
void UIScreenTutorial::assignTapCallback(engine::GameObject* copy, TutorialButtonInfo* step) {
    if (!copy || !step) {
        engine::Debug::LogError(gameObject()->name +
                                " - Either clonedObj/tutorialButtonInfo is null. Can't add Tap "
                                "callback");
        return;
    }
    // The lists are copied into the lambda, so a tap does not depend on the step staying where it
    // is in memory. Named actions are looked up at the moment of the tap.
    auto actions = step->m_OnClick;
    auto named = step->onClickActions;
    auto run = [this, actions, named] {
        for (auto& a : actions)
            if (a) a();
        for (auto& n : named)
            if (auto* a = TutorialActions::FindClick(n)) (*a)(*this);
    };
    if (step->tapType == TapType::AnywhereOnScreen) {
        auto* button = tutorialPanel.get()->GetOrAddComponent<engine::Button>();
        button->onClick.AddListener([this, run] {
            // The actions run before endTutorial(), while this step is still the current one and
            // its panel is still there.
            run();
            engine::Debug::Log(gameObject()->name + " - Clicked on tutorial panel");
            endTutorial();
        });
    } else if (step->tapType == TapType::OnObject) {
        for (auto* b : copy->GetComponentsInChildren<engine::Button>(false)) {
            // Clears the copy's listeners so that a tap runs the step's actions alone. The break
            // below means that just the first button found is hooked.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this, run] {
                run();
                engine::Debug::Log(gameObject()->name + " - Invoked tutorial element action");
                endTutorial();
            });
            break;
        }
    }
}

// Finishes the current step and looks for the next. The step is stored before startTutorial()
// runs, since the search would otherwise find the same step again. The key also has to be made
// before that call, which changes the current index.
void UIScreenTutorial::endTutorial() {
    auto* step = Current();
    if (!step) return;  // no step is current: nothing to end
    EventAsync(SaveManagerEventBool(Key(*step), true));
    if (auto* panel = tutorialPanel.get()) engine::Destroy(panel);
    tutorialPanel = nullptr;
    arrowRectTrans = nullptr;
    msgBoxRectTrans = nullptr;
    // Cancels a pending second placing, which belonged to the box just removed.
    msgBoxAutoAdjustFrameCounter = 0;
    startTutorial();
}

// Ends the step without running its tap actions.
void UIScreenTutorial::OnClick() { endTutorial(); }

}  // namespace cricket
