// What a process holds that a long run must give back: open descriptors, threads, live GStreamer
// pipelines and resident memory.
#pragma once

namespace support {

// The entries of /proc/self/fd.
int OpenDescriptors();

// The entries of /proc/self/task.
int Threads();

// The resident memory (VmRSS of /proc/self/status) in kilobytes; -1 when unknown.
long ResidentKilobytes();

// Asks GStreamer to keep count of its pipelines; call before anything starts it.
void TrackPipelines();

// The pipelines made since the first call and not yet finalised (the first call starts
// counting and gives 0); -1 when they are not tracked.
int LivePipelines();

}  // namespace support
