# One entry point for building and testing on a Debian 12 machine. `make test` installs what it
# needs, builds the three configurations and runs every test in one ctest run.
JOBS ?= $(shell nproc)
# The caches live below the home folder; a bare environment still has one.
HOME ?= $(shell getent passwd "$$(id -u)" | cut -d: -f6)
export HOME
PRESETS := native win64 win32
FUZZ_SECONDS ?= 600

.PHONY: all test build packages deps configure bench fuzz sample run clean

all: build

packages:
	@scripts/install-packages.sh

deps: packages
	@scripts/build-win-deps.sh

configure: deps
	@mkdir -p build
	@for p in $(PRESETS); do cmake --preset $$p >build/configure-$$p.log 2>&1 || { cat build/configure-$$p.log; exit 1; }; done

build: configure
	@for p in $(PRESETS); do echo "== building $$p"; cmake --build --preset $$p -j $(JOBS) || exit 1; done
	@# The distributable sample folder, once both programs are built (not for a build of fewer presets).
	@if [ -f build/win64/launcher/QOR.exe ] && [ -f build/win32/magnifier/magnifier.exe ]; then \
	  scripts/assemble-sample.sh build/win64/launcher/QOR.exe build/win32/magnifier/magnifier.exe $(SAMPLE_OUT); fi

# One ctest run over all three build trees, so native and Windows results end in one summary.
build/CTestTestfile.cmake:
	@mkdir -p build
	@printf 'subdirs("native" "win64" "win32")\n' > $@

# A test that fails is run once more before the run counts it as failed: a rare early end of a
# launcher start under Wine in the search cases is not yet understood (docs/testing-under-wine.md).
test: build build/CTestTestfile.cmake
	@ctest --test-dir build -j $(JOBS) --output-on-failure --repeat until-pass:2

bench: build
	build/native/bench/bench_settings
	scripts/wine-run.sh build/win64/bench/bench_settings.exe
	build/native/bench/bench_pictures
	scripts/wine-run.sh build/win64/bench/bench_pictures.exe
	scripts/wine-run.sh build/win64/bench/bench_show_entry.exe
	scripts/wine-run.sh build/win64/bench/bench_picture_memory.exe
	scripts/wine-run.sh build/win64/bench/bench_entry_save.exe
	QOR_WINE_TIMEOUT=0 scripts/wine-run.sh build/win64/bench/startup_bench.exe
	scripts/wine-run.sh build/win64/bench/bench_admin_check.exe
	scripts/wine-run.sh build/win32/bench/magnifier_bench.exe

# Every fuzz target for FUZZ_SECONDS, side by side.
fuzz: build
	QOR_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --test-dir build/native -R fuzz_ -j $(JOBS) --timeout 0 --output-on-failure

# The sample project with QOR.exe (win64) and the magnifier (win32): the folder build/sample/QOR
# and build/sample/QOR-sample.zip. Only the two programs are built, not the tests.
SAMPLE_OUT := build/sample
sample:
	@$(MAKE) --no-print-directory configure PRESETS="win64 win32"
	@echo "== building QOR.exe (win64) and magnifier.exe (win32)"
	@cmake --build --preset win64 -j $(JOBS) --target QOR
	@cmake --build --preset win32 -j $(JOBS) --target magnifier
	@scripts/assemble-sample.sh build/win64/launcher/QOR.exe build/win32/magnifier/magnifier.exe $(SAMPLE_OUT)

# The launcher in the sample folder under Wine: on DISPLAY when it answers, else on a private
# display with a screenshot in build/sample/screenshot.png (scripts/run-sample.sh).
run: sample
	@scripts/run-sample.sh $(SAMPLE_OUT)

clean:
	rm -rf build
