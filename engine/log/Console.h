#pragma once
// The program's own messages for the person at the console, apart from the log.
#include <string_view>

namespace engine {

class Console {
public:
    // Prints the line as it is on stdout and writes it to the log (file and sinks) at info
    // level, once even when the log is echoed to the console.
    static void Note(std::string_view message);
};

}  // namespace engine
