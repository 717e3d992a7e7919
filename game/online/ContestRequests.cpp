// The contest and search requests of the device bridge: contest list, leaderboards, prize
// winners, prize claim, prediction fixtures and user search, each answered by a queued event.
#include <algorithm>
#include <charconv>
#include <map>

#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "game/content/TimeUtils.h"
#include "game/core/AppGlobals.h"
#include "game/core/EventUtils.h"
#include "game/core/GetDate.h"
#include "game/core/SaveManager.h"
#include "game/online/NativeWrapper.h"

namespace cricket {

using json = nlohmann::json;
using namespace GameEvents::NetworkEvents;

namespace {

// Accepts the code as a number or as text, so 1 and "1" are the same. Anything unreadable becomes
// 0, which the answer handlers treat like any code other than 1: they return without sending an
// event.
int ResultOf(const json& j) {
    if (!j.is_object()) return 0;
    auto it = j.find("result");
    if (it == j.end()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_string()) {
        int v = 0;
        const std::string& s = it->get_ref<const std::string&>();
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size()) return v;
    }
    return 0;
}

// A text member ("" when absent or null); whole numbers are taken as their decimal text.
std::string TextOf(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    // A fraction, a flag, a list or an object is malformed. The exception leaves the handler
    // before its event is sent, so a half-read answer is not passed on.
    throw std::runtime_error(std::string("\"") + name + "\" is not a text");
}

// The whole text must be a number within int range; "", "12a" and " 5" throw, with what naming the
// value in the message.
int ParseInt(const std::string& s, const std::string& what) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::runtime_error(what + " is not an integer: " + s);
    return v;
}

// Stricter than TextOf: an absent or null member throws, because there is no number that could
// stand for "not given".
int IntOf(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) throw std::runtime_error(std::string("\"") + name + "\" is missing");
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_string()) return ParseInt(it->get<std::string>(), std::string("\"") + name + "\"");
    throw std::runtime_error(std::string("\"") + name + "\" is not an integer");
}

// The member as an array: absent or null is an empty one, anything else but an array is a
// malformed answer.
const json& ArrayOf(const json& j, const char* name) {
    // Static because a reference to it is returned and must outlive the call.
    static const json kEmpty = json::array();
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return kEmpty;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + name + "\" is not a list");
    return *it;
}

// Exactly `pattern`, as seconds since 1970 of that calendar time taken as UTC.
bool ReadDate(const std::string& text, const char* pattern, Timestamp& out) {
    LocalDateTime t;
    // On failure out is left untouched, so the caller's default stays in force.
    if (!GetDate::TryParseExact(text, pattern, t)) return false;
    out = std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count();
    return true;
}

std::string DateText(Timestamp t) {
    using namespace std::chrono;
    const sys_seconds s{seconds{t}};
    // Flooring to the day keeps the time of day from going negative for moments before 1970.
    const auto day = floor<days>(s);
    const year_month_day ymd{day};
    const hh_mm_ss hms{s - day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), int(hms.hours().count()),
                  int(hms.minutes().count()), int(hms.seconds().count()));
    return buf;
}

// The ids the game server knows this player by: the guest id and the social account's id.
bool IsOwnUserId(const std::string& id) {
    // The saved ids default to "", so without this test a winner row with no id would pass for the
    // player's own and keep its contact details.
    if (id.empty()) return false;
    return id == SaveManager::GetString("userGuestId", "") ||
           id == SaveManager::GetString("userLevelSocialId", "");
}

}  // namespace

// ---- User search ---------------------------------------------------------------------------

void NativeWrapper::OnSearchUser(const std::string& userIds, SearchMode mode) {
    // With no ids nothing is sent, so no answer event follows either.
    if (userIds.empty()) return;
    SearchUserUrlData body{userIds};
    // The mode travels inside the callback by value and comes back with the event, which tells the
    // receiver what kind of search was answered.
    StartRoutine(AnswerRoutine("String", SearchUserHttpRequest(body.userId, searchUserDataUrl),
                               true, [this, mode](const json& j) { OnFoundUsers(j, mode); }));
}

void NativeWrapper::OnFoundUsers(const json& j, SearchMode mode) {
    if (ResultOf(j) != 1) return;
    const json& users = ArrayOf(j, "usersData");
    // The found users carry e-mail addresses: the list's size only.
    engine::Debug::Log("usersData - " + std::to_string(users.dump().size()) + " bytes");
    engine::Debug::Log("Size of Userdata array:" + std::to_string(users.size()));
    std::vector<FoundUserData> found;
    for (const json& u : users) {
        // One malformed user rejects the whole answer, since the event is sent only after the
        // loop. A user with missing members is kept, with empty texts.
        if (!u.is_object()) throw std::runtime_error("a found user is not an object");
        FoundUserData d;
        d.userId = TextOf(u, "id");
        d.url = TextOf(u, "profilePic");
        d.level = TextOf(u, "level");
        d.userName = TextOf(u, "name");
        d.email = TextOf(u, "email");
        found.push_back(std::move(d));
    }
    EventSync(RespondToSearchUserEvent(std::move(found), mode));
}

// ---- Prize claim ---------------------------------------------------------------------------

void NativeWrapper::OnSubmitUserContactDetailsEvent(
    const std::string& rewardAmount, const std::string& emailId, const std::string& phoneNumber,
    const std::string& type, const std::string& rewarddate, const std::string& userID,
    const std::string& contestID) {
    SubmitUserContactDetailsUrlData body{rewardAmount, emailId, phoneNumber, type, rewarddate};
    // The user and contest ids are passed beside the body, not in it. The empty callback means
    // that nothing is done with the answer's content here.
    StartRoutine(AnswerRoutine(SubmitUserContactDetailsUrlData::kName,
                               SubmitUserContactDetailsHttpRequest(
                                   body, submitUserContactDetailsDataUrl, userID, contestID),
                               true, {}));
}

// ---- Leaderboards --------------------------------------------------------------------------

void NativeWrapper::OnGetContestLeaderboards(const std::string& userId,
                                             const std::string& contestId) {
    if (userId.empty()) return;
    // The callback keeps its own copy of the user id, which is needed when the rows are read to
    // recognise the player's own one.
    StartRoutine(
        AnswerRoutine("GroupContestLeaderboards",
                      GetLeaderboardsHttpRequest(userId, contestId, getLeaderboardDataUrl), true,
                      [this, userId](const json& j) { OnContestLeaderboards(j, userId); }));
}

// Converts each board into a group of ranked rows. A board is an object with its rows under "day",
// "week" or "month", and the rows are themselves an object whose keys are positions counted from
// 0.
void NativeWrapper::OnContestLeaderboards(const json& j, const std::string& userId) {
    if (ResultOf(j) != 1) return;
    const json& boards = ArrayOf(j, "leaderBoards");
    engine::Debug::Log("leaderBoards - " + std::to_string(boards.size()) + " groups");
    engine::Debug::Log("Size of leaderBoardsNode array:" + std::to_string(boards.size()));
    ResponseForContestLeaderboardsEvent answer;
    static const std::pair<const char*, ContestRewardType> kKinds[] = {
        {"day", ContestRewardType::Daily},
        {"week", ContestRewardType::Weekly},
        {"month", ContestRewardType::Mega}};
    for (const json& element : boards) {
        if (!element.is_object()) throw std::runtime_error("a leaderboard is not an object");
        GroupContestLeaderboards group;
        const json* entries = nullptr;
        // The first kind found in table order is taken and others in the same element are ignored.
        // An element with none of the three still adds a group, without rows.
        for (const auto& [key, type] : kKinds) {
            auto it = element.find(key);
            if (it == element.end()) continue;
            group.contestRewardType = type;
            // Points into the answer itself, which stays alive for the whole call, so the rows are
            // not copied.
            entries = &*it;
            break;
        }
        size_t leftOut = 0;
        if (entries) {
            if (!entries->is_object())
                throw std::runtime_error("leaderboard rows are not an object");
            for (auto it = entries->begin(); it != entries->end(); ++it) {
                const json& row = it.value();
                if (!row.is_object())
                    throw std::runtime_error("a leaderboard row is not an object");
                // The position is the key, not a member of the row, so a key that is no whole
                // number rejects the answer.
                const int position = ParseInt(it.key(), "leaderboard position");
                std::string rowUser = TextOf(row, "userid");
                // Rows past the limit are dropped except the player's own, so a player far down
                // the board still finds their rank. Positions count from 0: one equal to
                // kMaxLeaderboardRows is already the first rank beyond the limit.
                if (position < 0 || (position >= kMaxLeaderboardRows && rowUser != userId)) {
                    ++leftOut;
                    continue;
                }
                // One branch is a temporary, so the expression yields a value of its own, and the
                // reference keeps it alive until the end of the loop body.
                const json& score = row.contains("score") ? row["score"] : json();
                std::string scoreText = score.is_number_integer()
                                            ? std::to_string(score.get<long long>())
                                            : (score.is_string() ? score.get<std::string>() : "");
                // Position 0 is shown as rank 1. A score that is neither a whole number nor text
                // has become an empty text by now and does not reject the row.
                group.leaderboardData.emplace_back(position + 1, scoreText, TextOf(row, "name"),
                                                   std::move(rowUser), TextOf(row, "url"));
            }
        }
        if (leftOut)
            engine::Debug::LogWarning("Leaderboard " +
                                      std::string(ToString(group.contestRewardType)) + ": " +
                                      std::to_string(leftOut) + " rows past rank " +
                                      std::to_string(kMaxLeaderboardRows) + " left out");
        // The JSON object hands out its keys in text order, "10" before "2", so the rows have to
        // be put in order afterwards.
        std::stable_sort(group.leaderboardData.begin(), group.leaderboardData.end());
        answer.groupContestLeaderboards.push_back(std::move(group));
    }
    EventSync(std::move(answer));
}

// ---- Contest details -----------------------------------------------------------------------

void NativeWrapper::OnRequestForContestDetails() {
    StartRoutine(AnswerRoutine("ContestDetails",
                               RequestContestDetailsHttpRequest(requestContestDetailsDataUrl), true,
                               [this](const json& j) { OnContestDetails(j); }));
}

void NativeWrapper::OnContestDetails(const json& j) {
    if (ResultOf(j) != 1) return;
    const json& contests = ArrayOf(j, "contestDetails");
    engine::Debug::Log("Size of tIdNode array:" + std::to_string(contests.size()));
    std::vector<ContestDetails> list;
    // An answer without contests still yields one entry, made from the contest id at the top
    // level, so the list that goes out is never empty.
    if (contests.empty()) {
        const std::string id = TextOf(j, "contestId");
        engine::Debug::Log("contestNode:-" + id);
        list.emplace_back(id);
    }
    for (const json& c : contests) {
        if (!c.is_object()) throw std::runtime_error("a contest is not an object");
        ContestDetails d;
        d.contestName = TextOf(c, "name");
        // The two times are read independently: a failure of one neither affects the other nor
        // removes the contest from the list.
        const std::string end = TextOf(c, "endtime"), start = TextOf(c, "starttime");
        // A time in another layout stays at the minimum date: the screens show no countdown.
        if (ReadDate(end, datePattern, d.endTime))
            engine::Debug::Log("EndTime (success): " + DateText(d.endTime));
        else
            engine::Debug::LogWarning("EndTime (failure): " + end);
        // The raw text is logged on failure because startTime itself then holds nothing of what
        // was sent.
        if (ReadDate(start, datePattern, d.startTime))
            engine::Debug::Log("startTime (success): " + DateText(d.startTime));
        else
            engine::Debug::LogWarning("startTime (failure): " + start);
        d.contestId = TextOf(c, "contestId");
        // Player counts stay texts; when they are sent as whole numbers, TextOf supplies the
        // decimal form.
        d.maxPlayers = TextOf(c, "maxplayers");
        d.actualPlayers = TextOf(c, "actualplayers");
        d.url = TextOf(c, "url");
        list.push_back(std::move(d));
    }
    EventSync(ResponseForContestDetails(std::move(list)));
}

// ---- Contest prizes ------------------------------------------------------------------------

void NativeWrapper::OnRequestForContestRewards(const std::string& contestId) {
    // Without a contest id no request is made, and the list from the last answer stays as it is.
    if (contestId.empty()) return;
    StartRoutine(AnswerRoutine("ContestRewards",
                               ContestRewardsHttpRequest(contestId, requestContestRewardsDataUrl),
                               true, [this](const json& j) { OnContestRewards(j); }));
}

void NativeWrapper::OnContestRewards(const json& j) {
    if (ResultOf(j) != 1) return;
    static const json kNone = json::object();
    // Missing or misshapen details count as an empty object. The answer then still goes out, with
    // three kinds that have no winners. Both branches are existing objects, so details only refers
    // to one of them.
    const json& details =
        j.contains("rewardDetails") && j["rewardDetails"].is_object() ? j["rewardDetails"] : kNone;
    // Winners carry contact details: sizes only.
    engine::Debug::Log("rewardDetails - " + std::to_string(details.size()) + " kinds");
    // Built aside: a malformed member drops the whole answer, the last list stays.
    std::vector<ContestRewards> previous = std::move(contestRewards_);
    // A vector that has been moved from is valid but its content is not specified; clearing it
    // guarantees an empty start.
    contestRewards_.clear();
    engine::Debug::Log("contestRewards");
    try {
        // The order of this table is the order of the entries in contestRewards_: daily, weekly,
        // then the monthly kind.
        static const std::pair<const char*, ContestRewardType> kKinds[] = {
            {"day", ContestRewardType::Daily},
            {"week", ContestRewardType::Weekly},
            {"month", ContestRewardType::Mega}};
        for (const auto& [key, type] : kKinds) {
            engine::Debug::Log(std::string(key) + "Node");
            AddContestRewardsFromJson(ArrayOf(details, key), type);
        }
    } catch (...) {
        // Puts the earlier list back in place of whatever was added before the failure, then
        // passes the exception on so that the caller still learns of it.
        contestRewards_ = std::move(previous);
        throw;
    }
    // The member is not moved into the event, because it is the list to fall back on if the next
    // answer is malformed.
    EventSync(ResponseForContestRewards(contestRewards_));
}

// Gathers the winners of one kind by reward date and adds them to contestRewards_ as a single
// entry. The date pattern has no time of day, so winners of one day get equal timestamps. Dates 2,
// 1, 2 give two groups, date 2 first with two winners. Called once for each kind by
// OnContestRewards, which undoes the additions if this throws.
void NativeWrapper::AddContestRewardsFromJson(const json& array, ContestRewardType type) {
    engine::Debug::Log("inside addstufff:" + std::to_string(array.size()) + " winners");
    std::vector<std::pair<Timestamp, GroupWinners>> groups;
    for (const json& w : array) {
        if (!w.is_object()) throw std::runtime_error("a winner is not an object");
        const std::string dateText = TextOf(w, "rewarddate");
        Timestamp date = 0;
        // An unreadable date costs only this winner, whereas a missing rank further down throws
        // and rejects the whole answer.
        if (!ReadDate(dateText, rewardDatePattern, date)) {
            engine::Debug::LogWarning("Winner left out: reward date \"" + dateText +
                                      "\" is not yyyy-MM-dd");
            continue;
        }
        std::string id = TextOf(w, "id");
        const int rank = IntOf(w, "rank");
        // Contact details belong to their owner: kept only in the player's own rows.
        std::string email, phone;
        // Must come before the id is moved into the record below; a moved-from id could no longer
        // be compared.
        if (IsOwnUserId(id)) {
            email = TextOf(w, "emailid");
            phone = TextOf(w, "phonenumber");
        }
        ContestWinnerDetails d(std::move(id), TextOf(w, "name"), TextOf(w, "url"), date,
                               TextOf(w, "status"), rank, std::move(email), std::move(phone));
        // A linear search keeps the groups in the order in which their dates first appear.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [date](const auto& g) { return g.first == date; });
        if (group == groups.end()) {
            groups.emplace_back(date, GroupWinners{});
            // Adding a group can move the storage and invalidate the iterator, so it is taken
            // afresh from the end.
            group = groups.end() - 1;
        }
        group->second.ListOfContestWinnerDetails.push_back(std::move(d));
    }
    // Sorting waits until the groups are complete; being stable, it leaves winners that compare
    // equal in the order they were sent.
    for (auto& [date, g] : groups)
        std::stable_sort(g.ListOfContestWinnerDetails.begin(), g.ListOfContestWinnerDetails.end());
    // Added even when there are no winners, so each kind has its entry.
    contestRewards_.emplace_back(std::move(groups), type);
}

// ---- Prediction fixtures -------------------------------------------------------------------

std::string NativeWrapper::PredictionFixturesUrl() const {
    // A game server named on the command line serves the file itself.
    std::string origin = AppGlobals::HasServerOverride() ? "" : TimeUtils::ContentServerOrigin();
    // Reached with a server override or when no content server origin is known; the game's own
    // HTTP base is then cut down to its host.
    if (origin.empty()) {
        auto globals = AppGlobals::Instance();
        // Without the globals object the request is pointed at the local machine instead of some
        // other host.
        origin = globals ? globals->GetHttpPath() : std::string("http://127.0.0.1:0");
        // The production base carries a path of its own; the file sits at the host's root.
        const size_t scheme = origin.find("://");
        const size_t path = origin.find('/', scheme == std::string::npos ? 0 : scheme + 3);
        if (path != std::string::npos) origin = origin.substr(0, path);
    }
    // No slash is put between the two parts, so the path constant has to bring its own.
    return origin + predictionFixturesPath;
}

std::shared_ptr<engine::HttpRequest> NativeWrapper::GetMatchPredictionFixturesHttpRequest() {
    const std::string url = PredictionFixturesUrl();
    engine::Debug::Log("Url - " + url);
    auto request = engine::HttpRequest::Get(url);
    // Set before Send so that the limit covers the request from its start.
    request->SetTimeout(requestTimeoutSeconds);
    return request->Send();
}

void NativeWrapper::OnRequestForMatchPredictionFixtures() {
    StartRoutine(AnswerRoutine("PredictionFixture", GetMatchPredictionFixturesHttpRequest(), true,
                               [this](const json& j) { OnPredictionFixtures(j); }));
}

void NativeWrapper::OnPredictionFixtures(const json& j) {
    // The file is a bare list with no "result" member, so its shape is the only test that it is
    // the expected answer.
    if (!j.is_array()) throw std::runtime_error("the fixtures file is not a list");
    engine::Debug::Log("PredictionFixtures - " + std::to_string(j.size()) + " fixtures");
    ResponseForMatchPredictionFixtures answer;
    for (const json& f : j) {
        // A row that is no object rejects the whole file, while an unknown date or team below
        // costs only that fixture.
        if (!f.is_object()) throw std::runtime_error("a fixture is not an object");
        const std::string dateText = TextOf(f, "Date");
        // The constructor works out the date and the team ids from the texts. A date of 0 and a
        // negative team id are its marks for failure, and both are tested before the fixture is
        // accepted.
        PredictionFixture fixture(TextOf(f, "Match ID"), TextOf(f, "Round Number"), dateText,
                                  TextOf(f, "Home Team"), TextOf(f, "Away Team"));
        // A fixture the screens cannot show is left out: its day is unknown, or a team is not
        // one of ours (no flag, no name to vote for).
        if (fixture.date == 0) {
            engine::Debug::LogWarning("Fixture " + std::to_string(fixture.matchId) +
                                      " left out: date \"" + dateText +
                                      "\" is not dd/MM/yyyy HH:mm");
            continue;
        }
        if (fixture.teamId[0] < 0 || fixture.teamId[1] < 0) {
            // Names the home team when it is the unknown one, otherwise the away team; if both are
            // unknown only the home team is logged.
            engine::Debug::LogWarning("Fixture " + std::to_string(fixture.matchId) +
                                      " left out: unknown team \"" +
                                      fixture.teamNames[fixture.teamId[0] < 0 ? 0 : 1] + "\"");
            continue;
        }
        answer.predictionFixture.push_back(std::move(fixture));
    }
    // Sent even when no fixture is left, so the receiver gets an answer with an empty list.
    EventSync(std::move(answer));
}

}  // namespace cricket
