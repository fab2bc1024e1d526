#!/usr/bin/env bash
# Installs what is missing, builds and starts Lumikat. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh -DLUMIKAT_BUILD_TESTS=OFF
exec build/src/lumikat "$@"
