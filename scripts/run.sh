#!/usr/bin/env bash
# Builds vant and starts it; arguments go to vant.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --run >&2
exec build/vant "$@"
