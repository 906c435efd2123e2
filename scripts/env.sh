# Shared settings of the project's scripts; sourced, not run.
export JPEG_WIN32_PREFIX="$top/third_party/libjpeg-win32"
export WINEPREFIX="${PYROLUME_WINEPREFIX:-$top/build/wineprefix}"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
