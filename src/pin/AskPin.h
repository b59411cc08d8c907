// One PIN question: a new PinDialog with the prompt, shown modally; the dialog's result.
#pragma once

#include <string>

namespace pin {

// The digest of the five digits confirmed with "OK", or "" after "X", the time-out or a quit.
std::string AskPin(const std::string& prompt);

}  // namespace pin
