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

# Builds under the sanitizers, runs ctest and a fuzz smoke, and records how
# long each part took in build/test-times.txt.
test: deps
	scripts/run-tests.sh

# Medians of five runs of each benchmark: one slow or lucky run does not move them.
BENCH_MEDIANS = --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

BENCH_RESULTS = build/bench/results

# Ends with one table: each figure beside its goal and its yardstick.
bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVO_TESTS=ON
	cmake --build build/bench --target benchmarks
	mkdir -p $(BENCH_RESULTS)
	for p in bench_frames bench_wire bench_requests bench_launch; do \
	  build/bench/bin/$$p $(BENCH_MEDIANS) --benchmark_out_format=json \
	    --benchmark_out=$(BENCH_RESULTS)/$$p.json || exit 1; \
	done
	bench/peak-memory.sh build/bench/bin >$(BENCH_RESULTS)/peak-memory.txt
	cat $(BENCH_RESULTS)/peak-memory.txt
	bench/summary.py $(BENCH_RESULTS) build/test-times.txt

# make run ARGS="--scale 2" passes client options on; ACCOUNT, KEEP and VERBOSE
# are described in scripts/run.sh and the README.
run: build
	@ACCOUNT="$(ACCOUNT)" KEEP="$(KEEP)" VERBOSE="$(VERBOSE)" scripts/run.sh $(ARGS)

clean:
	rm -rf build .run
