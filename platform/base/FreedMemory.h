#pragma once
// Hands the heap pages that freed objects left behind back to the system.
// The C allocator keeps freed memory for reuse, and a scene of many pictures
// leaves it scattered through the heap, where it would stay resident after the
// scene is gone.

namespace platform {

// Returns the wholly free pages of the heap to the system; does nothing where
// the C library offers no way to.
void releaseFreedMemory();

}  // namespace platform
