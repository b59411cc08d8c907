// The report of a missing resources folder: no picture of the interface can be shown, so the
// operator is told in a modal message that offers to quit.
#pragma once

// Installs the report (on the main thread). It is shown once: at once when the main thread
// missed the folder first, so that it is answered before anything else opens; else on the
// main thread as soon as it is free.
void InstallMissingResourcesReport();

// While the main window is made, a Quit answered waits until it is made (its closing reads its
// controls): Release then carries it out, and tells whether there was one.
void HoldResourcesQuit();
bool ReleaseResourcesQuit();
