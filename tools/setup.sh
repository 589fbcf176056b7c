# shellcheck shell=bash
# What ./play and ./check share. The functions expect the top of the tree as the working folder.

# packages game|all: those to play with, or those for the checks as well.
packages() {
    if [[ $1 == all ]]; then cat packages.txt; else sed '/^# Only for/,$d' packages.txt; fi |
        sed 's/#.*//' | grep -oE '[^[:space:]]+'
}

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if [[ ! -f build/build.ninja ]]; then
            echo "This is not Debian: please see to it that your system has what these packages provide."
            packages "$@" | xargs | fold -sw 100
        fi
        return
    fi

    local missing
    mapfile -t missing < <(packages "$@" |
        grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    # One broken source should not keep us from the others.
    "${apt[@]}" update || true
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE_OPTIONS...]
build() {
    [[ -f $1/build.ninja ]] || cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:3}"
    cmake --build "$1" --target "$2"
}
