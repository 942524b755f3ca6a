#!/usr/bin/env bash
# The views as the build ships them: every .qml file under the views' folder (its subfolders
# too) must be part of the Lumbaroka module, and Qt's own qmllint, with the build's import path,
# must find nothing to warn about in it.
#   check_qml.sh QMLLINT IMPORT_DIR QML_DIR QMLDIR_FILE
set -u
qmllint="$1" import_dir="$2" qml_dir="$3" qmldir="$4"

fail=0
cd "$qml_dir/.." || exit 2
base="$(basename "$qml_dir")"
while IFS= read -r f; do
  if ! grep -q " ${f}\$" "$qmldir"; then
    echo "not in the module: $f"
    fail=1
  fi
  out="$("$qmllint" -I "$import_dir" "$f" 2>&1)"
  rc=$?
  if [ $rc -ne 0 ] || grep -q '^Warning' <<<"$out"; then
    echo "$out"
    echo "qmllint warns about: $f"
    fail=1
  fi
done < <(find "$base" -name '*.qml' | sort)
[ $fail -eq 0 ] && echo "every view is in the module and lints clean"
exit $fail
