// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <cstddef>

#include <malloc.h>

#include "kit/app/AddressSanitizer.h"

#ifdef QUELT_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace quelt::test {

// Bytes the program holds on the heap now; under the sanitizer, its allocator takes them.
inline std::size_t heapInUse()
{
#ifdef QUELT_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace quelt::test
