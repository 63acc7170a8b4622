#!/usr/bin/env bash
# Renders the PNG sizes of the main icon from its SVG. Run by hand after changing the SVG;
# the PNGs are kept in the repository so that building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" org.example.Monvera.svg --output "org.example.Monvera-$size.png"
done
