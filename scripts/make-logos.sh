#!/usr/bin/env bash
# Redraws the host-version and stage-show logos of the version selector (needs ImageMagick
# and fonts-open-sans). The results are committed under resources/logos.
set -euo pipefail
cd "$(dirname "$0")/../resources/logos"
font=/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf

disc() # size, fill, ring, text, point size, output
{
    local s=$1 r=$(( $1 / 2 - 8 ))
    convert -size "${s}x${s}" xc:none \
        -fill "$2" -stroke "$3" -strokewidth 12 -draw "circle $(( s / 2 )),$(( s / 2 )) $(( s / 2 )),$(( s / 2 - r ))" \
        -font "$font" -pointsize "$5" -fill white -stroke none -gravity center -annotate +0+0 "$4" \
        -depth 8 -strip "$6"
}

disc 512 '#035180' '#19a9ff' 'ARENA\n6' 110 ArenaSix.png
disc 512 '#002033' '#ff920b' 'ARENA\n7' 110 ArenaSeven.png
disc 256 '#1c2c3a' '#45baff' 'STAGE' 52 KestovaLogo.png
