/*
 * Declares the message objects through which screens and managers exchange profile, energy,
 * reward, store and purchase requests without naming one another's classes. The raiser fills an
 * event through its constructor, and a listener reads the public fields. Where the event asks for
 * something, the answer goes back by calling the std::function it carries. The classes keep no
 * state beyond these fields and check nothing, so a default-built event holds zeros, false, null
 * pointers and empty functions. Calling an empty std::function throws std::bad_function_call, so a
 * callback has to be set, or tested, before it is called.
 */
#pragma once
// Reads and changes of the player's profile, equipped and unlocked items, energy, rewards,
// store catalogue and quick-chat packs. Records are carried by shared pointer; lists answered
// to a callback are passed by pointer, valid during the callback.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/base/EnumValue.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"

namespace engine {
// A declaration is enough here because the type is named only inside a shared_ptr in a callback
// signature. Code that reads the sprite's members must include its definition.
struct SpriteData;
}

namespace cricket {

// Store catalogue kinds, defined with the catalogue.
enum class StoreCategoryType : int;

// These records appear below only behind std::shared_ptr, which accepts an incomplete type. A
// source file that creates one or looks inside it needs the full definition, while one that just
// passes the pointer on does not.
class RewardValData;
class RunsBasedRewardCalculator;
class RunsBasedRewardSystemValues;
class StoreData;
class StoreCategory;
class StorePlayer;
class StoreBat;
class StoreCombo;
class GameCombo;
class SocialUserDetails;
class ChatMessage;

// A real-money product as the purchase service reports it.
class StoreIAP {
public:
    // Consumable is both value 0 and the default of productType, so a record whose kind was never
    // set looks like a consumable.
    enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };
    std::string name;
    std::string itemSpecID;
    // Text rather than a number, so prices cannot be compared or added up without parsing.
    std::string price;
    bool isAvailableForPurchasing = false;
    ProductType productType = ProductType::Consumable;
    StoreIAP() = default;
    // The strings are taken by value and moved into place, so a caller passing temporaries pays
    // for no copy. All three have the same type, and the compiler will not notice if name, ID and
    // price are swapped.
    StoreIAP(std::string name_, std::string itemSpecID_, std::string price_,
             bool isAvailableForPurchasing_, ProductType productType_)
        : name(std::move(name_)),
          itemSpecID(std::move(itemSpecID_)),
          price(std::move(price_)),
          isAvailableForPurchasing(isAvailableForPurchasing_),
          productType(productType_) {}
};

namespace GameEvents {

using GameEvent = EventManager::GameEvent;

// ---- Profile --------------------------------------------------------------------------------

// Creates the profile manager from the enumerations of the statistics, the game modes and the
// per-mode statistics.
class UserProfileInitEvent : public GameEvent {
public:
    EnumValue userStatsType;
    EnumValue gameModeEnumType;
    EnumValue modeSpecificStatsType;
    UserProfileInitEvent() = default;
    // The three arguments share one type, so their order is the only thing that tells them apart:
    // statistics, game modes, then per-mode statistics.
    UserProfileInitEvent(EnumValue userStatsType_, EnumValue gameModeEnumType_,
                         EnumValue modeSpecificStatsType_)
        : userStatsType(userStatsType_),
          gameModeEnumType(gameModeEnumType_),
          modeSpecificStatsType(modeSpecificStatsType_) {}
};

// Replaces a statistic, or adds to it.
class UserProfileEvent : public GameEvent {
public:
    int keyIndex = 0;
    int value = 0;
    // Selects between the two behaviours: with 10 stored and a value of 5, true leaves 5 and false
    // leaves 15. The default is to add.
    bool replaceExistingValue = false;
    float sleepTime = 0.0f;
    UserProfileEvent() = default;
    // The delay comes last and defaults to 0, so three arguments are enough. Take care not to pass
    // the arguments of UserProfileGameModeEvent here: (3, 10, 2, true) still compiles, with the
    // mode 2 turned into replace = true and the flag into a sleepTime of 1.0.
    UserProfileEvent(int keyIndex_, int value_, bool replaceExistingValue_, float sleepTime_ = 0.0f)
        : keyIndex(keyIndex_),
          value(value_),
          replaceExistingValue(replaceExistingValue_),
          sleepTime(sleepTime_) {}
};

// The per-mode counterpart of UserProfileEvent. It has no sleepTime, and the mode travels as a
// plain int, so the compiler does not check that it is a GameMode member.
class UserProfileGameModeEvent : public GameEvent {
public:
    int keyIndex = 0;
    int value = 0;
    int gameMode = 0;
    bool replaceExistingValue = false;
    UserProfileGameModeEvent() = default;
    UserProfileGameModeEvent(int keyIndex_, int value_, int gameMode_, bool replaceExistingValue_)
        : keyIndex(keyIndex_),
          value(value_),
          gameMode(gameMode_),
          replaceExistingValue(replaceExistingValue_) {}
};

class UserProfileRewardEvent : public GameEvent {
public:
    // Shared with the raiser, not copied: a change made through this pointer is seen by whoever
    // else holds the record.
    std::shared_ptr<RewardValData> rewardData;
    UserProfileRewardEvent() = default;
    explicit UserProfileRewardEvent(std::shared_ptr<RewardValData> rewardData_)
        : rewardData(std::move(rewardData_)) {}
};

// Asks for one statistic over several game modes in a single request, instead of raising one event
// per mode.
class GetUserStatsGameModeEvent : public GameEvent {
public:
    int keyIndex = 0;
    // The event's own list, so the raiser may change or drop its vector afterwards.
    std::vector<int> gameMode;
    std::function<void(std::vector<int>*)> callback;
    GetUserStatsGameModeEvent() = default;
    GetUserStatsGameModeEvent(int keyIndex_, std::vector<int> gameMode_,
                              std::function<void(std::vector<int>*)> callback_)
        : keyIndex(keyIndex_), gameMode(std::move(gameMode_)), callback(std::move(callback_)) {}
};

class MySocialDetailsEvent : public GameEvent {
public:
    // The answer is a shared pointer, so the receiver can keep the details after the callback
    // returns by copying it.
    std::function<void(std::shared_ptr<SocialUserDetails>)> callback;
    MySocialDetailsEvent() = default;
    explicit MySocialDetailsEvent(std::function<void(std::shared_ptr<SocialUserDetails>)> callback_)
        : callback(std::move(callback_)) {}
};

// A bare signal: the type itself is the message. It carries no friend list, so a listener that
// needs one has to obtain it separately.
class SocialFriendsUpdatedEvent : public GameEvent {};

// ---- Equipped and unlocked items ------------------------------------------------------------

class GetUserEquippedBatEvent : public GameEvent {
public:
    std::function<void(int)> callback;
    GetUserEquippedBatEvent() = default;
    explicit GetUserEquippedBatEvent(std::function<void(int)> callback_)
        : callback(std::move(callback_)) {}
};

// Item IDs are plain integers in these events, so a ball or theme ID passed here would compile.
// The event type is what says which slot is meant.
class SetUserEquippedBatEvent : public GameEvent {
public:
    int batID = 0;
    // False unless asked for, so a one-match equip has to be requested explicitly.
    bool isForOneMatch = false;
    SetUserEquippedBatEvent() = default;
    SetUserEquippedBatEvent(int batID_, bool isForOneMatch_)
        : batID(batID_), isForOneMatch(isForOneMatch_) {}
};

class GetUserEquippedBallEvent : public GameEvent {
public:
    std::function<void(int)> callback;
    GetUserEquippedBallEvent() = default;
    explicit GetUserEquippedBallEvent(std::function<void(int)> callback_)
        : callback(std::move(callback_)) {}
};

class SetUserEquippedBallEvent : public GameEvent {
public:
    int ballID = 0;
    bool isForOneMatch = false;
    SetUserEquippedBallEvent() = default;
    SetUserEquippedBallEvent(int ballID_, bool isForOneMatch_)
        : ballID(ballID_), isForOneMatch(isForOneMatch_) {}
};

class GetUserEquippedThemeEvent : public GameEvent {
public:
    std::function<void(int)> callback;
    GetUserEquippedThemeEvent() = default;
    explicit GetUserEquippedThemeEvent(std::function<void(int)> callback_)
        : callback(std::move(callback_)) {}
};

// Unlike the bat and ball events, this one has no one-match flag.
class SetUserEquippedThemeEvent : public GameEvent {
public:
    int themeID = 0;
    SetUserEquippedThemeEvent() = default;
    explicit SetUserEquippedThemeEvent(int themeID_) : themeID(themeID_) {}
};

class GetUserUnlockedItemEvent : public GameEvent {
public:
    // To keep the IDs for later, copy the vector itself, not the pointer.
    std::function<void(std::vector<int>*)> callback;
    GetUserUnlockedItemEvent() = default;
    explicit GetUserUnlockedItemEvent(std::function<void(std::vector<int>*)> callback_)
        : callback(std::move(callback_)) {}
};

// Asks about a single ID and gets a yes or no, which spares the caller a search through the list
// from GetUserUnlockedItemEvent.
class GetUserUnlockedItemEventByID : public GameEvent {
public:
    int ID = 0;
    std::function<void(bool)> callback;
    GetUserUnlockedItemEventByID() = default;
    GetUserUnlockedItemEventByID(int id, std::function<void(bool)> callback_)
        : ID(id), callback(std::move(callback_)) {}
};

// Has the same shape as GetUserUnlockedItemEventByID but is an unrelated type, so one cannot stand
// in for the other where a listener expects a specific event.
class GetItemUnlockStateEvent : public GameEvent {
public:
    int itemID = 0;
    std::function<void(bool)> callback;
    GetItemUnlockStateEvent() = default;
    GetItemUnlockStateEvent(int itemID_, std::function<void(bool)> callback_)
        : itemID(itemID_), callback(std::move(callback_)) {}
};

class SetUserUnlockedItemEvent : public GameEvent {
public:
    int itemID = 0;
    SetUserUnlockedItemEvent() = default;
    explicit SetUserUnlockedItemEvent(int itemID_) : itemID(itemID_) {}
};

// Carries the same single ID as SetUserUnlockedItemEvent. Only the type marks it as a store
// player, so choosing the wrong event gives no compile error.
class SetUnlockedStorePlayerEvent : public GameEvent {
public:
    int itemID = 0;
    SetUnlockedStorePlayerEvent() = default;
    explicit SetUnlockedStorePlayerEvent(int itemID_) : itemID(itemID_) {}
};

// Player IDs are integers here, whereas UnlockPlayerForOneMatch names players by string. Code
// using both has to convert.
class GetUnlockedStorePlayerEvent : public GameEvent {
public:
    std::function<void(std::vector<int>*)> callback;
    GetUnlockedStorePlayerEvent() = default;
    explicit GetUnlockedStorePlayerEvent(std::function<void(std::vector<int>*)> callback_)
        : callback(std::move(callback_)) {}
};

class LoadEquippedItems : public GameEvent {};

// Equips an item for the next match only (overs, player and stadium categories).
class EquippedItemForOneMatchEvent : public GameEvent {
public:
    int itemID = 0;
    // The braces give value 0. The enumeration is only declared in this header, so its members
    // cannot be named here, but its fixed int underlying type lets it be stored and copied.
    StoreCategoryType categoryType{};
    EquippedItemForOneMatchEvent() = default;
    EquippedItemForOneMatchEvent(int itemID_, StoreCategoryType categoryType_)
        : itemID(itemID_), categoryType(categoryType_) {}
};

// The field keeps its name although it is the callback.
class GetEquippedItemForOneMatchEvent : public GameEvent {
public:
    std::function<void(int)> itemID;
    StoreCategoryType categoryType{};
    GetEquippedItemForOneMatchEvent() = default;
    // The category comes first here, while EquippedItemForOneMatchEvent takes it second. The
    // members are still initialised in declaration order, callback before category, which is
    // harmless because neither depends on the other.
    GetEquippedItemForOneMatchEvent(StoreCategoryType categoryType_,
                                    std::function<void(int)> itemID_)
        : itemID(std::move(itemID_)), categoryType(categoryType_) {}
};

class ResetEquippedItemOnNextLevelLoadEvent : public GameEvent {
public:
    // The request is in this value, not in the mere raising of the event: a default-built event
    // carries false.
    bool reset = false;
    ResetEquippedItemOnNextLevelLoadEvent() = default;
    explicit ResetEquippedItemOnNextLevelLoadEvent(bool reset_) : reset(reset_) {}
};

// ---- Energy ---------------------------------------------------------------------------------

class EnergyManagerInitEvent : public GameEvent {
public:
    int energyKey = 0;
    EnergyManagerInitEvent() = default;
    explicit EnergyManagerInitEvent(int energyKey_) : energyKey(energyKey_) {}
};

// Only reads the amount. Changes go through UpdateEnergyEvent or
// CheckEnergyBeforeDelegateInvokeEvent.
class EnergyManagerCurrentEnergy : public GameEvent {
public:
    std::function<void(int)> callback;
    EnergyManagerCurrentEnergy() = default;
    explicit EnergyManagerCurrentEnergy(std::function<void(int)> callback_)
        : callback(std::move(callback_)) {}
};

// Adds a positive amount; otherwise consumes its absolute value.
class UpdateEnergyEvent : public GameEvent {
public:
    // The sign picks the direction: 3 adds three points and -2 consumes two. Zero is not positive,
    // so it counts as consuming nothing.
    int energy = 0;
    UpdateEnergyEvent() = default;
    explicit UpdateEnergyEvent(int energy_) : energy(energy_) {}
};

// Consumes the energy when enough remains and answers whether it did; the action runs
// either way.
class CheckEnergyBeforeDelegateInvokeEvent : public GameEvent {
public:
    // With 5 points left, a requirement of 3 leaves 2 and answers true. A requirement of 6 leaves
    // the 5 untouched and answers false.
    int requiredEnergy = 0;
    // Must test its argument before doing the paid action, since being called does not mean the
    // energy was spent.
    std::function<void(bool)> actionToInvoke;
    CheckEnergyBeforeDelegateInvokeEvent() = default;
    CheckEnergyBeforeDelegateInvokeEvent(int requiredEnergy_,
                                         std::function<void(bool)> actionToInvoke_)
        : requiredEnergy(requiredEnergy_), actionToInvoke(std::move(actionToInvoke_)) {}
};

namespace Energy {
// The remaining energy and the time until the next energy point.
class GetTimeToRegen : public GameEvent {
public:
    // The energy comes first and the time second. Float and double convert silently into each
    // other, so a handler with the two swapped still compiles. The energy is a float here but an
    // int in EnergyManagerCurrentEnergy.
    std::function<void(float, double)> callback;
    GetTimeToRegen() = default;
    explicit GetTimeToRegen(std::function<void(float, double)> callback_)
        : callback(std::move(callback_)) {}
};
}  // namespace Energy

// ---- Rewards and experience -----------------------------------------------------------------

class RewardDataEvent : public GameEvent {
public:
    using Callback = std::function<void(std::shared_ptr<RewardValData>, GameMode)>;
    // Stays None until the raiser picks a mode.
    GameMode gameMode = GameMode::None;
    int matchID = 0;
    RewardSytemType rewardSytemType{};
    // Receives the game mode along with the record, so one handler can serve requests for several
    // modes and tell the answers apart.
    Callback callback;
    RewardDataEvent() = default;
    RewardDataEvent(GameMode gameMode_, int matchID_, RewardSytemType rewardSytemType_,
                    Callback callback_)
        : gameMode(gameMode_),
          matchID(matchID_),
          rewardSytemType(rewardSytemType_),
          callback(std::move(callback_)) {}
};

// Answers with a single number for a mode and a result, where RewardDataEvent delivers a whole
// reward record.
class GameModeExpEvent : public GameEvent {
public:
    GameMode gameMode = GameMode::None;
    bool isGameWon = false;
    std::function<void(int)> callback;
    GameModeExpEvent() = default;
    GameModeExpEvent(GameMode gameMode_, bool isGameWon_, std::function<void(int)> callback_)
        : gameMode(gameMode_), isGameWon(isGameWon_), callback(std::move(callback_)) {}
};

class BallBasedRewardData : public GameEvent {
public:
    using Callback = std::function<void(std::vector<std::shared_ptr<RunsBasedRewardCalculator>>*)>;
    // Only the list is tied to the call. The elements are shared pointers, so copying one keeps
    // its record alive afterwards.
    Callback callback;
    BallBasedRewardData() = default;
    explicit BallBasedRewardData(Callback callback_) : callback(std::move(callback_)) {}
};

class GetRunsBasedRewardSystemValues : public GameEvent {
public:
    using Callback =
        std::function<void(std::vector<std::shared_ptr<RunsBasedRewardSystemValues>>*)>;
    Callback callback;
    GetRunsBasedRewardSystemValues() = default;
    explicit GetRunsBasedRewardSystemValues(Callback callback_) : callback(std::move(callback_)) {}
};

// ---- Store ----------------------------------------------------------------------------------
namespace Store {

// The store catalogue as the store manager holds it (not the data query of the same name).
class GetCompleteStoreData : public GameEvent {
public:
    // Hands over the whole catalogue as one shared record. The narrower requests below suit
    // callers that need just a part of it.
    std::function<void(std::shared_ptr<StoreData>)> onStoreDataLoaded;
    GetCompleteStoreData() = default;
    explicit GetCompleteStoreData(
        std::function<void(std::shared_ptr<StoreData>)> onStoreDataLoaded_)
        : onStoreDataLoaded(std::move(onStoreDataLoaded_)) {}
};

class GetStoreCategories : public GameEvent {
public:
    std::function<void(std::vector<std::shared_ptr<StoreCategory>>*)> callback;
    GetStoreCategories() = default;
    explicit GetStoreCategories(
        std::function<void(std::vector<std::shared_ptr<StoreCategory>>*)> callback_)
        : callback(std::move(callback_)) {}
};

class GetStoreCategoryWithSubCategoryType : public GameEvent {
public:
    using Map = std::map<std::shared_ptr<StoreCategory>, std::vector<StoreCategoryType>>;
    // The map is ordered by the address of the category pointer, not by its contents. Iteration
    // order therefore means nothing for display, and find() succeeds only with a pointer to the
    // same object, not with an equal copy.
    std::function<void(Map*)> callback;
    GetStoreCategoryWithSubCategoryType() = default;
    explicit GetStoreCategoryWithSubCategoryType(std::function<void(Map*)> callback_)
        : callback(std::move(callback_)) {}
};

class GetStoreSubCategoryPlayers : public GameEvent {
public:
    std::function<void(std::vector<std::shared_ptr<StorePlayer>>*)> callback;
    GetStoreSubCategoryPlayers() = default;
    explicit GetStoreSubCategoryPlayers(
        std::function<void(std::vector<std::shared_ptr<StorePlayer>>*)> callback_)
        : callback(std::move(callback_)) {}
};

class GetStorePlayerItemInformation : public GameEvent {
public:
    std::function<void(std::shared_ptr<StorePlayer>)> callback;
    int itemID = 0;
    GetStorePlayerItemInformation() = default;
    // The callback comes before the ID, the reverse of GetItemUnlockStateEvent.
    GetStorePlayerItemInformation(std::function<void(std::shared_ptr<StorePlayer>)> callback_,
                                  int itemID_)
        : callback(std::move(callback_)), itemID(itemID_) {}
};

class GetBatInformation : public GameEvent {
public:
    std::function<void(std::shared_ptr<StoreBat>)> callback;
    int batID = 0;
    GetBatInformation() = default;
    GetBatInformation(std::function<void(std::shared_ptr<StoreBat>)> callback_, int batID_)
        : callback(std::move(callback_)), batID(batID_) {}
};

// Delivers the list by plain pointer, unlike PluginEvents::IAP::GetIAPStatusEvent, whose shared
// list the receiver can keep.
class GetIAPInformation : public GameEvent {
public:
    std::function<void(std::vector<std::shared_ptr<StoreIAP>>*)> callback;
    GetIAPInformation() = default;
    explicit GetIAPInformation(
        std::function<void(std::vector<std::shared_ptr<StoreIAP>>*)> callback_)
        : callback(std::move(callback_)) {}
};

// Pairs a combo's store entry with its game entry. The keys are pointers, so they sort and match
// by address, as in GetStoreCategoryWithSubCategoryType.
class GetGameComboEvent : public GameEvent {
public:
    using Map = std::map<std::shared_ptr<StoreCombo>, std::shared_ptr<GameCombo>>;
    std::function<void(Map*)> callback;
    GetGameComboEvent() = default;
    explicit GetGameComboEvent(std::function<void(Map*)> callback_)
        : callback(std::move(callback_)) {}
};

class GetStoreImage : public GameEvent {
public:
    // The sprite data is const because other holders may share it: receivers can display it but
    // not alter it.
    std::function<void(std::shared_ptr<const engine::SpriteData>)> callback;
    std::string imageName;
    GetStoreImage() = default;
    GetStoreImage(std::function<void(std::shared_ptr<const engine::SpriteData>)> callback_,
                  std::string imageName_)
        : callback(std::move(callback_)), imageName(std::move(imageName_)) {}
};

class CreditUserWithIAPReward : public GameEvent {
public:
    std::string iapItemID;
    CreditUserWithIAPReward() = default;
    explicit CreditUserWithIAPReward(std::string iapItemID_) : iapItemID(std::move(iapItemID_)) {}
};

// Has neither fields nor a callback, so the raiser gets no answer through this event.
// GetIAPStatusEvent is the form that returns one.
class RequestIAPStatusEvent : public GameEvent {};

class UnlockPlayerForOneMatch : public GameEvent {
public:
    std::string p_ID;
    std::string replacedPlayer;
    UnlockPlayerForOneMatch() = default;
    // Both arguments are strings, so order matters: the player to unlock first, then the one being
    // replaced.
    UnlockPlayerForOneMatch(std::string p_ID_, std::string replacedPlayer_)
        : p_ID(std::move(p_ID_)), replacedPlayer(std::move(replacedPlayer_)) {}
};

class RefreshUnlockedPlayersForOneMatch : public GameEvent {};
// Carries no list, so the listener has to get the players from elsewhere.
class SaveOriginalCustomPlayerList : public GameEvent {};

class SavePlayedWithMultiplayerFriendDetails : public GameEvent {
public:
    std::string friendID;
    std::string friendName;
    std::string friendImageURL;
    int friendXP = 0;
    SavePlayedWithMultiplayerFriendDetails() = default;
    // The three leading strings are interchangeable to the compiler. Keep the order ID, name,
    // image URL.
    SavePlayedWithMultiplayerFriendDetails(std::string friendID_, std::string friendName_,
                                           std::string friendImageURL_, int friendXP_)
        : friendID(std::move(friendID_)),
          friendName(std::move(friendName_)),
          friendImageURL(std::move(friendImageURL_)),
          friendXP(friendXP_) {}
};

class RemovePlayedWithMultiplayerFriendDetails : public GameEvent {
public:
    // A count, not a friend ID: the raiser says how many entries go but cannot say which.
    int numberOfDeletions = 0;
    RemovePlayedWithMultiplayerFriendDetails() = default;
    explicit RemovePlayedWithMultiplayerFriendDetails(int numberOfDeletions_)
        : numberOfDeletions(numberOfDeletions_) {}
};

class GetPlayedWithMultiplayerFriendDetails : public GameEvent {
public:
    using Map = std::map<std::string, std::vector<std::string>>;
    // Iteration follows the sorted string keys, not the order in which friends were saved. The
    // details are strings, so any number among them arrives as text.
    std::function<void(Map*)> callback;
    GetPlayedWithMultiplayerFriendDetails() = default;
    explicit GetPlayedWithMultiplayerFriendDetails(std::function<void(Map*)> callback_)
        : callback(std::move(callback_)) {}
};

}  // namespace Store

// ---- Quick chat -----------------------------------------------------------------------------
namespace Chat {

class GetStoreChatMessagesEvent : public GameEvent {
public:
    // The messages are shared records, so a screen can hold on to single ones by copying their
    // pointers.
    std::function<void(std::vector<std::shared_ptr<ChatMessage>>*)> callback;
    GetStoreChatMessagesEvent() = default;
    explicit GetStoreChatMessagesEvent(
        std::function<void(std::vector<std::shared_ptr<ChatMessage>>*)> callback_)
        : callback(std::move(callback_)) {}
};

// Names a whole pack by its ID. Single messages cannot be addressed with this event.
class SetStoreChatMessagesAvailableEvent : public GameEvent {
public:
    int chatPackId = 0;
    SetStoreChatMessagesAvailableEvent() = default;
    explicit SetStoreChatMessagesAvailableEvent(int chatPackId_) : chatPackId(chatPackId_) {}
};

}  // namespace Chat
}  // namespace GameEvents

// ---- Purchases (heard by the purchase plug-in) ------------------------------------------------
namespace PluginEvents::Base {
// Start and stop of the purchase plug-in; the store starts it when it loads.
class InitIAPPlugin : public EventManager::GameEvent {};
// Counterpart of InitIAPPlugin, equally without data.
class DeInitIAPPlugin : public EventManager::GameEvent {};
}  // namespace PluginEvents::Base

namespace PluginEvents::IAP {

// The three purchase events have identical fields and no ProductType, so the class chosen is what
// tells the kind of product. A caller holding a StoreIAP has to pick the event from its
// productType.
class BuyConsumableProductEvent : public EventManager::GameEvent {
public:
    std::string productID;
    BuyConsumableProductEvent() = default;
    explicit BuyConsumableProductEvent(std::string productID_) : productID(std::move(productID_)) {}
};

class BuyNonConsumableProductEvent : public EventManager::GameEvent {
public:
    std::string productID;
    BuyNonConsumableProductEvent() = default;
    explicit BuyNonConsumableProductEvent(std::string productID_)
        : productID(std::move(productID_)) {}
};

// The spelling of the class name is part of the interface, so raisers and listeners must use it
// exactly as written.
class BuySubscritionProductEvent : public EventManager::GameEvent {
public:
    std::string productID;
    BuySubscritionProductEvent() = default;
    explicit BuySubscritionProductEvent(std::string productID_)
        : productID(std::move(productID_)) {}
};

// The purchase state of the products; answered at once, with null when no purchase service
// is set up.
class GetIAPStatusEvent : public EventManager::GameEvent {
public:
    using List = std::vector<std::shared_ptr<StoreIAP>>;
    // Test the pointer before using it: null and an empty list are different answers, the latter
    // being a service that reports no products. The list is shared, so it may be kept after the
    // callback.
    std::function<void(std::shared_ptr<List>)> callback;
    GetIAPStatusEvent() = default;
    explicit GetIAPStatusEvent(std::function<void(std::shared_ptr<List>)> callback_)
        : callback(std::move(callback_)) {}
};

}  // namespace PluginEvents::IAP
}  // namespace cricket
