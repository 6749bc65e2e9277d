# Shared by the scripts beside it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages play|tests: installs those of scripts/packages.txt that are missing.
install_packages() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the libraries of scripts/packages.txt are installed." >&2
        return
    fi
    while read -r package; do
        [[ $package == '# tests' && $1 == play ]] && break
        [[ $package == '#'* ]] && continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    echo "About to install: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "That needs root or sudo." >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() (
    cd "$root"
    # A compiler can take a gigabyte, so a small machine runs fewer of them than it has cores.
    local gigabytes=$(($(awk '/MemTotal/ {print $2}' /proc/meminfo) / 1000000))
    local jobs=$((gigabytes < $(nproc) ? gigabytes : $(nproc)))
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --parallel $((jobs > 0 ? jobs : 1)) ${2:+--target "${@:2}"}
)
