#!/usr/bin/env bash
# Writes the fonts that the walkthrough's page carries inside itself
# (src/walkthrough/page/web/fonts/), so that its figure and its variables
# and code panels look the same whatever fonts a machine has: subsets of
# Debian's DejaVu Sans (the figure) and DejaVu Sans Mono (the panels),
# regular and bold, as WOFF2, and their licence beside them. Each subset
# holds exactly the characters listed below; the browser test fails when
# the page shows one that its font lacks, and then it belongs here.
# Needs fonts-dejavu-core, fonttools and python3-brotli.
# Usage: scripts/subset_fonts.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# The figure: the keys and counts, their indices, "j=" under B, the unused
# B[0] and the legend's samples; the placement's ①②③, which DejaVu Sans
# Mono lacks, for the panels too.
figure=' =[]–0123456789₀₁₂₃₄₅₆₇₈₉ABCjpv①②③'
# The variables and the code, in English and Czech: the step functions'
# names, the loops' words and the variables' names and signs.
panels=' +,:=[]0123456789₀₁₂₃₄₅₆₇₈₉ABCKacdefijklmnoprstuvwyéěž…→←−'

from=/usr/share/fonts/truetype/dejavu
to=src/walkthrough/page/web/fonts
mkdir -p "$to"
subset() {  # subset FONT CHARACTERS OUTPUT
  pyftsubset "$from/$1.ttf" --text="$2" --flavor=woff2 --drop-tables+=FFTM \
    --output-file="$to/$3.woff2"
}
subset DejaVuSans "$figure" dejavu-sans
subset DejaVuSans-Bold "$figure" dejavu-sans-bold
subset DejaVuSansMono "$panels" dejavu-sans-mono
subset DejaVuSansMono-Bold "$panels" dejavu-sans-mono-bold

{
  echo "The fonts in this folder are subsets of DejaVu Sans and DejaVu Sans Mono"
  echo "$(dpkg-query -W -f='(Debian package ${Package} ${Version})' fonts-dejavu-core),"
  echo "made by scripts/subset_fonts.sh. Their licence, as that package states it:"
  echo
  sed -n '/^Files: \*$/,/^Files: /p' /usr/share/doc/fonts-dejavu-core/copyright | sed '$d'
} >"$to/LICENSE"
