# The two commands of the README: `make run` and `make test` do all set-up.
.PHONY: all deps build dev run test bench clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release

dev: deps
	cmake --preset dev
	cmake --build --preset dev

test: dev
	ctest --preset dev

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVO_TESTS=ON
	cmake --build build/bench --target benchmarks
	build/bench/bin/bench_frames
	build/bench/bin/bench_wire
	build/bench/bin/bench_requests

run: build
	@scripts/run.sh

clean:
	rm -rf build .run
