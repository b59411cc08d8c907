// The background-music track list: the genres chosen for background music, and the paths of
// their tracks in the catalog document.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Array.h"

namespace platform {
class Dictionary;
class XmlDocument;
}  // namespace platform

namespace bgm {

// Every genre of the catalog (the keys of genreList, in its order) when all is true, else the
// pieces of chosenGenres split at "," as they stand ("" gives none). NilObjectException when
// all is true and there is no genre list.
std::vector<std::string> ChosenGenres(bool all, const platform::Dictionary* genreList,
                                      const std::string& chosenGenres);

// The XPath query for the tracks of one genre, compared exactly. The name is quoted so that it
// stays one string literal whatever it holds.
std::string GenreTracksQuery(const std::string& genre);

// Appends the Path of every track of each genre, genre by genre (each in document order), to
// paths; an empty genre name is skipped. NilObjectException when there is a genre to look up
// and no document.
void AppendGenrePaths(const platform::XmlDocument* doc, const std::vector<std::string>& genres,
                      platform::Array<std::string>& paths);

// The drawn index of a list of count tracks, or the first after it (going round) that is not
// left out; -1 when every track is.
int FirstPlayable(int count, int drawn, const std::function<bool(int index)>& leftOut);

}  // namespace bgm
