# Two entry points: `make run` builds and starts the program, `make test` builds
# and runs every test. Both install the Debian packages they need first.

PACKAGES := cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev locales \
            libbenchmark-dev fonts-liberation fontconfig poppler-utils clang libclang-rt-dev \
            xvfb openbox
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 600

.PHONY: run test deps build build-asan build-fuzz fuzz

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

build-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

run: build
	./build/default/src/zbb

# The tests, then every fuzz target's fixed seeded run and its slow inputs.
test: build build-asan build-fuzz
	ctest --preset default
	ctest --preset asan
	ctest --preset fuzz

# Every fuzz target for FUZZ_SECONDS, keeping what it learns in build/fuzz/fuzz/corpus;
# a failing input is left in build/fuzz as crash-* or timeout-*. The time one
# input may take is the target's TIMEOUT in fuzz/CMakeLists.txt.
fuzz: build-fuzz
	@for t in $$(cd build/fuzz/fuzz && ls fuzz_* | grep -v '\.'); do \
	  echo "== $$t (timeout $$(cat build/fuzz/fuzz/$$t.timeout) s)"; \
	  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 build/fuzz/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) \
	    -timeout=$$(cat build/fuzz/fuzz/$$t.timeout) -rss_limit_mb=2048 -detect_leaks=0 -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/ \
	    build/fuzz/fuzz/corpus/$$t $$( [ -d fuzz/seeds/$$t ] && echo fuzz/seeds/$$t ) > build/fuzz/$$t.log 2>&1; \
	  rc=$$?; grep -E "^(stat::number_of_executed_units|Done )" build/fuzz/$$t.log; \
	  if [ $$rc != 0 ]; then tail -40 build/fuzz/$$t.log; exit 1; fi; \
	done
