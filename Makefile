# make run   installs what is missing, builds the program and its converter, and starts it.
# make test  installs what is missing, builds and runs every test.
# make test-sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
# make test-thread  the tests of the threaded parts (platform, engine) with ThreadSanitizer.
# make package  builds the Debian package into the build folder.
# make check-package  builds the package and checks it without installing it.
# make fuzz  builds the libFuzzer targets with clang and runs each FUZZ_SECONDS on its corpus.
# make format  formats every tracked C++ file with clang-format.
# make check-format  fails when clang-format would change a tracked C++ file.

BUILD ?= build
SAN_BUILD ?= build-sanitize
THREAD_BUILD ?= build-thread
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

.PHONY: run test test-sanitize test-thread package check-package fuzz deps build build-program build-sanitize build-thread build-fuzz format check-format clean

run: deps build-program
	./scripts/run $(BUILD)/bin/quillmotion

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps build-sanitize
	cd $(SAN_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# A report fails its test through ThreadSanitizer's exit status; every report of a run is shown.
# die_after_fork=0: QProcess starts its child in our own memory, as vfork does, and the sanitizer
# takes that for a fork of the whole program, after which it would stop the next thread started.
test-thread: deps build-thread
	cd $(THREAD_BUILD) && \
	  TSAN_OPTIONS=second_deadlock_stack=1:die_after_fork=0:suppressions=$(CURDIR)/tests/tsan.supp \
	  ctest --output-on-failure -j $(JOBS)

# An older package left in the build folder would be taken for this one: it goes first.
package: deps build
	rm -f $(BUILD)/quillmotion_*.deb
	cd $(BUILD) && cpack -G DEB

check-package: package
	./scripts/check-package $(BUILD)

fuzz: deps build-fuzz
	./fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

deps:
	./scripts/install-deps

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# What `make run` starts: the program and its converter, none of the tests and benchmarks.
build-program:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target quillmotion RIVe10141

build-sanitize:
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)

build-thread:
	cmake -S . -B $(THREAD_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_TSAN=ON -DQM_BENCH=OFF
	cmake --build $(THREAD_BUILD) -j $(JOBS)

build-fuzz:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

check-format: deps
	./scripts/check-format

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(THREAD_BUILD) $(FUZZ_BUILD)
