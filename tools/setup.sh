# Sourced by the other scripts, from the top folder: installs missing Debian packages and builds.

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config ccache mold
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-wqy-microhei xdg-utils file
    libboost-dev libzip-dev libpugixml-dev libfmt-dev libcli11-dev nlohmann-json3-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev)
TEST_PACKAGES=(git clang-format python3 python3-ezdxf python3-shapely python3-openpyxl python3-pil
    librecad-data libreoffice-calc poppler-utils)
# The default Clang cannot compile the standard library's ranges. LLVM puts line numbers into the reports.
SANITIZER_PACKAGES=(clang-19 libclang-rt-19-dev llvm-19)

install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --target "$target"
}

# build_sanitized TARGET
build_sanitized() {
    install_packages "${SANITIZER_PACKAGES[@]}"
    build build-sanitized "$1" -DORMASET_SANITIZE=ON -DORMASET_BENCH=OFF \
        -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19
}
