// The program folder the catalog's window tests run in: <scratch>/program/ with its Catalog
// folder (the fallback cover in it), Genre Images and Resources (every named picture), and
// HOME at <scratch>/home.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/io/ProgramFolder.h"
#include "support/MediaFixtures.h"
#include "support/WindowState.h"

namespace catalogtest {

// Returns the program folder, with its trailing slash.
inline std::string MakeWindowProgram(const support::media::MediaScratch& scratch) {
    namespace fs = std::filesystem;
    const std::string program = scratch.Path("program/");
    fs::create_directories(program + "Catalog");
    fs::create_directories(program + "Genre Images");
    fs::create_directories(program + "Resources");
    fs::create_directories(scratch.Path("home"));
    ::setenv("HOME", scratch.Path("home").c_str(), 1);
    support::media::WriteTextFile(program + "Catalog/zvc.jpg", "fallback");
    platform::SetProgramFolder(program);
    test::WriteEveryNamedPicture(program + "Resources");
    test::ForgetWindowState();
    return program;
}

}  // namespace catalogtest
