// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether this test runs under the address sanitizer (gcc's and clang's spellings). Its
// shadow memory and quarantine make any program's resident set large, and it reserves
// terabytes of address space and deep stacks: a limit or a measure of either would measure
// the sanitizer, not the program.
#if defined(__SANITIZE_ADDRESS__)
#define BREVANTO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREVANTO_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef BREVANTO_ADDRESS_SANITIZER
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
