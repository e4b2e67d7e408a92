#include "platform/base/FreedMemory.h"

// Any C library header says which library this is.
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
