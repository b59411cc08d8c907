// The check that follows every parse: what pugixml accepts but XML does not (used inside
// platform/data only).
#pragma once

#include <pugixml.hpp>

namespace platform::internal {

struct XmlStore;

// More than one root element, or an attribute given twice in one element: what is wrong, or
// nullptr. The same walk notes in store the attribute names its elements carry.
const char* WellFormednessFault(const pugi::xml_document& doc, XmlStore& store);

}  // namespace platform::internal
