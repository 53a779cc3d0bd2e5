#!/usr/bin/env bash
# Kavlo's one entry point: installs what is missing, builds, then runs or tests.
#   ./build.sh run [kavlo options]   build and start the program
#   ./build.sh test                  build and run every test
set -euo pipefail
cd "$(dirname "$0")"

# What building and starting the programs need (the window and kavlo-cli).
RUN_PACKAGES=(cmake ninja-build g++ lld qt6-base-dev qt6-svg-dev libgettextpo-dev libcli11-dev nlohmann-json3-dev fonts-dejavu-core)
# What the tests need on top: the test and benchmark libraries, the format
# check, the fuzzers (clang with its runtime), the package checks, strace,
# mpmath for the error rates' reference, and a virtual X11 display with a
# window manager for the tests on X11.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev clang-format desktop-file-utils appstream
               dpkg-dev lintian strace python3 python3-jsonschema python3-mpmath man-db sipcalc aggregate xvfb xauth
               x11-utils openbox)

install_missing_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

command=${1:-}
shift || true
case "$command" in
  run)
    install_missing_packages "${RUN_PACKAGES[@]}"
    build build -DKAVLO_TESTS=OFF -DKAVLO_BENCH=OFF
    exec build/kavlo "$@"
    ;;
  test)
    install_missing_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    # The tree keeps the style of .clang-format.
    find bench cli core fuzz gui tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 \
      | xargs -0 clang-format --dry-run --Werror
    build build -DKAVLO_TESTS=ON -DKAVLO_BENCH=ON
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    # The core alone, with Qt out of reach: it needs none. It only has to
    # build and pass, so it is built without optimising or debug data.
    build build-core -DKAVLO_GUI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DKAVLO_BENCH=OFF \
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0
    ctest --test-dir build-core --output-on-failure -j "$(nproc)"
    # The same suite again under AddressSanitizer (with its leak checker) and
    # UBSan; line tables are all their reports need of the debug data.
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DKAVLO_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    # A sanitizer that stops a program exits 99, a status kavlo-cli never
    # gives: a child that aborted cannot pass for a refused input (1). UBSan
    # and LSan each need it said again, or they exit 1. The list of
    # suppressions used would land in the standard error tested.
    sanitizers=(UBSAN_OPTIONS="halt_on_error=1:exitcode=99:print_stacktrace=1"
                LSAN_OPTIONS="exitcode=99:print_suppressions=0:suppressions=$PWD/tests/lsan.supp")
    # The slow unwinder gives the whole stack of each leak, which the
    # suppressions of libgettextpo's own leaks need; it doubles the cost of
    # every allocation, so only the tests that read a catalogue take it. A
    # test that reads one and is not named here fails loudly in the second
    # run: the library's leaks are reported there, never hidden.
    reads_catalogues='Catalogue|German|Translation|Languages|/de|ptde|"de"|RoomForText\.|Mnemonics|AccessibleNames|PlanCommandText\.'
    # The room for the text at other scales and on X11 runs the code of the
    # scale-1 run again; the normal run checks that it fits there.
    env "${sanitizers[@]}" ASAN_OPTIONS="exitcode=99:detect_leaks=1:fast_unwind_on_malloc=0" \
      ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -R "$reads_catalogues" \
        -E '^Monkey\.|^RoomForText\.(at_scale|on_x11)'
    # The random user once, from its default seed: the seeds replayed for
    # the phrase that never ended check no memory, the normal run holds them.
    # Nor do the packages' checks, which build and lint packages.
    env "${sanitizers[@]}" ASAN_OPTIONS="exitcode=99:detect_leaks=1" \
      ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -E "$reads_catalogues|^Monkey\.seed_|^packaging\.deb"
    # Every fuzzer for FUZZ_SECONDS (30 by default) from its seeds.
    fuzz/run "${FUZZ_SECONDS:-30}"
    ;;
  *)
    echo "usage: $0 run [--lang CODE] | test" >&2
    exit 2
    ;;
esac
