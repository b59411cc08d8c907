// Where the catalog lives: the folder "Catalog" beside the program with its document, one cover
// per track named by the track's number, and the delivered fallback cover.
#pragma once

#include <string>
#include <string_view>

namespace catalog {

inline constexpr char kCatalogFolderName[] = "Catalog";
inline constexpr char kCatalogFileName[] = "Catalog.xml";
inline constexpr char kFallbackCoverName[] = "zvc.jpg";
// Relative to the program folder.
inline constexpr char kCatalogFilePath[] = "Catalog/Catalog.xml";

// programFolderPath ends with "/": "<program folder>/Catalog/<id>.jpg".
std::string CoverPath(std::string_view programFolderPath, int trackId);
// The cover file's name for a track number ("17.jpg").
std::string CoverFileName(int trackId);
// The catalog folder's files a full scan keeps: the document and the fallback cover, in any
// letter case.
bool IsKeptCatalogFile(std::string_view name);

}  // namespace catalog
