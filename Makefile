# make run   installs what is missing, builds and starts the program.
# make test  installs what is missing, builds and runs every test.
# make test-sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
# make package  builds the Debian package into the build folder.
# make check-package  builds the package and checks it without installing it.

BUILD ?= build
SAN_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: run test test-sanitize package check-package deps build build-sanitize format clean

run: deps build
	./scripts/run $(BUILD)/bin/quillmotion

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps build-sanitize
	cd $(SAN_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# An older package left in the build folder would be taken for this one: it goes first.
package: deps build
	rm -f $(BUILD)/quillmotion_*.deb
	cd $(BUILD) && cpack -G DEB

check-package: package
	./scripts/check-package $(BUILD)

deps:
	./scripts/install-deps

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-sanitize:
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
