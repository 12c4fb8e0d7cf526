#pragma once

#include <stdexcept>

// Something the game cannot go on from, such as a bad asset or no display. The program prints the message and ends.
// Any other exception that leaves a callback is logged as an error, and the frame goes on.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Logs the exception being handled, or throws it on if it is fatal. Call it from a catch block.
void ReportCurrentException();

// Runs a piece of game code so that its failure costs only that piece.
template <class Function>
void RunGuarded(Function&& function) {
    try {
        function();
    } catch (const std::exception&) {
        ReportCurrentException();
    }
}
