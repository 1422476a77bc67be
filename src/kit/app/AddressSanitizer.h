// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

// Whether this build runs under the address sanitizer and its leak checker,
// which look at what is left when the process ends and count heap their own way.
#if defined(__SANITIZE_ADDRESS__)
#define QUELT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELT_ADDRESS_SANITIZER 1
#endif
#endif

namespace quelt {

#ifdef QUELT_ADDRESS_SANITIZER
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

} // namespace quelt
