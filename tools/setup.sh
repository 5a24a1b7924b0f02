# shellcheck shell=bash
# What play.sh and test.sh share. Source it from the top of the checkout.

# Prints the packages under the given headings of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                          on && /^[^#]/ { print $1 }' packages.txt
}

# Installs those of them that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that what packages.txt lists is installed." >&2
        return
    fi
    local wanted missing
    mapfile -t wanted < <(listed_packages "$@" | sort -u)
    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") \
        <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    echo "Installing these Debian packages: ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here: install them as root, then run this again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# A compiler takes up to about a gigabyte, so a machine with many cores and little memory runs fewer of them.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo $((cores < gigabytes ? cores : gigabytes))
}
