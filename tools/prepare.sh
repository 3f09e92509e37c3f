# Shared by ./play, ./test and .ci/run (sourced, not run): installs the missing
# Debian packages of tools/packages.txt, builds, and runs the tests.

nursery_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

nursery_install() {
    local wanted missing=() p
    mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$nursery_root/tools/packages.txt")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing and there is no sudo to install them: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
        echo "Installing with sudo: ${missing[*]}"
    else
        echo "Installing: ${missing[*]}"
    fi
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# nursery_build DIR [cmake options...]: configures (Ninja, RelWithDebInfo) and
# builds; the build bakes the assets too.
nursery_build() {
    local dir=$1
    shift
    cmake -S "$nursery_root" -B "$nursery_root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$nursery_root/$dir" -j "$(nproc)"
}

# nursery_ctest DIR [ctest options...]: every test, with no display and no
# sound device.
nursery_ctest() {
    local dir=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
        ctest --test-dir "$nursery_root/$dir" --output-on-failure --no-tests=error -j "$(nproc)" "$@"
}
