# shellcheck shell=bash
# The steps that the project's commands share. Source it from bash; it defines functions and SWEEP_ROOT, and changes
# nothing else (not the working folder, not the shell's options). Callers run with `set -euo pipefail`.
#
#   sweep_install_packages        installs what is missing of scripts/packages.txt (Debian 12)
#   sweep_configure <preset>      configures build/<preset>; warnings are errors when CI or SWEEP_WERROR=ON is set
#   sweep_build <preset> [arg..]  builds it; the arguments go to `cmake --build` (e.g. --target benchmarks)
#   sweep_has_target <preset> <target>
#   sweep_run_tests <preset> [arg..]  runs its tests in parallel; the arguments go to ctest (e.g. -R core)

SWEEP_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

sweep_say() { printf '%s: %s\n' "$(basename "$0")" "$*" >&2; }
sweep_fail() {
  sweep_say "$*"
  exit 1
}

# The names in scripts/packages.txt, one a line.
sweep_packages() { awk '{ sub(/#.*/, ""); for (i = 1; i <= NF; i++) print $i }' "$SWEEP_ROOT/scripts/packages.txt"; }

# The names in scripts/packages.txt that dpkg does not have installed, one a line.
sweep_missing_packages() {
  local -a wanted
  mapfile -t wanted < <(sweep_packages)
  local -A installed=()
  local package status
  # dpkg-query fails on names it has never seen; it still lists the others, and the unseen ones count as missing.
  while read -r package status; do
    if [[ $status == installed ]]; then installed[$package]=1; fi
  done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
  for package in "${wanted[@]}"; do
    [[ -n ${installed[$package]:-} ]] || printf '%s\n' "$package"
  done
}

sweep_install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    sweep_fail "no dpkg or apt-get here: install the packages in scripts/packages.txt (Debian 12 names) by hand"
  fi
  local -a missing
  mapfile -t missing < <(sweep_missing_packages)
  ((${#missing[@]} > 0)) || return 0

  local -a as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || sweep_fail "not root and no sudo; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  sweep_say "installing ${#missing[@]} missing packages: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

sweep_werror() {
  if [[ -n ${SWEEP_WERROR:-} ]]; then
    echo "$SWEEP_WERROR"
  elif [[ -n ${CI:-} && ${CI} != false ]]; then
    echo ON
  else
    echo OFF
  fi
}

# Configures quietly: the output goes to build/<preset>/configure.log and is shown only when configuring fails. Warnings
# and errors still reach the terminal.
sweep_configure() {
  local preset=$1 folder="$SWEEP_ROOT/build/$1"
  mkdir -p "$folder"
  if ! (cd "$SWEEP_ROOT" && cmake --preset "$preset" "-DSWEEP_WERROR=$(sweep_werror)") >"$folder/configure.log"; then
    cat "$folder/configure.log" >&2
    sweep_fail "configuring the $preset preset failed"
  fi
}

sweep_build() {
  local preset=$1
  shift
  (cd "$SWEEP_ROOT" && cmake --build --preset "$preset" "$@")
}

sweep_has_target() { ninja -C "$SWEEP_ROOT/build/$1" -t query "$2" >/dev/null 2>&1; }

sweep_run_tests() {
  local preset=$1
  shift
  (cd "$SWEEP_ROOT" && ctest --preset "$preset" --output-on-failure -j "$(nproc)" "$@")
}
