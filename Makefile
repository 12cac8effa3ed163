# Pellowick: `make run` builds the game alone and plays it, `make test` builds and runs every test,
# `make bench` builds and runs the benchmarks.
BUILD ?= build
BUILD_SAN ?= build-san
BUILD_FUZZ ?= build-fuzz
# Each fuzz target runs this long (seconds) in `make fuzz-run`.
FUZZ_SECONDS ?= 60
FUZZ_RUNS ?= 1000000
JOBS ?= $(shell nproc)

# Each fuzz target runs this long (seconds) in `make fuzz-smoke`, the CI's run.
FUZZ_SMOKE_SECONDS ?= 4

.PHONY: deps configure build run test test-fast test-san bench fuzz fuzz-run fuzz-smoke clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

# The game program alone; the tests and the benchmarks are built by `make test` and `make bench`.
build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target pellowick

run: build
	./$(BUILD)/pellowick $(ARGS)

# The full test run: the normal build, then the sanitizer build. Both turn
# compiler warnings in the game's own code into errors.
test: test-fast test-san

test-fast: CMAKE_ARGS += -DPELLOWICK_WERROR=ON
test-fast: configure
	@cmake --build $(BUILD) -j $(JOBS) --target pellowick pellowick_tests window_parity
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-san: deps
	@cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DPELLOWICK_SANITIZE=ON -DPELLOWICK_BENCH=OFF \
	  -DPELLOWICK_WERROR=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target pellowick_benches
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

# The fuzz targets (fuzz/), built with clang and libFuzzer; never part of `make test`.
fuzz: deps
	@bash scripts/install-deps --fuzz
	@cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DPELLOWICK_FUZZ=ON -DPELLOWICK_TESTS=OFF -DPELLOWICK_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS)

# Runs every fuzz target from its seeds (fuzz/corpus/NAME) for FUZZ_SECONDS and
# then on until it has run FUZZ_RUNS inputs; new inputs it finds go to
# $(BUILD_FUZZ)/corpus/NAME, and a finding stops the run with its input saved.
fuzz-run: fuzz
	@for f in $(BUILD_FUZZ)/fuzz_*; do [ -f $$f ] && [ -x $$f ] || continue; n=$$(basename $$f); c=$(BUILD_FUZZ)/corpus/$$n; mkdir -p $$c fuzz/corpus/$$n $(BUILD_FUZZ)/logs; \
	  echo "== $$n"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(BUILD_FUZZ)/$$n- \
	    $$c fuzz/corpus/$$n >$(BUILD_FUZZ)/logs/$$n.log 2>&1 || { tail -40 $(BUILD_FUZZ)/logs/$$n.log; exit 1; }; \
	  done_runs=$$(sed -n 's/^stat::number_of_executed_units: *//p' $(BUILD_FUZZ)/logs/$$n.log); \
	  if [ "$$done_runs" -lt $(FUZZ_RUNS) ]; then \
	    $$f -runs=$$(( $(FUZZ_RUNS) - done_runs )) -print_final_stats=1 -artifact_prefix=$(BUILD_FUZZ)/$$n- \
	      $$c fuzz/corpus/$$n >$(BUILD_FUZZ)/logs/$$n.more.log 2>&1 || { tail -40 $(BUILD_FUZZ)/logs/$$n.more.log; exit 1; }; \
	    more=$$(sed -n 's/^stat::number_of_executed_units: *//p' $(BUILD_FUZZ)/logs/$$n.more.log); \
	    done_runs=$$(( done_runs + more )); \
	  fi; \
	  echo "$$n: $$done_runs inputs, no finding"; \
	done

# Builds the fuzz targets and runs each a few seconds from its seeds, so they
# keep building and running; what they find goes to a scratch folder.
fuzz-smoke: fuzz
	@for f in $(BUILD_FUZZ)/fuzz_*; do [ -f $$f ] && [ -x $$f ] || continue; n=$$(basename $$f); \
	  scratch=$$(mktemp -d); mkdir -p fuzz/corpus/$$n $(BUILD_FUZZ)/logs; \
	  $$f -max_total_time=$(FUZZ_SMOKE_SECONDS) -artifact_prefix=$(BUILD_FUZZ)/$$n- $$scratch fuzz/corpus/$$n \
	    >$(BUILD_FUZZ)/logs/$$n.smoke.log 2>&1 || { tail -40 $(BUILD_FUZZ)/logs/$$n.smoke.log; rm -rf $$scratch; exit 1; }; \
	  rm -rf $$scratch; echo "$$n: ran $(FUZZ_SMOKE_SECONDS) s, no finding"; \
	done

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ)
