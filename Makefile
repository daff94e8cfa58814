# The two commands of the README: `make run` and `make test` do all set-up.
.PHONY: all deps build dev fuzz-build fuzz run test bench clean

# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release

dev: deps
	cmake --preset dev
	cmake --build --preset dev

fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz --target fuzz_all

fuzz: fuzz-build
	scripts/fuzz.sh $(FUZZ_SECONDS)

# The fuzz targets run a few seconds each on their seed corpus, so a parser
# that regressed fails here too.
test: dev fuzz-build
	ctest --preset dev
	scripts/fuzz.sh --smoke 3

# Medians of five runs of each benchmark: one slow or lucky run does not move them.
BENCH_MEDIANS = --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVO_TESTS=ON
	cmake --build build/bench --target benchmarks
	build/bench/bin/bench_frames $(BENCH_MEDIANS)
	build/bench/bin/bench_wire
	build/bench/bin/bench_requests $(BENCH_MEDIANS)
	bench/peak-memory.sh build/bench/bin

run: build
	@ACCOUNT="$(ACCOUNT)" scripts/run.sh

clean:
	rm -rf build .run
