# The README's two commands: `make play` and `make test`. Everything else is a helper.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(CI),-DQUILLO_WERROR=ON,)

.PHONY: play test deps build clean format format-check lint test-asan web web-deps web-test

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	@bash scripts/play.sh $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(WEB_DIR)

# The house format (.clang-format): `format` rewrites, `format-check` fails on any difference.
FORMAT_FILES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
format:
	@clang-format -i $(FORMAT_FILES)

format-check:
	@clang-format --dry-run --Werror $(FORMAT_FILES)

# clang-tidy (.clang-tidy) over src/ with the build's compile commands; fails on any finding.
lint: build
	@bash scripts/lint.sh $(BUILD_DIR) $(JOBS)

# The whole suite under AddressSanitizer and UBSan, in a build directory of its own. Warnings are the plain
# build's job: GCC 12 warns falsely inside <regex> when the sanitizers instrument it. The tests that open a
# GL context run with the leak check off: the GL driver unloads itself before the check, so what it keeps for
# the process's lifetime shows up as leaks in an unknown module; every other check stays on for them.
GL_TESTS = Rendering|Sdl|WindowApp
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=$(1) UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
test-asan: deps
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLO_SANITIZE=ON -DQUILLO_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && $(call SANITIZER_ENV,1) ctest --output-on-failure -j $(JOBS) -E '$(GL_TESTS)'
	@cd $(ASAN_DIR) && $(call SANITIZER_ENV,0) ctest --output-on-failure -j $(JOBS) -R '$(GL_TESTS)'

# The WebAssembly build (CMakePresets.json's `wasm` preset: emscripten, Release, wasm exceptions, one thread) in
# build-wasm: the headless game and the test suite for node. WEB_TARGETS lists what `make web` builds.
WEB_DIR = build-wasm
WEB_TARGETS = quillo-headless quillo_tests quillo_page
web-deps:
	@bash scripts/install-deps.sh --web

web: web-deps
	@cmake --preset wasm $(if $(CI),-DQUILLO_WERROR=ON,) >/dev/null
	@cmake --build --preset wasm -j $(JOBS) --target $(WEB_TARGETS)

# The web checks: the test suite under node (tests/web/node-filter.txt says what it leaves out and why), then the
# headless game under node compared byte for byte with the native one, then the page in headless Chromium.
web-test: web build
	@bash scripts/web-test.sh $(WEB_DIR)
	@bash scripts/web-compare.sh $(BUILD_DIR)/quillo $(WEB_DIR)/quillo-headless.js
	@python3 scripts/web-page-check.py --page-dir $(WEB_DIR)/web --quillo $(BUILD_DIR)/quillo
