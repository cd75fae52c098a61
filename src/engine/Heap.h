#pragma once

// A picture passes through several large blocks on its way to the GPU. Fresh pages for each of them make
// the start slow, and keeping them for good doubles the game's memory. So reuse them, and tidy up later.

namespace quimbo {

/// Has all threads share one heap that keeps what is freed. Call it before any thread starts.
void reuseFreedMemory();

/// Gives the heap's free pages back to the system.
void returnFreedMemory();

} // namespace quimbo
