// The import from drives holds the program's one long work while it runs; the removal of
// imported albums that it asks for runs inside it and must not be refused for that.
#pragma once

namespace catalog {

bool ImportRunning() noexcept;

}  // namespace catalog
