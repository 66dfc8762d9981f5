# Sourced by the package tests: purges packages and fails with the files they left behind.
# purge_leaving_nothing PACKAGE...: every file the packages installed is gone afterwards, and so
# is every folder of theirs named after the program.
purge_leaving_nothing() {
  local files left="" f
  files=$(dpkg-query -L "$@")
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$@" >/dev/null
  while read -r f; do
    [ -e "$f" ] && [ ! -d "$f" ] && left+=" $f"
    [ -d "$f" ] && [[ $f == *quavenor* ]] && left+=" $f/"
  done <<<"$files"
  [ -z "$left" ] || { echo "FAIL: left behind after removal:$left" >&2; return 1; }
  echo "removed: nothing left ($(wc -l <<<"$files") paths checked)"
}
