// How the C library's allocator keeps the memory the program frees.
//
// By default it adapts as it goes: blocks above a threshold are mapped and unmapped one by one, the threshold rising
// to the largest block freed so far, and the free top of a thread's heap goes back to the system once it is twice
// that. A recording's encoder, opened for each recording and freed on the recorder's thread, then gave its
// pictures back at every end and took them again page by page at the next start; the process's own thread, whose
// heap holds other blocks above them, kept them. The settings here start the allocator where its adapting ends at
// the most, and keep it there.
//
// A heap then keeps what its threads freed for good. The allocator gives threads heaps of their own, as many as
// eight for each core, and hands the heap of a thread that ends to the next thread that starts: in a user's day the
// threads that come and go (the thread pool's, the encoder's, a recording's) grew heap after heap to the most any of
// them needed, for hours. So the threads share a few heaps, whose number bounds what is kept.
#pragma once

namespace ProcessMemory {

// Blocks of up to this size come from the heaps.
inline constexpr int kMappedFromBytes = 32 * 1024 * 1024;
// Up to this much free at the top of a heap stays with the process.
inline constexpr int kKeptAtTopBytes = 2 * kMappedFromBytes;
// The heaps the threads share at the most: the allocator's own number for a machine of one core.
inline constexpr int kMostHeaps = 8;

// Sets the three. Called first thing in main, before any thread starts. False when the C library takes no such
// setting (another allocator, a sanitizer's): it is then left as it is.
bool KeepFreedMemoryForReuse();

} // namespace ProcessMemory
