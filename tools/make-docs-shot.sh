#!/usr/bin/env bash
# Remakes docs/today-default.png (a fresh device, Pelmora installed through its
# installer hooks, the default configuration on the Today screen) and
# docs/config-display.png (the configuration program opened from the launcher).
#   tools/make-docs-shot.sh [BUILD-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$build/bin/pmdevice" --root "$root/device" install >/dev/null
(cd docs && "../$build/bin/pmdevice" --root "$root/device" script today-default.script)
(cd docs && "../$build/bin/pmdevice" --root "$root/device" script config-display.script)
echo "wrote docs/today-default.png docs/config-display.png"
