#!/usr/bin/env bash
# Remakes content/fonts from Debian's fonts-dejavu-core: DejaVu Sans and Sans Bold cut down to the characters the
# game's glyph atlases hold (printable ASCII, Latin-1 and a few typographic marks), with the fonts' licence.
# Needs python3-fonttools. Run from the repository's root.
set -euo pipefail

source_dir=/usr/share/fonts/truetype/dejavu
target_dir=content/fonts
unicodes="U+0020-007E,U+00A0-00FF,U+2013,U+2014,U+2018,U+2019,U+201C,U+201D,U+2022,U+2026,U+20AC"

mkdir -p "$target_dir"
for name in DejaVuSans DejaVuSans-Bold; do
  /usr/bin/python3 -m fontTools.subset "$source_dir/$name.ttf" --unicodes="$unicodes" --no-hinting \
    --layout-features='kern' --legacy-kern --drop-tables+=MATH,FFTM --output-file="$target_dir/$name.ttf"
done
cp /usr/share/doc/fonts-dejavu-core/copyright "$target_dir/LICENSE"
