#pragma once
// The challenge browsers of the menu: the career ladder (pages of challenges closed by a boss,
// stars and locks from the saved progress, a details dock whose play button starts the chosen
// challenge) and the live challenges (series cards with a countdown, rows per challenge with
// their status). Both read everything through the challenge controller's queries.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/core/AliveToken.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Scrollbar;
class Text;
class Toggle;
class Transform;
struct Sprite;
}  // namespace engine

namespace cricket {

class SeriesData;
class ChallengeData;
class SavedChallengeData;

// A sprite named in a template; a sprite carrying only the name when no art resolves it.
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name);

namespace Presentation {

template <class T>
class Career : public UIScreen<T> {};

template <class T>
class LiveMatchMaking : public UIScreen<T> {};

}  // namespace Presentation

namespace Pavilo {

class CareerUI : public Presentation::Career<MenuScreenID> {
public:
    // Tints of the empty stars, by lock and item kind.
    static constexpr engine::Color kUnlockedStar{255 / 255.0f, 192 / 255.0f, 0, 1};
    static constexpr engine::Color kLockedStar{198 / 255.0f, 198 / 255.0f, 197 / 255.0f, 1};
    static constexpr engine::Color kLockedBossStar{194 / 255.0f, 194 / 255.0f, 194 / 255.0f,
                                                   128 / 255.0f};

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnClick(engine::Button* button) override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;
    void RegisterDataPairs() override;

    // Raycast blocking and interactability of the ladder.
    void ButtonEnabling(bool value);
    void BuildLadder();
    // Energy of challenge k (its "EG"), 1 when it has none.
    int EnergyCost(int k) const;
    // The challenge id in the dock's play button; none when it cannot be read.
    std::optional<int> ChosenChallenge() const;

    engine::GameObject* seriesTemplate = nullptr;
    engine::Transform* seriesParent = nullptr;
    engine::Transform* seriesPanelScrollViewContent = nullptr;
    engine::Text* totalStarsText = nullptr;
    engine::Button* playChallengeButton = nullptr;
    engine::Color disabledButtonText{0.45f, 0.47f, 0.46f, 1};
    std::string fullStarName, emptyStarName, inactiveBossName, activeBossName;
    std::shared_ptr<engine::Sprite> fullStar, emptyStar, inactiveBoss, activeBoss;

    engine::Transform* _dock = nullptr;
    std::vector<std::shared_ptr<SeriesData>>* tempSeriesList = nullptr;
    bool seriesAnswered = false;
    std::shared_ptr<SavedChallengeData> tempSavedChallengeData;
    std::vector<std::shared_ptr<ChallengeData>> tempChallengeList;
    int totalStarCounter = 0;
    int parentCounter = -1;
    engine::GameObject* lastSelectedToggle = nullptr;
    bool themeChanged = true;
    bool canShowChallengeDetails = true;
    static int currentPageNumber;

private:
    void OnSeries(std::vector<std::shared_ptr<SeriesData>>* series);
    void OnProgress(std::shared_ptr<SavedChallengeData> progress);
    void AddItem(engine::GameObject* page, int index, const ChallengeData& challenge);
    void ChooseChallenge(engine::GameObject* toggleObject);
    // A press on a locked item tells what unlocks it: the levels before it (`reached` false)
    // and the stars a boss requires.
    void NoteLockedPress(engine::GameObject* toggleObject, const ChallengeData& c, bool reached,
                         int requiredStars);
    void ShowDetails(engine::GameObject* toggleObject);
    void StartChallenge(engine::Button* button);
    engine::ScrollRect* Scroll() const;
    AliveToken alive_;
};

class LiveMatchMakingUI : public Presentation::LiveMatchMaking<MenuScreenID> {
public:
    static constexpr engine::Color kComingSoon{0.57f, 0.57f, 0.57f, 1};

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnClick(engine::Button* button) override;
    void RegisterDataPairs() override;

    void OnSeries(std::vector<std::shared_ptr<SeriesData>>* series);
    void OpenSeries(engine::GameObject* card);
    void BuildRows();
    // Back from the challenges panel to the series panel; false when it was not shown.
    bool LocalBack();
    std::optional<int> ClickedChallenge(engine::Button* button) const;
    bool ChallengesShown() const;

    engine::GameObject* seriesPanel = nullptr;
    engine::GameObject* challengesPanel = nullptr;
    engine::Transform* seriesPanelScrollViewContent = nullptr;
    engine::Transform* matchesPanelScrollViewContent = nullptr;
    std::string lockSpriteName, playSpriteName, replaySpriteName;
    std::shared_ptr<engine::Sprite> lockSprite, playSprite, replaySprite;

    std::vector<engine::GameObject*> allPanels;
    bool themeChanged = true;
    int selectedSeriesIndex = -1;
    std::vector<std::shared_ptr<SeriesData>> seriesData;
    std::vector<std::shared_ptr<ChallengeData>> tempChallengeList;
    bool challengesAnswered = false;
    std::shared_ptr<SavedChallengeData> tempCompletedChallengeData;

private:
    void FillRow(engine::GameObject* row, const ChallengeData& challenge);
    void ShowPanel(bool challenges);
    AliveToken alive_;
};

}  // namespace Pavilo

// A level map for a story mode: copies of a map segment numbered in turn and turned one way
// and the other, a batch more whenever the scroll bar nears the end.
class StoryModePannel : public engine::UIBehaviour {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Start() override;
    void AddBatch();
    void OnScroll(float value);

    int NoOfLevelsToLoad = 0;
    engine::GameObject* LevelsPrefab = nullptr;
    engine::GameObject* Slider = nullptr;
    engine::Scrollbar* Storagebar = nullptr;
    int Level = 1;
    int opp = 1;

private:
    std::string prefabName_ = "LevelsPrefab", sliderName_ = "Slider";
};

}  // namespace cricket
