# What the scripts share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the named Debian packages that are missing, and says so first.
install_missing() {
  # On other systems the user provides the tools, and CMake names any that it misses.
  command -v dpkg-query >/dev/null || return 0

  local package missing=() sudo=()
  for package in "$@"; do
    if [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) != *[ih]i* ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get -qq update </dev/null || echo "Going on with the package lists at hand"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -qq install --no-install-recommends "${missing[@]}" </dev/null
}

linux_packages=(g++ cmake ninja-build python3)
windows_packages=(g++-mingw-w64-x86-64-win32)
gtest_packages=(libgtest-dev libgmock-dev)

# Brings build/linux/zembrik up to date. Leaves standard output alone, and is silent if it was.
build_linux_program() (
  cd "$root"
  install_missing "${linux_packages[@]}"
  [[ -f build/linux/build.ninja ]] || cmake --preset linux
  cmake --build --preset linux --target zembrik | sed -u '/^ninja: no work to do/d'
) >&2
