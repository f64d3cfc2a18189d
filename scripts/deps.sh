# Debian packages the project builds, runs and tests with. Sourced by ./run and ./test.
CRICKET_PACKAGES=(
  cmake g++ clang libclang-rt-14-dev ninja-build ccache pkg-config clang-format
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev
  libboost1.81-dev libbullet-dev libsdl2-dev libimgui-dev libstb-dev libpng-dev libglm-dev
  libgl1-mesa-dri libegl-mesa0 xvfb xauth xdotool openssl
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core espeak-ng sox
)

cricket_install_deps() {
  local missing=()
  local pkg
  for pkg in "${CRICKET_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configure and build one tree. $1 = build dir, rest = extra cmake arguments.
cricket_build() {
  local dir="$1"
  shift
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
