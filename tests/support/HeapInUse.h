// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <cstddef>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUELT_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELT_TEST_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef QUELT_TEST_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace quelt::test {

#ifdef QUELT_TEST_ADDRESS_SANITIZER
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Bytes the program holds on the heap now; under the sanitizer, its allocator takes them.
inline std::size_t heapInUse()
{
#ifdef QUELT_TEST_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace quelt::test
