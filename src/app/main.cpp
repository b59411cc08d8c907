// Zelvora: the touch-screen jukebox.
#include "app/Startup.h"

int main(int argc, char** argv, char** envp) { return Startup::main(argc, argv, envp); }
