#!/usr/bin/env bash
# Redraws the application icon (needs ImageMagick): a navy tile with a grid of slices, one of
# them lit, in the palette's colours. The result is committed as resources/appicon/Torvek.png.
set -euo pipefail
cd "$(dirname "$0")/../resources/appicon"

size=512 margin=24 radius=96 cell=108 gap=24
first=$(( (size - 3 * cell - 2 * gap) / 2 ))

slices=()
for row in 0 1 2; do
    for column in 0 1 2; do
        x=$(( first + column * (cell + gap) )) y=$(( first + row * (cell + gap) ))
        colour='#19a9ff'
        [ "$row$column" = 11 ] && colour='#ff920b'
        slices+=(-fill "$colour" -draw "roundrectangle $x,$y $(( x + cell )),$(( y + cell )) 14,14")
    done
done

convert -size "${size}x${size}" xc:none \
    -fill '#002033' -stroke '#19a9ff' -strokewidth 10 \
    -draw "roundrectangle $margin,$margin $(( size - margin )),$(( size - margin )) $radius,$radius" \
    -stroke none "${slices[@]}" \
    -depth 8 -strip Torvek.png
