// How the C library's allocator keeps the memory the program frees.
//
// By default it adapts as it goes: blocks above a threshold are mapped and unmapped one by one, the threshold rising
// to the largest block freed so far, and the free top of a thread's heap goes back to the system once it is twice
// that. A recording's encoder, opened for each recording and freed on the recorder's thread, then gave its
// pictures back at every end and took them again page by page at the next start; the process's own thread, whose
// heap holds other blocks above them, kept them. The settings here start the allocator where its adapting ends at
// the most, and keep it there.
#pragma once

namespace ProcessMemory {

// Blocks of up to 32 MiB come from the heaps, and up to 64 MiB free at the top of a heap stay with the process.
// Called first thing in main, before any thread starts. False when the C library takes no such setting (another
// allocator, a sanitizer's): it is then left as it is.
bool KeepFreedMemoryForReuse();

} // namespace ProcessMemory
