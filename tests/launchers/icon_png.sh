#!/bin/sh
# Checks that the committed PNG icon shows exactly the pixels of the XPM it is made from
# (remake it with: convert corvinta.xpm -strip PNG8:corvinta.png). Usage: icon_png.sh DIST_DIR
if ! command -v compare >/dev/null 2>&1; then
    echo "ImageMagick's compare is not installed: skipped"
    exit 77
fi
differing=$(compare -metric AE "$1/corvinta.xpm" "$1/corvinta.png" null: 2>&1)
if [ "$differing" != 0 ]; then
    echo "corvinta.png differs from corvinta.xpm ($differing pixels); remake it from the XPM"
    exit 1
fi
