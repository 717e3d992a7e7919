// The online test panel as the match canvas ships it: its controls found by name, the panels
// following the delivery steps, and the packets it composes reaching the packet layer.
#include <fstream>
#include <nlohmann/json.hpp>

#include "OnlineSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/core/EventUtils.h"
#include "game/core/PacketSerializer.h"
#include "game/core/Utils.h"
#include "game/online/LocalBot.h"
#include "game/online/NativeWrapper.h"
#include "tests/support/SourceDir.h"

namespace cricket::onlinetest {
namespace {

using Network::LocalBot;

// The panel's description in the match canvas, switched on.
nlohmann::json PanelData() {
    // The path starts at the source folder, so the test reads the shipped canvas whatever the
    // working directory is. If the file cannot be read, the parser throws and the test fails
    // there.
    std::ifstream in(cricket::testing::SourceDir() + "/data/resources/UI Prefabs/InGameUI.json");
    const auto root = nlohmann::json::parse(in);
    // The search goes depth first and stops at the first match. It is a std::function because a
    // lambda cannot call itself by name, and its result points into the parsed document, so the
    // panel is copied before that document goes away.
    std::function<const nlohmann::json*(const nlohmann::json&)> find =
        [&](const nlohmann::json& n) -> const nlohmann::json* {
        if (n.value("name", "") == "LocalBot") return &n;
        if (n.contains("children"))
            for (const auto& c : n["children"])
                if (auto* f = find(c)) return f;
        return nullptr;
    };
    const auto* panel = find(root);
    // An empty return is a null JSON value, which SetUp turns into a clear failure.
    if (!panel) return {};
    auto j = *panel;
    j["active"] = true;
    return j;
}

class LocalBotTest : public OnlineTest {
protected:
    // The classes are registered before the object is built, since the description refers to
    // components by name. A fatal failure in here makes GoogleTest skip the test body, so the
    // tests may use the bot pointer freely.
    void SetUp() override {
        OnlineTest::SetUp();
        engine::RegisterUIClasses();
        RegisterOnlineClasses();
        const auto data = PanelData();
        ASSERT_FALSE(data.is_null()) << "the match canvas places the panel";
        go = engine::ObjectBuilder::BuildAndWake(data, nullptr, nullptr);
        ASSERT_NE(go, nullptr);
        bot = go->GetComponent<LocalBot>();
        ASSERT_NE(bot, nullptr);
        Frame();  // Start
        // Listening begins after the first frame, so the list starts empty and holds only what a
        // test causes.
        sent.Add(EventManager::EventDelegate<SendNetworkPacketEvent>::Bind(
            this, [this](SendNetworkPacketEvent& e) { packets.push_back(e.packet); }));
    }
    // Gives null both when no object has the name and when the object lacks the component.
    template <class T>
    T* Control(const char* name) {
        auto* o = Utils::FindChildGameObject(go->transform(), name, true);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The tests read the panels right after this call without running a frame, so they rely on the
    // event being handled before EventAsync returns.
    void Step(int main, GamePlayStateType sub) {
        GameEvents::FSMSubStateEvent e(main);
        e.subState = ToInt(sub);
        EventAsync(e);
    }
    void Session(bool userBats) {
        GameEvents::InGameEvents::OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        e.isMultiplayer = true;
        EventAsync(e);
    }
    // A null panel also counts as hidden, which is why the first test asserts that both panels
    // exist before it expects them hidden.
    bool Shown(engine::GameObject* panel) { return panel && panel->activeSelf(); }

    engine::GameObject* go = nullptr;
    LocalBot* bot = nullptr;
    EventSubscriptions sent;
    // These pointers share the sent objects and are no snapshots, so later changes to a reused
    // packet show up in earlier entries too.
    std::vector<std::shared_ptr<IPacket>> packets;
};

TEST_F(LocalBotTest, StartsHiddenAndSendsTheShotPacketBeforeAnyInnings) {
    ASSERT_NE(bot->batPanel, nullptr);
    ASSERT_NE(bot->bowlingPanel, nullptr);
    EXPECT_FALSE(Shown(bot->batPanel));
    EXPECT_FALSE(Shown(bot->bowlingPanel));
    auto* play = Control<engine::Button>("Play");
    ASSERT_NE(play, nullptr);
    play->onClick.Invoke();
    ASSERT_EQ(packets.size(), 1u);
    auto& shot = static_cast<BattingInfoPacket&>(*packets[0]);
    EXPECT_EQ(shot.packetType, PacketType::BattingInfo);
    EXPECT_EQ(shot.swipeDirection, 0);
    EXPECT_EQ(shot.timing, 0);
    EXPECT_FLOAT_EQ(shot.pos_x, 0.1f);
}

TEST_F(LocalBotTest, PanelsFollowTheDeliveryStepsWhereTheOtherSideActs) {
    const int gamePlay = ToInt(InGameStateType::GamePlay);
    struct Case {
        const char* what;
        bool userBats;
        int main;
        GamePlayStateType sub;
        bool batShown, bowlShown;
    };
    // The rows build on one another and must keep their order: the second expects the shot panel
    // that the first one opened, and the last finds both panels hidden by the rows before it.
    const Case cases[] = {
        {"player bowls: shot controls at the marker", false, gamePlay,
         GamePlayStateType::MarkerPlacement, true, false},
        {"another step hides bowling, keeps the shot panel", false, gamePlay,
         GamePlayStateType::Bowling, true, false},
        {"player bats: bowling controls at tap to continue", true, gamePlay,
         GamePlayStateType::TapToContinue, false, true},
        {"a delivery step hides the bowling panel", true, gamePlay, GamePlayStateType::BattingReady,
         false, false},
        {"outside GamePlay nothing changes", true, ToInt(InGameStateType::Toss),
         GamePlayStateType::MarkerPlacement, false, false},
    };
    for (const auto& c : cases) {
        // The innings is announced again for each row. For the second row, with the same side
        // batting, this must not close the shot panel.
        Session(c.userBats);
        Step(c.main, c.sub);
        EXPECT_EQ(Shown(bot->batPanel), c.batShown) << c.what;
        EXPECT_EQ(Shown(bot->bowlingPanel), c.bowlShown) << c.what;
    }
    // The last step carried MarkerPlacement but lay outside GamePlay, so no sub-state is held
    // afterwards.
    EXPECT_EQ(bot->gameSubState, GamePlayStateType::None);
}

TEST_F(LocalBotTest, ControlsComposeThePacketsByName) {
    Session(true);
    // A failed ASSERT leaves only the lambda, not the test, so the rest of the test still runs.
    auto slider = [&](const char* n, float v) {
        auto* s = Control<engine::Slider>(n);
        ASSERT_NE(s, nullptr) << n;
        s->SetValue(v);
    };
    auto toggle = [&](const char* n, bool on) {
        auto* t = Control<engine::Toggle>(n);
        ASSERT_NE(t, nullptr) << n;
        t->SetIsOn(on);
    };
    slider("marker_x", 0.5f);
    slider("marker_z", 1.0f);
    // The value is cut and not rounded: 0.999 of 100 is 99.9 and must arrive as 99.
    slider("speed", 0.999f);
    slider("spin", 1.0f);
    toggle("P4", true);
    toggle("Right", true);
    toggle("Right", false);  // turning it off keeps side 1
    toggle("UL", true);
    toggle("Late but good", true);
    // Half way along the slider is the centre line, so 0.5 gives 0, while the far end of the other
    // marker slider gives 9.
    EXPECT_FLOAT_EQ(bot->bowlingPack->marker_x, 0.0f);
    EXPECT_FLOAT_EQ(bot->bowlingPack->marker_z, 9.0f);
    EXPECT_EQ(bot->bowlingPack->speed, 99);
    EXPECT_EQ(bot->bowlingPack->spin, 100);
    EXPECT_EQ(bot->bowlingPack->preset, 4);
    EXPECT_EQ(bot->bowlingPack->side, 1);
    EXPECT_EQ(bot->battingPack->swipeDirection, ToInt(SwipeDirection::Upleft));
    EXPECT_EQ(bot->battingPack->timing, ToInt(ShotTiming::LATE_BUT_GOOD));
    // "Move" sends the movement packet at once and moves the shot packet's batsman too.
    slider("Move", 0.5f);
    // A count of one also proves that none of the controls set before "Move" sent anything by
    // itself.
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0]->packetType, PacketType::BatsmanMoveInfo);
    EXPECT_NEAR(static_cast<BatsmanMovementPacket&>(*packets[0]).pos_x, 0.0f, 1e-6);
    EXPECT_NEAR(bot->battingPack->pos_x, 0.0f, 1e-6);
    // While the player bats, "Play" sends the delivery; the same object every time.
    Control<engine::Button>("Play")->onClick.Invoke();
    Control<engine::Button>("Play")->onClick.Invoke();
    // One movement packet and two deliveries make three.
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(packets[1].get(), bot->bowlingPack.get());
    EXPECT_EQ(packets[2].get(), bot->bowlingPack.get());
    EXPECT_FALSE(PacketSerializer::ToText(*packets[1]).empty()) << "a packet the wire takes";
}

}  // namespace
}  // namespace cricket::onlinetest
