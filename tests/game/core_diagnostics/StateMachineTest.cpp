/*
 * Fixes the order in which the state machine calls its states, and how it treats ids it does not
 * know. Each state appends "<id>:<step>" to one journal owned by the fixture, so the order of
 * leave, enter and update calls can be compared as a list.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "game/core/StateMachine.h"

namespace {

using cricket::FSMState;
using cricket::StateMachine;

// A state that writes what it is asked to do into a shared journal.
class JournalState : public FSMState {
public:
    JournalState(uint32_t id, std::vector<std::string>* journal) : journal_(journal) {
        // Assigned in the body because stateID belongs to the base class, and an initialiser list
        // cannot set an inherited member.
        stateID = id;
    }
    void DoBeforeEntering() override { Note("enter"); }
    void UpdateState() override { Note("update"); }
    void DoBeforeLeaving() override { Note("leave"); }

private:
    void Note(const char* what) { journal_->push_back(std::to_string(stateID) + ":" + what); }
    std::vector<std::string>* journal_;
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetConsoleEnabled(false); }
    std::shared_ptr<JournalState> Make(uint32_t id) {
        return std::make_shared<JournalState>(id, &journal);
    }
    // Declared before fsm and so destroyed after it: the states held by the machine keep a raw
    // pointer to this journal.
    std::vector<std::string> journal;
    StateMachine fsm;
};

TEST_F(StateMachineTest, FirstStateBecomesCurrentWithoutBeingEntered) {
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    fsm.Update();  // nothing current: nothing runs
    fsm.AddState(Make(3));
    fsm.AddState(Make(5));
    EXPECT_EQ(fsm.StateID(), 3u);
    ASSERT_NE(fsm.CurrentState(), nullptr);
    EXPECT_EQ(fsm.CurrentState()->StateID(), 3u);
    EXPECT_EQ(fsm.PreviousState(), 0u);
    fsm.Update();
    // There is no "3:enter": the first state added becomes current silently, so any setup in
    // DoBeforeEntering has not run for it. Adding 5 changes nothing.
    EXPECT_EQ(journal, std::vector<std::string>{"3:update"});
}

TEST_F(StateMachineTest, ChangesLeaveTheOldStateThenEnterTheNewOne) {
    fsm.AddState(Make(1));
    fsm.AddState(Make(2));
    fsm.ChangeState(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"1:leave", "2:enter"}));
    EXPECT_EQ(fsm.StateID(), 2u);
    EXPECT_EQ(fsm.PreviousState(), 1u);
    // The state's own id leaves and enters it again.
    journal.clear();
    fsm.ChangeState(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"2:leave", "2:enter"}));
    EXPECT_EQ(fsm.PreviousState(), 2u);
}

TEST_F(StateMachineTest, UnknownIdMovesOnlyTheId) {
    fsm.AddState(Make(1));
    FSMState* before = fsm.CurrentState();
    fsm.ChangeState(9);
    // The id and the current state now disagree: the id says 9, while state 1 stays current, is
    // not told to leave and still receives the updates.
    EXPECT_EQ(fsm.StateID(), 9u);
    EXPECT_EQ(fsm.CurrentState(), before);
    EXPECT_EQ(fsm.PreviousState(), 0u);
    EXPECT_TRUE(journal.empty());
    fsm.Update();
    EXPECT_EQ(journal, std::vector<std::string>{"1:update"});
}

TEST_F(StateMachineTest, RefusesNullAndDuplicateStates) {
    engine::LogCapture log;
    fsm.AddState(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to add NULL state"));
    fsm.AddState(Make(4));
    // Kept in a variable so that its address can be compared with what the machine returns for id
    // 4.
    auto duplicate = Make(4);
    fsm.AddState(duplicate);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "State already exists in the list and you are trying to add again"));
    EXPECT_NE(fsm.GetState(4), duplicate.get()) << "the first state with the id stays";
    EXPECT_EQ(fsm.GetState(8), nullptr);
}

}  // namespace
