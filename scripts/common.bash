# What the scripts share: how they take their arguments, how they show how far they have come, and
# the Debian packages of each part.
#
# Every script takes its arguments by one rule: --help (or -h) among them shows the usage and ends
# the script with 0, whatever else is given, and an argument that the script does not take shows
# the usage on the standard error and ends it with 2. Either way the script does nothing else.

# usage [STATUS]: shows the comment at the top of the script, on the standard error unless STATUS
# (2 when none is given) is 0, and ends the script with STATUS.
usage() {
  local status=${1:-2}
  sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0" >&"$((status == 0 ? 1 : 2))"
  exit "$status"
}

# unexpected ARGUMENT: refuses an argument that the script does not take.
unexpected() {
  echo "scripts/${0##*/}: unexpected argument: $1" >&2
  usage 2
}

# help_asked ARGUMENT...: shows the usage, and ends the script with 0, when one of the script's own
# arguments asks for it.
help_asked() {
  local argument
  for argument; do
    [[ $argument != -h && $argument != --help ]] || usage 0
  done
}

# no_arguments "$@": for a script that takes none but --help.
no_arguments() {
  help_asked "$@"
  (($# == 0)) || unexpected "$1"
}

# progress SECONDS: shows how far a task has come, from lines that each say it whole: on a terminal
# each in the place of the one before, elsewhere one every SECONDS. The last line read is shown
# when the input ends, so that the count shown last is the finished one.
progress() {
  local line last='' shown='' said=$SECONDS
  while IFS= read -r line; do
    last=$line
    if [[ -t 1 ]]; then
      printf '\r  %s\e[K' "$line"
    elif ((SECONDS - said >= $1)); then
      said=$SECONDS
      shown=$line
      echo "  $line"
    fi
  done
  if [[ -t 1 ]]; then
    [[ -z $last ]] || echo
  elif [[ $last != "$shown" ]]; then
    echo "  $last"
  fi
}

# writable DIRECTORY...: fails, saying how to go on, when build/, or one of the directories under it
# or anything in them, belongs to another user, as when root has built in a user's clone: the
# script could neither write its logs there nor build. Root can write anywhere, and is not stopped.
writable() {
  local directory other owner who
  ((EUID != 0)) || return 0
  for directory in build "$@"; do
    [[ -e $directory ]] || continue
    if [[ $directory == build ]]; then
      other=$(find build -maxdepth 0 ! -user "$EUID")
    else
      other=$(find "$directory" ! -user "$EUID" -print -quit 2>/dev/null) || true
    fi
    [[ -n $other ]] || continue
    [[ ! -d $other ]] || other+=/
    owner=$(stat -c %U "$other")
    who=$owner
    [[ $owner == root ]] || who+=" or root"
    {
      echo "scripts/${0##*/}: $other belongs to $owner, not to $(id -un), so this script cannot" \
        "write there."
      echo "Have $who remove $directory/ (with sudo: sudo rm -rf $directory), then try again."
    } >&2
    exit 1
  done
}

packages_build=(cmake ninja-build)
packages_native=(g++ libgtest-dev libgmock-dev unixodbc-dev libsqliteodbc libsqlite3-dev sqlite3)
packages_native32=(g++-multilib sqlite3 libgtest-dev:i386 libgmock-dev:i386 unixodbc-dev:i386
  libsqliteodbc:i386 libsqlite3-dev:i386)
packages_win32=(g++-mingw-w64-i686-posix cpp googletest)
packages_win64=(g++-mingw-w64-x86-64-posix cpp googletest)
# Wine's package only recommends the X libraries that it loads, for each width. Only a 32-bit
# prefix needs the i386 packages.
wine_x=(libxrender1 libxi6 libxrandr2 libxcursor1 libxinerama1 libxcomposite1 libxfixes3
  libxxf86vm1)
packages_wine=(wine wine64 locales xvfb xauth fonts-ipafont-gothic "${wine_x[@]}")
packages_wine32=(wine32:i386 "${wine_x[@]/%/:i386}")
packages_format=(clang-format)
packages_sql=(sqlfluff)
