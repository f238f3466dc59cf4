# The two set-up commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build build-sanitize run test bench clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build $(CMAKE_FLAGS) >/dev/null
	@cmake --build build -j $(JOBS)

build-sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVI_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)

run: build
	./build/tavi examples/demo.ta

# Every test, in the normal build and again under address and undefined-behaviour sanitizers.
test: build build-sanitize
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd build-sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build build --target benchmarks -j $(JOBS)
	@for b in build/tavi_bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build build-sanitize
