/*
 * Joins the command families into one table, built at first use, and turns a script line into a
 * Step by trying the names in table order. The first name that matches settles it.
 */
#include "drive/command.h"

#include <fmt/core.h>

namespace Drive {

const std::vector<Command>& AllCommands() {
    static const std::vector<Command> commands = [] {
        std::vector<Command> all;
        for (const auto family : {FlowCommands, InputCommands, ScreenCommands, PreferenceCommands, SaveCommands,
                                  MonkeyCommands, BotCommands}) {
            const std::vector<Command> members = family();
            all.insert(all.end(), members.begin(), members.end());
        }
        return all;
    }();
    return commands;
}

Step ReadStep(LineReader& line) {
    for (const Command& command : AllCommands()) {
        if (!line.Skip(command.name)) {
            continue;
        }
        try {
            Step step = command.read(line);
            if (!line.IsAtEnd()) {
                throw StepFailure("the line goes on too long");
            }
            return step;
        } catch (const StepFailure& failure) {
            // Adds the expected form to whatever the command's reader complained of; later names
            // are not tried after such a failure.
            throw StepFailure(fmt::format("{} (expected: {} {})", failure.what(), command.name, command.arguments));
        }
    }
    throw StepFailure("there is no such command; --help lists them");
}

}  // namespace Drive
