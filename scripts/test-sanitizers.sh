#!/usr/bin/env bash
# Builds Tarnbeck with AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan and runs every
# test there; any report fails the test that caused it. Leaks of the libraries under the program are
# allowed by tests/sanitizers/lsan.supp. Takes far longer than scripts/test.sh (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
TARNBECK_BUILD_DIR=build-asan bash scripts/build.sh -DTARNBECK_SANITIZE=ON
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
# strict_string_checks stays off: it takes valid strndup calls on unterminated buffers (libxkbcommon-x11
# at every start) for overflows.
# new_delete_type_mismatch is off: the web engine library deletes objects by a base class of
# another size (its own allocator rules), which the checker cannot tell from a fault.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:new_delete_type_mismatch=0
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec ctest --test-dir build-asan --output-on-failure -j2 --timeout 900 "$@"
