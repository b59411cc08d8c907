// A good language file for the tests: 62 lines whose keys and captions are easy to tell from
// the built-in set, and a writer that puts lines into a file.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace languagetest {

// Key n (line n + 1) has the label "k<n>" and the size 30 + n.
inline std::vector<std::string> GoodLines() {
    std::vector<std::string> lines{"header"};
    for (int n = 1; n <= 44; ++n)
        lines.push_back("x,y,k" + std::to_string(n) + ",z," + std::to_string(30 + n) + ",w,");
    const char* captions[] = {
        "unused,46",
        "",
        "c,Kuenstler,c,18",
        "c,Titel,c,19",
        "x",
        "x",
        "c,NICHTS GEFUNDEN",
        "x",
        "x",
        "c,BELIEBT,c,21",
        "c,WEITER,c,22",
        "c,SUCHE,c,23",
        "c,ZURUECK,c,24",
        "c,HALT,c,25",
        "x",
        "x",
        "c,Guthaben",
    };
    for (const char* c : captions) lines.push_back(c);
    return lines;
}

inline std::string Joined(const std::vector<std::string>& lines, const char* end = "\n") {
    std::string text;
    for (const std::string& l : lines) text += l + end;
    return text;
}

inline void WriteLines(const std::string& path, const std::vector<std::string>& lines,
                       const char* end = "\n") {
    std::ofstream(path, std::ios::binary) << Joined(lines, end);
}

}  // namespace languagetest
