BUILD ?= build
JOBS ?= $(shell nproc)
# The fuzz build: clang with libFuzzer and the sanitizers, apart from the ordinary build.
FUZZ_BUILD ?= build-fuzz
SECONDS ?= 60

.PHONY: all deps configure build run test bench fuzz fuzz-build fuzz-seeds clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja; fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/lin-vexa

test: build
	@scripts/run-tests $(BUILD)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

# Builds the fuzz targets and fuzzes each for SECONDS seconds (make fuzz SECONDS=300).
fuzz: fuzz-build
	@scripts/run-fuzz $(FUZZ_BUILD) $(SECONDS)

fuzz-build: deps
	@if [ ! -f $(FUZZ_BUILD)/build.ninja ]; then \
		cmake -S . -B $(FUZZ_BUILD) -G Ninja -DLINVEXA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
			-DCMAKE_CXX_COMPILER=clang++ $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

# Writes the seed corpora anew with the program's own writers (fuzz/corpus/<target>/).
fuzz-seeds: build
	$(BUILD)/fuzz/fuzz_seeds fuzz

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
