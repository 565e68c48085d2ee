#!/bin/sh
# The compiler launcher of every build: runs the compile command it is given
# and keeps what the compiler said beside the object file (<object>.warnings),
# besides showing it as usual. An object compiled once keeps its note for as
# long as it stands, so scripts/build.sh can fail on a warning of any object
# of the build, also one compiled by an earlier build that was not asked to
# fail on warnings: the same build folder serves scripts/run.sh and
# scripts/test.sh without compiling anything twice.
object=""
previous=""
for argument in "$@"; do
  if [ "$previous" = "-o" ]; then object="$argument"; fi
  previous="$argument"
done
if [ -z "$object" ]; then
  exec "$@"
fi
"$@" 2>"$object.warnings"
status=$?
cat "$object.warnings" >&2
exit $status
