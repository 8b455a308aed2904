# Tevora: `make run` starts the score keeper on sample data, `make test` runs every test,
# `make bench` runs the benchmarks. Each installs what it needs first.
JOBS    ?= $(shell nproc)
BUILD   ?= build
ASAN    ?= build-asan
RELEASE ?= build-release
WERROR  ?= $(if $(CI),ON,OFF)
DISK    ?= $(BUILD)/disk

.PHONY: all deps deps-test build build-asan run test test-asan bench disk deb format clean

all: build

deps:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh test

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEVORA_WERROR=$(WERROR) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-golf.sh $(BUILD)

test: deps-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEVORA_WERROR=$(WERROR) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan

test-asan:
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DTEVORA_SANITIZE=ON -DTEVORA_BENCH=OFF -DTEVORA_WERROR=$(WERROR) >/dev/null
	cmake --build $(ASAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

bench: deps-test build
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DTEVORA_TESTS=OFF >/dev/null
	cmake --build $(RELEASE) -j $(JOBS) --target tevora_bench
	@scripts/run-bench.sh $(RELEASE)/bench/tevora_bench

# An installation disk of Tevora in $(DISK): run ./vantrel there to install the score keeper.
disk: build
	@scripts/make-disk.sh $(BUILD) $(DISK)

# The Debian package of Tevora: $(BUILD)/tevora_<version>_<arch>.deb.
deb: build
	cd $(BUILD) && cpack -G DEB

# Formats every C++ source of the tree with the root .clang-format.
format:
	@scripts/install-deps.sh format
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN) $(RELEASE)
