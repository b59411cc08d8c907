// The real window's search (offscreen) of a catalog, one query after another, for comparing
// it with a fold written elsewhere (bench/fold_compare.py):
//   fold_compare CATALOG.xml QUERIES   each line of QUERIES typed into the search field and
//                                      searched by title; prints the line, a tab and the
//                                      TrackIds found (none: "-"), one line each
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "mainwindow/MainWindow.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "BenchJukebox.h"

namespace {

platform::Ref<platform::Picture> Cover(int) {
    auto p = platform::New<platform::Picture>(300, 300);
    p->Graphics()->FillRectangle(0, 0, 300, 300);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fold_compare CATALOG.xml QUERIES\n");
        return 2;
    }
    const std::string catalog = std::filesystem::absolute(argv[1]);
    bench::ProgramFolder folder("fold", Cover);
    auto doc = platform::New<platform::XmlDocument>();
    doc->LoadXml(platform::FolderItem::FromPath(catalog));
    bench::Jukebox box(doc);
    std::ifstream queries(argv[2]);
    std::string query;
    while (std::getline(queries, query)) {
        box.win->OpenSearch();
        box.win->SearchErrorLabel()->SetText("");
        box.win->SearchNodes = nullptr;
        box.win->SearchForTitle = true;
        box.win->SearchText()->SetText(query);
        box.win->Search();
        box.driver.RunPending();
        std::string ids;
        if (box.win->SearchErrorLabel()->Text().empty() && box.win->SearchNodes)
            for (int i = 0; i < box.win->SearchNodes->Length(); ++i)
                ids += (ids.empty() ? "" : ",") +
                       box.win->SearchNodes->Item(i)->GetAttribute("TrackId");
        std::printf("%s\t%s\n", query.c_str(), ids.empty() ? "-" : ids.c_str());
    }
    return 0;
}
