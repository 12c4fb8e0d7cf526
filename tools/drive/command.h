#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "drive/script.h"

namespace Drive {

class Driver;

// One line of a script, understood and ready to run.
using Step = std::function<void(Driver&)>;

// One kind of line. The whole script is read before any of it runs, so a slip in its last line shows at once.
struct Command {
    std::string_view name;       // the words that the line begins with
    std::string_view arguments;  // what follows them, for the help and for messages
    Step (*read)(LineReader& line);
};

// The families, one file each in commands/. A new family is added to AllCommands.
std::vector<Command> FlowCommands();
std::vector<Command> InputCommands();
std::vector<Command> ScreenCommands();
std::vector<Command> PreferenceCommands();
std::vector<Command> SaveCommands();
std::vector<Command> MonkeyCommands();
std::vector<Command> BotCommands();

const std::vector<Command>& AllCommands();

// Reads a line that is neither blank nor a comment.
Step ReadStep(LineReader& line);

}  // namespace Drive
