# SPDX-License-Identifier: GPL-3.0-or-later
# Brevanto: the two commands of the README's Quick start, and the build steps behind them.
#   make run    set up, build and start the window
#   make test   set up, build and run every test, headless: first the ordinary build, then
#               the same tests and a short fuzz run of fixed seed and length under the sanitizers
#   make bench  the calculations, the commands, the window's start-up and the CSV batch, measured
#   make fuzz   a long fuzz run (FUZZ_SECONDS, FUZZ_JOBS); findings join the corpus
#   make package  the Debian package, build/brevanto_<version>_<architecture>.deb
# Set-up means the Debian packages below: installed when run as root, otherwise named
# in the one apt-get line to run.

BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_TYPE ?= RelWithDebInfo
# The sanitized build: clang, with the address, undefined-behaviour and float checks.
SAN_BUILD  ?= build-asan
FUZZ_SECONDS ?= 600
FUZZ_JOBS    ?= $(JOBS)
FUZZ_WORK    := $(SAN_BUILD)/fuzz/long
# A report stops the test at once, with its stack; the leak checker skips what the
# suppression file names (leaks inside system libraries, never the project's own code).
SAN_ENV := ASAN_OPTIONS=abort_on_error=0:detect_leaks=1 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0
# CI turns every warning into an error.
WERROR     := $(if $(filter true 1,$(CI)),ON,OFF)

PACKAGES := cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev qt6-translations-l10n fonts-liberation2 \
            poppler-utils clang libclang-rt-14-dev clang-format ngspice strace \
            dpkg-dev file binutils appstream desktop-file-utils groff-base man-db lintian

.PHONY: all deps configure build test run clean bench package configure-sanitized build-sanitized test-sanitized fuzz

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	  else \
	    echo "Brevanto needs these Debian packages. Run:"; \
	    echo "  sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBREVANTO_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitized

configure-sanitized: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBREVANTO_WERROR=$(WERROR) \
	  -DCMAKE_CXX_COMPILER=clang++ -DBREVANTO_SANITIZE=ON -DBREVANTO_BUILD_BENCH=OFF

build-sanitized: configure-sanitized
	cmake --build $(SAN_BUILD) -j $(JOBS)

test-sanitized: build-sanitized
	$(SAN_ENV) QT_QPA_PLATFORM=offscreen ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

fuzz: build-sanitized
	@rm -rf $(FUZZ_WORK)/findings && mkdir -p $(FUZZ_WORK)/corpus $(FUZZ_WORK)/findings
	$(SAN_ENV) $(SAN_BUILD)/bin/brevanto-fuzz -fork=$(FUZZ_JOBS) -max_total_time=$(FUZZ_SECONDS) \
	  -timeout=10 -ignore_crashes=1 -dict=fuzz/fields.dict -artifact_prefix=$(FUZZ_WORK)/findings/ \
	  $(FUZZ_WORK)/corpus fuzz/corpus 2>&1 | tee $(FUZZ_WORK)/log | grep --line-buffered -E '^#|^INFO: exiting|ERROR'
	@found=$$(ls $(FUZZ_WORK)/findings | wc -l); \
	echo "executions: $$(grep -E '^#[0-9]+:' $(FUZZ_WORK)/log | tail -1 | sed 's/^#\([0-9]*\):.*/\1/')"; \
	echo "findings: $$found (kept as regression cases in fuzz/corpus)"; \
	cp $(FUZZ_WORK)/findings/* fuzz/corpus/ 2>/dev/null; \
	test "$$found" = 0

# The figures of the README's Performance section.
bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/brevanto-bench
	$(BUILD)/bin/brevanto-batch-bench

# CPack reads the package's dependencies from the programs with dpkg-shlibdeps (dpkg-dev).
package: build
	cmake --build $(BUILD) --target package

run: build
	$(BUILD)/bin/brevanto

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
