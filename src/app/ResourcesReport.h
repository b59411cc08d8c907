// The report of a missing resources folder: no picture of the interface can be shown, so the
// operator is told in a modal message that offers to quit.
#pragma once

// Installs the report; it is shown once, on the main thread, whichever thread first missed the
// folder.
void InstallMissingResourcesReport();
