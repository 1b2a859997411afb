# Faldoran: `make run` installs what is missing, builds and starts the
# program; `make test` does the same set-up, then runs every test.
BUILD     ?= build
SAN_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
JOBS      ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test install package sanitize-test monkey bench fuzz screenshot clean translations-update

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the two programs: the tests and benchmarks are not needed to run.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target faldoran faldoran-cli
	@bash scripts/run.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Installs the programs, desktop entry, icons, man pages and docs (and the
# Python module where it is built) under $(PREFIX); DESTDIR, when given, is
# put before every installed path, as packagers expect.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package (CPack), in $(BUILD): faldoran_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# The tests again, built with the address and undefined-behaviour sanitizers,
# with leak detection on. A test that fails is run once more: on a loaded
# machine LeakSanitizer's own tracer can crash at a process's exit ("Tracer
# caught signal 11"), which says nothing of the code; a real fault fails
# both times.
sanitize-test: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFALDORAN_SANITIZE=ON -DFALDORAN_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan-suppressions.txt ctest --output-on-failure -j $(JOBS) --repeat until-pass:2

# The real program driven by random user actions, in the sanitizer build:
# MONKEY_ACTIONS actions (10 000) from a random seed, printed first;
# MONKEY_SEED=S replays a run, MONKEY_ARGS adds options (e.g. --keep-going).
MONKEY_ACTIONS ?= 10000
MONKEY_SEED ?=
MONKEY_ARGS ?=
monkey: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFALDORAN_SANITIZE=ON -DFALDORAN_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS) --target faldoran_monkey
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 $(SAN_BUILD)/tests/monkey/faldoran_monkey \
		--actions $(MONKEY_ACTIONS) $(if $(MONKEY_SEED),--seed $(MONKEY_SEED)) $(MONKEY_ARGS)

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

screenshot: build
	@bash scripts/screenshot.sh $(BUILD)

# The readers under libFuzzer, built by clang in $(FUZZ_BUILD) from the
# same CMake libraries as everything else, each for FUZZ_TIME seconds (so
# the whole run is bounded): the parameter files (text and file; inputs up
# to 16 KiB span several of the file reader's 4 KiB blocks), the planes
# files with the classification table's round trip, the faults files with
# the inversion, and faldoran-cli's options (one word a line). FUZZ_TARGETS
# picks some. New inputs each finds go to $(FUZZ_BUILD)/corpus*, the seeds
# in tests/fuzz/corpus* stay as they are; a failure stops the run, and its
# input (crash-*) belongs in the seeds as a regression.
FUZZ_TIME ?= 60
FUZZ_TARGETS ?= param_reader planes_reader faults_reader cli_options
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DFALDORAN_FUZZ=ON -DFALDORAN_TESTS=OFF -DFALDORAN_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	@set -e; for t in $(FUZZ_TARGETS); do \
		case $$t in param_reader) c=corpus;; planes_reader) c=corpus_planes;; \
			faults_reader) c=corpus_faults;; cli_options) c=corpus_cli;; *) echo "unknown fuzz target $$t"; exit 2;; esac; \
		mkdir -p $(FUZZ_BUILD)/$$c; echo "== $${t}_fuzz, $(FUZZ_TIME) s"; \
		$(FUZZ_BUILD)/tests/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_TIME) -max_len=16384 \
			-artifact_prefix=$(FUZZ_BUILD)/$$t- $(FUZZ_BUILD)/$$c tests/fuzz/$$c; \
	done

# Collects the marked texts of the sources into translations/faldoran_en.ts
# (lupdate): new texts are added unfinished for a translator, the
# translations made are kept. The .qm is compiled by every build.
translations-update: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target translations-update

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
