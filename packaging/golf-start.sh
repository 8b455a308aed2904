#!/bin/sh
# golf: starts the Tevora score keeper (installed as <prefix>/bin/golf, the program itself being
# <prefix>/lib/tevora/golf) in the folder whose data files it shall keep.
#
#   golf [ARG...]              from a shell: works in the current folder; ARG... go to the program
#                              (the first is the background picture, 1, 2 or 3)
#   golf --desktop [FILE]      from the desktop entry: works in the folder that holds FILE (a round
#                              or data file opened from the file manager), or without FILE in
#                              $XDG_DATA_HOME/tevora (~/.local/share/tevora), made the first time
#
# The score keeper keeps its data in its current folder; started from the menu that folder would
# be the home folder, where its files would lie among the user's own. Only the folder is chosen
# here: the program's own arguments keep their meaning.
set -eu

here=$(dirname "$(readlink -f "$0")")
program=$here/../lib/tevora/golf

if [ "${1:-}" = --desktop ]; then
  shift
  if [ $# -gt 0 ]; then
    # The "." behind dirname's output keeps a folder name that ends in a line end whole (command
    # substitution drops trailing line ends); it is taken off again with dirname's own line end.
    folder=$(dirname -- "$1" && echo .)
    folder=${folder%?.}
    shift $#  # the file only names the folder: the program's first argument is its picture
  else
    data_home=${XDG_DATA_HOME:-}
    case $data_home in
      /*) ;;
      *) data_home=$HOME/.local/share ;;  # unset, empty or relative: the standard's default
    esac
    folder=$data_home/tevora
    mkdir -p -- "$folder" || { echo "golf: cannot make the data folder $folder" >&2; exit 0; }
  fi
  # A relative name is made to start with "./": cd takes "-" for the previous folder, and looks a
  # relative name up in CDPATH.
  case $folder in
    /*) ;;
    *) folder=./$folder ;;
  esac
  cd -- "$folder" || { echo "golf: cannot work in $folder" >&2; exit 0; }
fi
exec "$program" "$@"
