#!/usr/bin/env bash
# Checks what the compiler does not: that every layer includes only what it may, and that the
# code is formatted. Prints each offence and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

# forbid FOLDER INCLUDE-REGEX WHY: no file under FOLDER may include a path matching the regex.
forbid() {
  local where=$1 pattern=$2 why=$3 hits
  hits=$(grep -rnE --include='*.cpp' --include='*.h' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" $where || true)
  if [ -n "$hits" ]; then
    echo "$why:" >&2
    echo "$hits" >&2
    status=1
  fi
}

programs="shell|setup|editor|gate|tree|launcher"
forbid src/pc "common/|($programs)/" "the virtual PC includes the system's code"
forbid src/common "($programs)/" "the shared layer includes a program"
for p in shell setup editor gate tree; do
  [ -d "src/$p" ] || continue
  others=$(echo "$programs" | tr '|' '\n' | grep -vx "$p" | paste -sd'|')
  forbid "src/$p" "($others)/" "$p includes another program"
done
sdl_outside=$(grep -rlE --include='*.cpp' --include='*.h' '#[[:space:]]*include[[:space:]]*[<"]SDL' src tests bench |
              grep -v '^src/pc/backends/sdl/' | grep -v '^tests/' || true)
if [ -n "$sdl_outside" ]; then
  echo "SDL outside the window backend:" >&2
  echo "$sdl_outside" >&2
  status=1
fi

if command -v clang-format >/dev/null; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
  if ! clang-format --dry-run --Werror "${sources[@]}" 2>/dev/null; then
    echo "Not formatted (clang-format -i fixes them):" >&2
    for f in "${sources[@]}"; do
      clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "  $f" >&2
    done
    status=1
  fi
else
  echo "clang-format missing: formatting not checked" >&2
fi
exit $status
