#!/usr/bin/env bash
# The 3D street is a plugin only its screen loads: the game started on the classic screen (the hub,
# a busy service day) up to its first drawn frame never loads a Quick 3D library, and started on
# the street's running day it does (so the check is known to bite). The dynamic loader names every library it
# maps, at start or later through dlopen (LD_DEBUG=files).
#   check_street_plugin.sh GAME
set -u
game="$1"
user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
fail=0
run() {  # run OPEN SCREEN: the libraries the game maps up to its first frame
  rm -rf "${user:?}"/*
  LUMBAROKA_OPEN="$1" LUMBAROKA_FIRST_FRAME_EXIT=1 LUMBAROKA_USER_DIR="$user" ALSOFT_DRIVERS=null LD_DEBUG=files \
    timeout 120 "$game" --screen "$2" 2>&1 >/dev/null | sed -n -e 's/.*file=\([^ ]*\).*/\1/p' -e '/^lumbaroka: /p' | sort -u
}
for open in hub busy_day; do
  libs="$(run "$open" classic)"
  if ! grep -q 'libQt6Quick' <<<"$libs"; then echo "classic $open: the game did not start"; fail=1; fi
  if grep -E 'Quick3D|ShaderTools|lumbaroka_street' <<<"$libs"; then echo "classic $open maps the 3D street's libraries"; fail=1; fi
done
# opened on a running day the street is made before the first frame (on the hub, right after it)
libs="$(run busy_day world)"
if ! grep -q 'libQt6Quick3D' <<<"$libs" || ! grep -q 'lumbaroka_streetplugin' <<<"$libs"; then
  echo "the street screen did not load its plugin"; fail=1
fi
libs="$(MESA_GL_VERSION_OVERRIDE=2.1 run hub world)"
if ! grep -q 'the 3D street cannot be drawn; opening the classic screen' <<<"$libs"; then
  echo "no OpenGL 3: the game did not say it opens the classic screen"; fail=1
fi
if grep -E 'Quick3D|ShaderTools|lumbaroka_street' <<<"$libs"; then echo "no OpenGL 3: the classic screen maps the 3D street's libraries"; fail=1; fi
[ $fail -eq 0 ] && echo "only the street screen loads Quick 3D"
exit $fail
