// Program start-up: the framework brought up, the file types registered, the application
// object made, the main window opened, then the event loop until the program quits.
#pragma once

namespace Startup {

// The process's entry; returns the exit status (0 after a normal quit).
int main(int argc, char** argv, char** envp);

void _Main();
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
// Opens the main window (defined with the window).
void _MakeDefaultView();

// The exit status _Main leaves for main.
int ExitStatus();

}  // namespace Startup
