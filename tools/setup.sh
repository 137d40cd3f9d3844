# Shared by ./play and ./test: installs what packages.txt lists and is missing, and offers `build`.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing=()
while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done < <(grep -Ev '^(#|$)' "$root/packages.txt")

if ((${#missing[@]})); then
    echo "Installing ${missing[*]}" >&2
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
fi

# build PRESET [TARGET...]
build() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
    ninja -C "$root/build/$1" "${@:2}" >&2
}
