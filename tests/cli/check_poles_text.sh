#!/usr/bin/env bash
# The poles CSV byte for byte as faldoran-cli has always written it: each
# case's file must have the SHA-256 recorded from the earlier printf-style
# formatting. Usage: check_poles_text.sh CLI
set -u
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
while read -r sum args; do
  [ -z "$sum" ] && continue
  # shellcheck disable=SC2086
  if ! "$cli" --poles "$dir/poles.csv" $args > /dev/null; then
    echo "FAIL: faldoran-cli --poles $args failed"
    status=1
    continue
  fi
  got=$(sha256sum < "$dir/poles.csv" | cut -d' ' -f1)
  if [ "$got" != "$sum" ]; then
    echo "FAIL: --poles $args: sha256 $got, expected $sum"
    status=1
  fi
done <<'CASES'
32659382d4ffc2288431278fe2332738e24290bec2c8f5bb8c7d141416b3d445
fca31057c4a011b762d6059c8f126d1409d914ec190f0bdde905268b1996c2f1 --fine
b0b518749da911b34d3a88d341578b53f71cf4c937bdfbb15ce6667a966272ee --fine --regime lateral
df4bf3760c49d830634b001c06397e47d05e1a349719c221add6b1da745e42cf --fine --regime inverso
8af287e2e97f0ae11964b3b11121de8bbd0e10d1a3789bc0336ca255f8cca8ed --step 0.5 --regime inverso --set Cohesion2=5e6
a37a404c2689acab75852386d18f39c589a9b87972678da1fbf328c955a6ad6d --set ShapeFactorR=0.3 --set Friction2=0.2
9db76a23361c3d4cd5b516ddef4aceaf8b79e40e721830aadb1d0c63a183cef3 --set Friction2=0.5 --set Cohesion2=35e6
d2f2320017aededbb929e4453a3c5d886cb032eada861fed0c04fa7b420ff627 --set Cohesion1=1 --set FrictionRock=0.05
CASES
exit $status
