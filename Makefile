# The two commands a newcomer needs: `make run` and `make test`.
# Both install what the build needs on a Debian 12 machine first.

JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build, the tests and the benchmarks use.
PACKAGES := build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  libfreetype-dev libfontconfig-dev fonts-dejavu-core libpng-dev libsdl2-dev \
  libinih-dev libpixman-1-dev xvfb xauth xdotool \
  binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine wine64 clang-format

.PHONY: run test deps build build-sanitize bench fuzz fuzz-replay format-check ci-checks ci clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing build dependencies:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

build-sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)

test: build-sanitize
	ctest --preset sanitize -j $(JOBS)

run: build
	./tools/run-device.sh build/default

# The references are memcpy of the same bytes. On some virtual machines glibc's
# `rep movsb` path copies a few hundred kilobytes (one 240x320 frame) at a
# tenth of the speed of its vector loop; the tunable keeps the reference the
# fastest copy the machine can do, so the ratios are honest.
BENCH_ENV := GLIBC_TUNABLES=glibc.cpu.x86_rep_movsb_threshold=16777216

bench: build
	@for b in build/default/bin/bench_*; do echo "== $$b"; $(BENCH_ENV) $$b; done

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

# Each fuzz target over the inputs it keeps (target:folder); a crash fails.
FUZZ_INPUTS := ini:tests/model/fixtures/fuzz xp_icon:tests/graphics/fuzz_inputs \
  registry:tests/fuzz/inputs/registry shortcut:tests/fuzz/inputs/shortcut \
  shell_icon:tests/fuzz/inputs/shell_icon script:tests/fuzz/inputs/script \
  png:tests/fuzz/inputs/png command:tests/fuzz/inputs/command \
  resources:tests/platform/dialogs/fuzz_inputs

fuzz-replay: fuzz
	@for pair in $(FUZZ_INPUTS); do \
	  name=$${pair%%:*}; dir=$${pair#*:}; \
	  echo "fuzz_$$name over $$dir"; \
	  build/fuzz/bin/fuzz_$$name $$dir/* > build/fuzz/replay-$$name.log 2>&1 || { cat build/fuzz/replay-$$name.log; exit 1; }; \
	done

# Every C++ file is laid out as .clang-format says (`clang-format -i FILE`
# mends one).
format-check: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# What CI runs before the tests: the layout checked, every other preset
# built (the benchmarks with the default one) and the fuzz targets over their
# kept inputs. `make ci` adds the tests, last, so that their summary closes
# the output, as .ci/run does.
ci-checks: deps
	$(MAKE) format-check
	$(MAKE) build
	$(MAKE) fuzz-replay

ci: ci-checks
	$(MAKE) test

clean:
	rm -rf build
