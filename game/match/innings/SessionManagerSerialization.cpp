// The saved match: the innings engine written as one JSON text and rebuilt from it. Each level
// below the engine is a JSON text inside a string member of the level above.
#include "engine/log/Debug.h"
#include "game/base/AppConsts.h"
#include "game/match/innings/FlatJson.h"
#include "game/match/innings/SessionManager.h"

namespace cricket {

using engine::Debug;
using FlatJson::Json;

namespace {

// Member names and nesting here must match what MiniBallFromJson reads, so change the two
// together. byesType and wicketType are stored as plain integers, which ties saved texts to the
// numeric values of those enums: renumbering one would change the meaning of matches already
// saved.
Json MiniBallToJson(const MiniBallData& m) {
    Json j = Json::object();
    Json s = Json::object();
    s["playerScored"] = m.scoreInfo.playerScored;
    s["extrasScored"] = m.scoreInfo.extrasScored;
    s["byesType"] = static_cast<int>(m.scoreInfo.byesType);
    j["scoreInfo"] = std::move(s);
    Json w = Json::object();
    w["batsmanID"] = m.wicketInfo.batsmanID;
    w["caughtByID"] = m.wicketInfo.caughtByID;
    w["wicketType"] = static_cast<int>(m.wicketInfo.wicketType);
    j["wicketInfo"] = std::move(w);
    Json r = Json::object();
    r["initialPosition"] = FlatJson::FromVector(m.releaseBallInfo.initialPosition);
    r["velocity"] = FlatJson::FromVector(m.releaseBallInfo.velocity);
    r["swing"] = FlatJson::FromVector(m.releaseBallInfo.swing);
    j["releaseBallInfo"] = std::move(r);
    return j;
}

// Values are read straight into m, so when this returns false m may be partly filled. ReadEngine
// copes by reading into a local entry and adding it to the list only on success.
bool MiniBallFromJson(const Json& j, MiniBallData& m, std::string& error) {
    if (!j.is_object()) {
        error = "saved match: an entry of \"currentOverBallsData\" is not an object";
        return false;
    }
    FlatJson::Reader r(j, "saved match.currentOverBallsData");
    FlatJson::Reader s(r.Object("scoreInfo"), "saved match.currentOverBallsData.scoreInfo");
    s.Int("playerScored", m.scoreInfo.playerScored);
    s.Int("extrasScored", m.scoreInfo.extrasScored);
    s.Int("byesType", m.scoreInfo.byesType);
    FlatJson::Reader w(r.Object("wicketInfo"), "saved match.currentOverBallsData.wicketInfo");
    w.Int("batsmanID", m.wicketInfo.batsmanID);
    w.Int("caughtByID", m.wicketInfo.caughtByID);
    w.Int("wicketType", m.wicketInfo.wicketType);
    FlatJson::Reader rel(r.Object("releaseBallInfo"),
                         "saved match.currentOverBallsData.releaseBallInfo");
    rel.Vector("initialPosition", m.releaseBallInfo.initialPosition);
    rel.Vector("velocity", m.releaseBallInfo.velocity);
    rel.Vector("swing", m.releaseBallInfo.swing);
    // The reads above go unchecked and the four readers are asked for errors together here. The
    // outer reader comes first, so its error is the one reported when a nested reader failed too.
    for (const auto* x : {&r, &s, &w, &rel})
        if (!x->ok()) {
            error = x->error();
            return false;
        }
    return true;
}

// The engine members of a saved text.
struct SavedEngine {
    // Staging area: a text is read in here first, so a bad member found halfway leaves the live
    // match untouched. The zero defaults matter for the team ids, because ReadEngine takes 0 to
    // mean that no team was read.
    uint8_t TeamA = 0, TeamB = 0, overs = 0;
    bool userBatting = false;
    std::vector<MiniBallData> overBalls;
    uint8_t sessionsCompleted = 0;
    int16_t targetScore = 0;
    uint8_t wicketsFallen = 0;
    uint8_t totalOvers = 0;
    std::vector<std::string> teamTexts;
};

// Reads the engine level; `teamsOk` tells whether the team ids and overs could be read even
// when a later member failed.
bool ReadEngine(const std::string& text, SavedEngine& out, bool& teamsOk, std::string& error) {
    // Cleared before parsing, so a text that is not a JSON object leaves the caller with no teams
    // to use.
    teamsOk = false;
    Json j;
    if (!FlatJson::ParseObject(text, j, error)) {
        error = "saved match: " + error;
        return false;
    }
    FlatJson::Reader r(j, "saved match");
    for (const char* key : {"TeamA", "TeamB", "numberOfOversInMatch", "teamSessionJsonClass"})
        if (!r.Has(key)) {
            error = std::string("saved match: member \"") + key + "\" is missing";
            // Still take what the teams and overs say, when they are there.
            r.Int("TeamA", out.TeamA);
            r.Int("TeamB", out.TeamB);
            r.Int("numberOfOversInMatch", out.overs);
            // Example: a text with TeamA 3, TeamB 7 and 5 overs but no "teamSessionJsonClass"
            // gives true here although the read fails, and FromJson then keeps those three values
            // for the fresh match.
            teamsOk = r.ok() && out.TeamA != 0 && out.TeamB != 0;
            return false;
        }
    r.Int("TeamA", out.TeamA);
    r.Int("TeamB", out.TeamB);
    r.Int("numberOfOversInMatch", out.overs);
    // Must be worked out before the later members are read. r.ok() covers everything read so far,
    // so after a bad "targetScore", for instance, it would also discard teams that were read
    // correctly.
    teamsOk = r.ok() && out.TeamA != 0 && out.TeamB != 0;
    r.Bool("isUserBattingInSavingSession", out.userBatting);
    const Json& balls = r.Array("currentOverBallsData");
    r.Int("noOfSessionsCompleted", out.sessionsCompleted);
    r.Int("targetScore", out.targetScore);
    r.Int("wicketsFallen", out.wicketsFallen);
    r.Int("totalOversSetForThisInnings", out.totalOvers);
    r.StringArray("teamSessionJsonClass", out.teamTexts);
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    // One bad delivery rejects the whole text; entries are not skipped.
    for (const auto& b : balls) {
        MiniBallData m;
        if (!MiniBallFromJson(b, m, error)) return false;
        out.overBalls.push_back(std::move(m));
    }
    // InitSavedTeamSessions indexes entries 0 and 1 without checking the size again, so it relies
    // on this test.
    if (out.teamTexts.size() != 2) {
        error = "saved match: \"teamSessionJsonClass\" does not hold two team innings";
        return false;
    }
    // Each team innings must read back completely before anything is restored.
    for (size_t i = 0; i < 2; ++i) {
        // A throwaway innings with placeholder arguments, used only to run the real parser over
        // the text. The result is discarded; InitSavedTeamSessions parses the same text again into
        // the live sessions.
        Sessions::TeamSession probe(nullptr, 0, "", "", std::vector<int>(11, 0), nullptr, nullptr);
        if (!probe.FromJson(out.teamTexts[i], &error)) {
            error = "saved match: team innings " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    return true;
}

}  // namespace

// The previous over's deliveries are not part of the text; after a restore FromJson supplies an
// empty list if there is none.
std::string SessionManager::ToJson() const {
    Json j = Json::object();
    j["TeamA"] = TeamA;
    j["TeamB"] = TeamB;
    j["numberOfOversInMatch"] = numberOfOversInMatch;
    j["isUserBattingInSavingSession"] = isUserSelectedTeamBatting;
    Json balls = Json::array();
    // A null list is written as an empty array, so it comes back as an empty list and not as null.
    if (currentOverBallsData)
        for (const auto& m : *currentOverBallsData) balls.push_back(MiniBallToJson(m));
    j["currentOverBallsData"] = std::move(balls);
    j["noOfSessionsCompleted"] = noOfSessionsCompleted;
    // With no target object the three target members are written as zeros. FromJson creates the
    // object in every successful restore, so "no target" returns as a target of 0.
    j["targetScore"] = targetScoreInfo ? targetScoreInfo->targetScore : int16_t{0};
    j["wicketsFallen"] = targetScoreInfo ? targetScoreInfo->wicketsFallen : uint8_t{0};
    j["totalOversSetForThisInnings"] =
        targetScoreInfo ? targetScoreInfo->totalOversSetForThisInnings : uint8_t{0};
    Json teams = Json::array();
    // A null session still takes its place as an empty string, which keeps the array at two
    // entries and each entry at the index of its session.
    for (const auto& s : sessions) teams.push_back(s ? s->ToJson() : std::string());
    j["teamSessionJsonClass"] = std::move(teams);
    return j.dump();
}

bool SessionManager::CanRestore(const std::string& text, std::string& error) {
    SavedEngine saved;
    bool teamsOk = false;
    if (!ReadEngine(text, saved, teamsOk, error)) return false;
    constexpr int kMaxTeam = GameConsts::Consts::MaxTeamCount;
    // ReadEngine does not test the range: a team id of 0 can pass it and is turned down here. Both
    // bounds are inclusive.
    if (saved.TeamA < 1 || saved.TeamA > kMaxTeam || saved.TeamB < 1 || saved.TeamB > kMaxTeam) {
        error = "saved match: the teams are out of range";
        return false;
    }
    return true;
}

// First half of a restore. The text is kept because only the engine members are applied now; the
// team innings wait for InitSavedTeamSessions, which needs the session objects to exist.
void SessionManager::DeserializedData(const std::string& text) {
    deserializedDataString = text;
    if (text.empty()) {
        Debug::LogError(
            "SessionManager - DeserializedData, saved data is Null/Empty !! So returning.");
        savedSessionRejected_ = true;
        return;
    }
    if (!FromJson(text)) savedSessionRejected_ = true;
}

// Nothing is assigned until the whole text, both team innings included, has been read. On failure
// the only members that can change are the two team ids and the overs.
bool SessionManager::FromJson(const std::string& text) {
    SavedEngine saved;
    bool teamsOk = false;
    std::string error;
    if (!ReadEngine(text, saved, teamsOk, error)) {
        Debug::LogError("SessionManager - saved match cannot be restored, starting a new match: " +
                        error);
        if (teamsOk) {
            TeamA = saved.TeamA;
            TeamB = saved.TeamB;
            numberOfOversInMatch = saved.overs;
        }
        return false;
    }
    TeamA = saved.TeamA;
    TeamB = saved.TeamB;
    numberOfOversInMatch = saved.overs;
    // ToJson writes isUserSelectedTeamBatting, but the value is put in a separate member here;
    // isUserSelectedTeamBatting is left as it was.
    isUserBattingInSavedSession = saved.userBatting;
    currentOverBallsData = std::make_shared<std::vector<MiniBallData>>(std::move(saved.overBalls));
    if (!prevOverBallsData) prevOverBallsData = std::make_shared<std::vector<MiniBallData>>();
    noOfSessionsCompleted = saved.sessionsCompleted;
    targetScoreInfo = std::make_shared<TargetScoreInfo>();
    targetScoreInfo->targetScore = saved.targetScore;
    targetScoreInfo->wicketsFallen = saved.wicketsFallen;
    targetScoreInfo->totalOversSetForThisInnings = saved.totalOvers;
    // A target above 0 means one innings is already over. Example: target 151 with 0 completed
    // sessions becomes 1, so isInitialSession() turns false and, with maxSessions at 2,
    // IsSecondSession() turns true.
    if (targetScoreInfo->targetScore > 0 && noOfSessionsCompleted == 0) {
        noOfSessionsCompleted = 1;
        Debug::LogError("No of Sessions mismatch");
    }
    return true;
}

// Second half of a restore, to be called once the sessions are built. The stored text is used up
// by the call, so calling too early loses the innings: null sessions are skipped and no text
// remains for another try.
void SessionManager::InitSavedTeamSessions() {
    std::string text = std::move(deserializedDataString);
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    deserializedDataString.clear();
    SavedEngine saved;
    bool teamsOk = false;
    std::string error;
    if (!ReadEngine(text, saved, teamsOk, error)) {
        Debug::LogError("SessionManager - saved match cannot be restored: " + error);
        return;
    }
    for (size_t i = 0; i < 2; ++i) {
        if (!sessions[i]) continue;
        std::string why;
        // A failure is logged and the loop goes on, so one innings that does not load does not
        // keep the other from loading.
        if (!sessions[i]->FromJson(saved.teamTexts[i], &why))
            Debug::LogError("TeamSession - DeserializeData, passed string is null/empty");
    }
}

}  // namespace cricket
