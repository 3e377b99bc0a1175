// The scheduling priority of the whole process.
#pragma once

namespace ProcessPriority {

// Raises every thread of the process, and so the threads they start, to high priority. Raising needs a
// privilege the program may lack: a failure is logged once and otherwise ignored. Never lowers it again.
void RaiseToHigh();

} // namespace ProcessPriority
