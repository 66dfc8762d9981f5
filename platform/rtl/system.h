// Program termination: exit procedures and the immediate end of the process.
#pragma once

#include <functional>

namespace rtl {

// Registers a procedure that runs when the program ends; the last registered runs first.
void AddExitProc(std::function<void()> proc);

// Runs the exit procedures, then ends the process with the given exit code. Never returns.
[[noreturn]] void Halt(int exitCode);

} // namespace rtl
