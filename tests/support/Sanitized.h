#pragma once
// Whether this build runs under AddressSanitizer: its runtime makes system calls of its own (so
// fault injection by call count misses its mark), and its leak checker cannot run under a tracer.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif
#else
constexpr bool kSanitizedBuild = false;
#endif
