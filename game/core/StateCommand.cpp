/*
 * Files each staging command under its own kind; null commands and kinds outside the array are
 * dropped silently.
 */
#include "game/core/StateCommand.h"

namespace cricket::GameCommands {

void StateCommand::Add(StateOperation operation, std::shared_ptr<IGameCommand> command) {
    if (!command) return;
    const int index = static_cast<int>(command->GetCommandType());
    if (index < 0 || index >= kGameCommandTypeCount) return;
    // Every operation other than Exit lands in the entering lists.
    auto& lists = operation == StateOperation::Exit ? commandsWhileExiting : commandsWhileEntering;
    lists[static_cast<size_t>(index)].push_back(std::move(command));
}

}  // namespace cricket::GameCommands
