/*
 * Supplies innings tests with a real SessionManager surrounded by fakes that talk to it over the
 * event bus. FakeTeamData answers queries about teams and players from two fixed line-ups, while
 * FakeController passes ball and batting events on to the manager and counts finished innings. The
 * fixture creates the team data in SetUp, then MakeMatch builds manager and controller, and Play
 * sends one ball through both steps of its processing. The bus is shared by all of them, so
 * listeners must be added and removed in step with the objects' lifetimes.
 */
#include "InningsFixture.h"

#include "engine/math/Random.h"
#include "engine/routine/Routine.h"

namespace cricket::test {

namespace {
// Sets just the fields given here; the rest of PlayerData keeps its defaults.
PlayerDataPtr MakePlayer(int id, const char* name, PlayerType type, BowlingStyle style,
                         float batting) {
    auto p = std::make_shared<PlayerData>();
    p->ID = id;
    p->PlayerName = name;
    p->Type = type;
    p->Bowling = style;
    p->BattingRating = batting;
    return p;
}
}  // namespace

FakeTeamData::FakeTeamData() {
    using PT = PlayerType;
    using BS = BowlingStyle;
    // Team 1 bats in the order 101..111; its bowling order by style is 110 (medium), 108 and
    // 111 (pace), 106 (all-rounder, spin), 109 (spin); 105 keeps wicket.
    teams[1] = {MakePlayer(101, "Torvik Ashmere", PT::Batsman, BS::None, 80),
                MakePlayer(102, "Belnor Quistad", PT::Batsman, BS::None, 60),
                MakePlayer(103, "Caddo Verrin", PT::Batsman, BS::None, 60),
                MakePlayer(104, "Dovrel Umbrick", PT::Batsman, BS::None, 60),
                MakePlayer(105, "Ezmer Quillon", PT::WicketKeeper, BS::None, 55),
                MakePlayer(106, "Fennic Adrovar", PT::AllRounder, BS::RightArmOffSpin, 50),
                MakePlayer(107, "Gavrin Pellow", PT::Batsman, BS::None, 45),
                MakePlayer(108, "Halvek Briskane", PT::Bowler, BS::RightArmPace, 30),
                MakePlayer(109, "Ivrel Sternholt", PT::Bowler, BS::LeftArmLegSpin, 20),
                MakePlayer(110, "Jorvane Wacklin", PT::Bowler, BS::RightArmMedium, 15),
                MakePlayer(111, "Kestrin Lorvane", PT::Bowler, BS::LeftArmPace, 10)};
    // Team 2 has three bowlers (208, 209, 210) and no keeper: 201 and 202 complete its five
    // bowlers and its last batsman (211) keeps wicket.
    teams[2] = {MakePlayer(201, "Larvik Dunmorrow", PT::Batsman, BS::None, 78),
                MakePlayer(202, "Milvar Grentholm", PT::Batsman, BS::None, 68),
                MakePlayer(203, "Nilvo Orrindale", PT::Batsman, BS::None, 66),
                MakePlayer(204, "Orvek Paskell", PT::Batsman, BS::None, 50),
                MakePlayer(205, "Pimlar Roskeen", PT::Batsman, BS::None, 50),
                MakePlayer(206, "Quenvar Sollick", PT::Batsman, BS::None, 40),
                MakePlayer(207, "Ravik Tullsby", PT::Batsman, BS::None, 40),
                MakePlayer(208, "Svarn Uldrick", PT::Bowler, BS::LeftArmMedium, 20),
                MakePlayer(209, "Tovren Veyholt", PT::Bowler, BS::RightArmPace, 20),
                MakePlayer(210, "Ulvek Wrennick", PT::Bowler, BS::RightArmOffSpin, 20),
                MakePlayer(211, "Vikkor Yarrowin", PT::Batsman, BS::None, 20)};
    // The bus is given this object's address, so the object must stay where it is until the
    // destructor has removed the listeners. A handler added here needs its counterpart there.
    auto& em = EventManager::Instance();
    em.AddListener<GetTeamPlayersData>(this, &FakeTeamData::OnTeamPlayers);
    em.AddListener<GetTeamPlayerIDs>(this, &FakeTeamData::OnTeamIds);
    em.AddListener<GetTeamName>(this, &FakeTeamData::OnName);
    em.AddListener<GetTeamShortName>(this, &FakeTeamData::OnShortName);
    em.AddListener<GetTeamJerseyData>(this, &FakeTeamData::OnJersey);
    em.AddListener<GetFlagData>(this, &FakeTeamData::OnFlag);
    em.AddListener<PlayerQuery>(this, &FakeTeamData::OnPlayers);
}

// Mirrors the constructor one for one. A listener left behind would be called on a destroyed
// object by the next query.
FakeTeamData::~FakeTeamData() {
    auto& em = EventManager::Instance();
    em.RemoveListener<GetTeamPlayersData>(this, &FakeTeamData::OnTeamPlayers);
    em.RemoveListener<GetTeamPlayerIDs>(this, &FakeTeamData::OnTeamIds);
    em.RemoveListener<GetTeamName>(this, &FakeTeamData::OnName);
    em.RemoveListener<GetTeamShortName>(this, &FakeTeamData::OnShortName);
    em.RemoveListener<GetTeamJerseyData>(this, &FakeTeamData::OnJersey);
    em.RemoveListener<GetFlagData>(this, &FakeTeamData::OnFlag);
    em.RemoveListener<PlayerQuery>(this, &FakeTeamData::OnPlayers);
}

// Searches both teams, so callers need no team index. An unknown id gives null.
PlayerDataPtr FakeTeamData::Find(int id) const {
    for (const auto& [t, list] : teams)
        for (const auto& p : list)
            if (p->ID == id) return p;
    return nullptr;
}

// A request without a callback is dropped, and an unknown team is answered with a null list, so
// the asker still hears back.
void FakeTeamData::OnTeamPlayers(GetTeamPlayersData& e) {
    auto it = teams.find(e.teamIndex);
    if (!e.callBack) return;
    if (it == teams.end()) return e.callBack(nullptr);
    // The callback gets a pointer to a local copy, valid only during the call. Reordering or
    // trimming that list leaves the fake's line-up intact, but the players in it are shared, so
    // changes to a player do persist.
    PlayerDataList list = it->second;
    e.callBack(&list);
}

void FakeTeamData::OnTeamIds(GetTeamPlayerIDs& e) {
    auto it = teams.find(e.teamIndex);
    if (!e.callBack) return;
    if (it == teams.end()) return e.callBack(nullptr);
    // Built afresh for each request in batting order; as with the player list, the pointer must
    // not be kept after the callback returns.
    std::vector<int> ids;
    for (const auto& p : it->second) ids.push_back(p->ID);
    e.callBack(&ids);
}

void FakeTeamData::OnName(GetTeamName& e) {
    if (!e.callBack) return;
    // Indexes 12 and 13 have names here but no line-up in teams, so a player query for them is
    // answered with null.
    static const std::map<int, std::string> names = {
        {1, "Harbour Gulls"}, {2, "Northgate Owls"}, {12, "MyTeam"}, {13, "Opponent"}};
    auto it = names.find(e.teamIndex);
    // An index not in the map gets team 2's name, so a name coming back does not prove that the
    // team exists.
    e.callBack(it == names.end() ? "Northgate Owls" : it->second);
}
void FakeTeamData::OnShortName(GetTeamShortName& e) {
    // Every index other than 1 gets the second short name, including 12 and 13.
    if (e.callBack) e.callBack(e.teamIndex == 1 ? "HGU" : "NOW");
}
void FakeTeamData::OnJersey(GetTeamJerseyData& e) {
    // A new object for each request with just the index filled in; no index is refused.
    auto j = std::make_shared<TeamJerseyData>();
    j->teamIndex = e.teamIndex;
    if (e.callBack) e.callBack(j);
}
void FakeTeamData::OnFlag(GetFlagData& e) {
    auto f = std::make_shared<TeamFlagData>();
    f->teamIndex = e.teamIndex;
    if (e.callBack) e.callBack(f);
}
void FakeTeamData::OnPlayers(PlayerQuery& e) {
    if (!e.callBack) return;
    PlayerDataList list;
    // An unknown id adds a null entry instead of being skipped, so the result keeps the length and
    // order of the request: ids 101, 999, 208 give a player, null, a player.
    for (int id : e.playerIds) list.push_back(Find(id));
    e.callBack(&list);
}

// The manager is held by raw pointer and not owned. It must outlive this object, because bus
// events reach it through the handlers.
FakeController::FakeController(SessionManager* m) : manager(m) {
    auto& em = EventManager::Instance();
    em.AddListener<BallCompleted>(this, &FakeController::OnBallCompleted);
    em.AddListener<ProcessBallDataEvent>(this, &FakeController::OnProcess);
    em.AddListener<SetBattingTeam>(this, &FakeController::OnSetBattingTeam);
    em.AddListener<PlayerOut>(this, &FakeController::OnPlayerOut);
    em.AddListener<OverCompletedEvent>(this, &FakeController::OnOver);
    em.AddListener<HattrickEvent>(this, &FakeController::OnHattrick);
    em.AddListener<BattingTeamScoreCelebration>(this, &FakeController::OnTeamCelebration);
    em.AddListener<BatsmanCelebration>(this, &FakeController::OnBatsmanCelebration);
    em.AddListener<OnAutoSessionCompleted>(this, &FakeController::OnAutoDone);
    em.AddListener<SessionManagerInitDone>(this, &FakeController::OnInitDone);
}

FakeController::~FakeController() {
    auto& em = EventManager::Instance();
    em.RemoveListener<BallCompleted>(this, &FakeController::OnBallCompleted);
    em.RemoveListener<ProcessBallDataEvent>(this, &FakeController::OnProcess);
    em.RemoveListener<SetBattingTeam>(this, &FakeController::OnSetBattingTeam);
    em.RemoveListener<PlayerOut>(this, &FakeController::OnPlayerOut);
    em.RemoveListener<OverCompletedEvent>(this, &FakeController::OnOver);
    em.RemoveListener<HattrickEvent>(this, &FakeController::OnHattrick);
    em.RemoveListener<BattingTeamScoreCelebration>(this, &FakeController::OnTeamCelebration);
    em.RemoveListener<BatsmanCelebration>(this, &FakeController::OnBatsmanCelebration);
    em.RemoveListener<OnAutoSessionCompleted>(this, &FakeController::OnAutoDone);
    em.RemoveListener<SessionManagerInitDone>(this, &FakeController::OnInitDone);
}

void FakeController::OnBallCompleted(BallCompleted& e) { manager->onBallCompleted(e.Balldata()); }

// The ball has to be processed before the innings is checked, since it may be the one that ends
// it. Every finished innings is counted, but the next starts only if the test asked for that and
// the match is not over. In a match of two innings the count goes to 1 and play goes on, then to 2
// and it stops.
void FakeController::OnProcess(ProcessBallDataEvent&) {
    manager->onProcessBallData(true);
    if (manager->checkSessionCompleted()) {
        ++sessionsCompleted;
        if (startNextInnings && !manager->checkMatchCompleted()) manager->startNextSession();
    }
}

void FakeController::OnSetBattingTeam(SetBattingTeam& e) { manager->setBattingTeam(e.isUserTeam); }

void InningsFixture::SetUp() {
    engine::Debug::SetConsoleEnabled(false);
    // Emptying the bus comes before the fake team data is made, since its constructor registers
    // listeners that must survive.
    EventManager::Instance().Release();
    data = std::make_unique<FakeTeamData>();
}

// The controller goes first because it points at the manager. The bus is released after the fakes,
// whose destructors still remove their listeners from it.
void InningsFixture::TearDown() {
    controller.reset();
    manager.reset();
    data.reset();
    EventManager::Instance().Release();
    engine::RoutineScheduler::Instance().Clear();
}

void InningsFixture::MakeMatch(int overs, bool userBats) {
    // On a second call the old controller must go before the manager is replaced, or it would be
    // left pointing at a destroyed one.
    controller.reset();
    // The cast keeps eight bits, so overs must be 0 to 255; 256 would become 0.
    manager = std::make_unique<SessionManager>(1, 2, static_cast<uint8_t>(overs), false);
    // A fixed seed makes random choices from here on repeat from run to run.
    engine::Random::InitState(7);
    controller = std::make_unique<FakeController>(manager.get());
    Drain();
    manager->Update();
    // The manager finishes its set-up through queued events and an update, hence the Drain and
    // Update above. If it is not ready, the batting side is not set, but the calling test carries
    // on.
    ASSERT_TRUE(manager->isInitSessionsDone);
    manager->setBattingTeam(userBats);
}

// Takes bowler and batsman from the manager at the moment of the call, so a match must exist and
// each ball must be built just before it is played. One built earlier could name players who have
// since changed.
std::shared_ptr<BallData> InningsFixture::MakeBall(const Ball& b) const {
    auto ball = std::make_shared<BallData>();
    ball->Reset();
    ball->SetBallData(manager->activeBowlerID(), b.type, false);
    ball->SetBattingData(manager->activeBatsmanID(), engine::Vector3(0.0f), engine::Vector3(0.0f),
                         0.0f);
    ball->SetScoreInfo(b.runs, b.extras, b.byes);
    ball->SetWicketsInfo(b.wicket, b.out, b.catcher);
    return ball;
}

// The first drain makes sure the manager has received the ball before it is told to process it.
// When Play returns, the innings may have ended and, if startNextInnings is set, the next one may
// have begun.
void InningsFixture::Play(const Ball& b) {
    auto ball = MakeBall(b);
    EventManager::Instance().QueueEvent(std::make_shared<BallCompleted>(ball));
    Drain();
    EventManager::Instance().QueueEvent(std::make_shared<ProcessBallDataEvent>());
    Drain();
}

}  // namespace cricket::test
