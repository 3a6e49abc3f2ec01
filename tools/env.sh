# Sourced by the scripts in tools/: where the build lives and how the compiler cache works.
QUARNEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUARNEL_BUILD=${QUARNEL_BUILD:-$QUARNEL_ROOT/build}
# The cache lives outside the checkout, so it survives between clean clones on one machine;
# paths are made relative to the checkout so that clones in other folders still hit it.
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/quarnel-ccache}
export CCACHE_BASEDIR=$QUARNEL_ROOT
export CCACHE_NOHASHDIR=1
# Three trees share it (the test build, the TSan build and the clang fuzz build), besides the
# builds of other checkouts; at 8 GB it was full and cleaning itself, and a cleanup drops the
# objects used least recently, which are the TSan and fuzz trees' (built once a run).
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-16G}
# intercept_tls_get_addr=0: with Mesa's drivers loaded at run time, the leak scan of TLS
# blocks crashes now and then.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$QUARNEL_ROOT/tools/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# The test build is optimised as far as debugging allows (-Og): on two cores the tests phase
# is bound by the CPU, and an unoptimised program under AddressSanitizer spends it slowly. Its
# sources compile in batches (cmake/QuarnelUnity.cmake) with line tables alone (-g1): a cold
# build from nothing on two cores must fit CI's time, and that halves it. The optimised
# program (tools/run) is not batched, so a call that a batch lets another file's overload take
# shows as a difference between the tests and nothing ships with it. The test programs share
# one precompiled header of GoogleTest and the common standard headers, the libraries another
# of the standard headers (cmake/QuarnelPrecompiledHeaders.cmake).
quarnel_configure() {
  cmake -S "$QUARNEL_ROOT" -B "$QUARNEL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARNEL_SANITIZE=ON -DQUARNEL_TESTS=ON \
    -DQUARNEL_UNITY=ON -DQUARNEL_TEST_PCH=ON -DQUARNEL_LIBRARY_PCH=ON -DCMAKE_C_FLAGS_DEBUG="-g1 -Og" -DCMAKE_CXX_FLAGS_DEBUG="-g1 -Og" "$@" >/dev/null
}
