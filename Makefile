# The everyday commands. Each works in build/PRESET; CMakePresets.json lists the presets.

JOBS ?= $(shell nproc)
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error --timeout 900
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')

# $(call make_targets,PRESET,TARGETS)
make_targets = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) -j $(JOBS) --target $(2)

.PHONY: play build test test-arm64 bench fuzz sanitize sanitize-memory sanitize-threads lint format screenshots setup clean
.NOTPARALLEL:

play: setup
	$(call make_targets,release,brakkan)
	build/release/brakkan $(OPTIONS)

build:
	$(call make_targets,release,brakkan brakkan-drive)

# The benchmarks are built as well, so that they cannot fall behind the code that they measure.
test: setup
	$(call make_targets,release,all brakkan-bench)
	$(CTEST) --test-dir build/release

# Scripts and tests that start one of our programs put EMULATOR before it. Emulated, the game is too slow for
# every scenario; the first level stands for them. Mesa's software drawing of meshes crashes in the code that it
# generates when it runs under qemu, so the tests that draw meshes are left to the native run; those that draw the
# interface still run.
test-arm64: export EMULATOR = qemu-aarch64 -L $(CURDIR)/build/arm64-root
test-arm64:
	@tools/setup/install.sh build arm64
	tools/setup/arm64_root.sh build/arm64-root
	$(call make_targets,arm64,all)
	$(CTEST) --test-dir build/arm64 --exclude-regex '^(scenario|engine\.Drawing)\.'
	$(CTEST) --test-dir build/arm64 --tests-regex '^scenario\.first_level$$'

# `make bench ONLY=Room` runs the benchmarks whose names hold "Room".
bench: setup
	$(call make_targets,release,brakkan-bench)
	build/release/brakkan-bench --json build/release/bench.json $(ONLY)

# Each loader of stored state under libFuzzer for FUZZ_SECONDS, starting from the tests' corpus. What it finds lands in
# build/fuzz as NAME-crash-...; added to the corpus, it becomes a test. Not part of .ci/run, as it runs for minutes.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = save preferences lp ivt git
fuzz:
	@tools/setup/install.sh build fuzz
	$(call make_targets,fuzz,$(addprefix brakkan-fuzz-,$(FUZZ_TARGETS)))
	for name in $(FUZZ_TARGETS); do \
	    mkdir -p build/fuzz/corpus/$$name && \
	    build/fuzz/brakkan-fuzz-$$name -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/$$name- \
	        build/fuzz/corpus/$$name tests/tools/fuzz_corpus/$$name || exit 1; \
	done

sanitize: sanitize-threads sanitize-memory

# The whole campaign, also when it is killed, is left to `make test`: it would take the sanitizers longer than all the
# other tests together. The address sanitizer is kept from following dynamic thread-local blocks: of a block that the
# allocator placed 16 bytes past a page boundary, it reads the bounds from the 16 bytes before it, and the leak checker
# then crashes scanning a range that isn't there. What such blocks point to stays reachable through the thread's
# control block, which is still scanned.
sanitize-memory: setup
	$(call make_targets,sanitize,all)
	ASAN_OPTIONS=intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
	    $(CTEST) --test-dir build/sanitize --exclude-regex campaign

sanitize-threads: setup
	$(call make_targets,thread,thread_tests)
	TSAN_OPTIONS=halt_on_error=1 build/thread/thread_tests --gtest_filter='*Thread*.*'

lint:
	@tools/setup/install.sh build lint
	tools/lint/check_layers.py
	tools/lint/check_headers.py
	@echo $(SOURCES) | xargs -P $(JOBS) -n 40 clang-format --dry-run --Werror
	@cmake --preset release --log-level=WARNING >/dev/null
	tools/lint/tidy.py build/release

format:
	@tools/setup/install.sh lint
	@echo $(SOURCES) | xargs -P $(JOBS) -n 40 clang-format -i

screenshots: setup build
	tools/screenshots/run.sh

setup:
	@tools/setup/install.sh build

clean:
	rm -rf build
