#!/usr/bin/env bash
# The mutation score of the page's pure scripts (words.js, replay.js and
# model.js, the files that the node tests load): Stryker, pinned in
# tests/package.json, switches each mutant on in turn and runs the node
# tests (node --test tests/page/) against it; a mutant they do not fail
# survives. Prints the survivors and the score per file; the full report
# goes to BUILD/mutation/mutation.json. Takes a few minutes.
#
# Usage: scripts/mutation_test.sh [BUILD]   (BUILD: the build folder, build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program=$PWD/$build/counting_sort_walkthrough
if [ ! -x "$program" ]; then
  echo "no $program: build it first (cmake --workflow --preset default)" >&2
  exit 1
fi
[ -x tests/node_modules/.bin/stryker ] ||
  npm install --prefix tests --no-package-lock --no-audit --no-fund --loglevel=error
mkdir -p "$build/mutation"
# It runs in a copy of the tree, under BUILD/mutation, never in the sources.
CSORT_WALKTHROUGH=$program CSORT_MUTATION_DIR=$build/mutation \
  exec tests/node_modules/.bin/stryker run tests/stryker.config.mjs
