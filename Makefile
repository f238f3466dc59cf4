# The two set-up commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build build-sanitize build-fuzz run test fuzz bench screenshots clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build $(CMAKE_FLAGS) >/dev/null
	@cmake --build build -j $(JOBS)

build-sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVI_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)

# The fuzz targets: clang, libFuzzer, address and undefined-behaviour sanitizers.
build-fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVI_FUZZ=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers

# Each fuzz target for FUZZ_SECONDS on its corpus (`make fuzz FUZZ_SECONDS=1800`).
FUZZ_SECONDS ?= 300
fuzz: build-fuzz
	fuzz/run-fuzzers build-fuzz $(FUZZ_SECONDS)

run: build
	./build/tavi examples/demo.ta

# Every test, in the normal build and again under address and undefined-behaviour sanitizers.
test: build build-sanitize build-fuzz
	fuzz/run-fuzzers build-fuzz 30
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd build-sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build build --target benchmarks -j $(JOBS)
	@for b in build/tavi_bench_*; do echo "== $$b"; $$b; done

# The pictures of the window in docs/screenshots, made under Xvfb with the fonts a learner sees.
screenshots: build
	TAVI_SCREENSHOT_DIR=$(CURDIR)/docs/screenshots QT_QPA_PLATFORM=xcb \
		xvfb-run -a -s "-screen 0 1280x1024x24" build/tavi_tests --gtest_filter='WorkbenchScreenshots.*'

clean:
	rm -rf build build-sanitize build-fuzz
