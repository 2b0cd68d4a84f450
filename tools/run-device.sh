#!/usr/bin/env bash
# Boots the simulated device with Pelmora installed (see README).
set -euo pipefail
build=${1:-build/default}
if [ -x "$build/bin/pmdevice" ]; then
  exec "$build/bin/pmdevice" run
fi
echo "The device simulator is not built yet; the platform library is at $build/lib."
