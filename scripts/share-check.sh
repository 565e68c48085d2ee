#!/usr/bin/env bash
# The results folder on a real network file system, as schools keep it on a
# server. Needs root (it runs an SSH server and mounts with FUSE) and takes a
# few minutes, so scripts/bench.sh runs it, not scripts/test.sh.
#
# - serves a folder over SSH on 127.0.0.1 (a private sshd on a free port,
#   its own host key and a one-time client key, key login only), and mounts
#   it twice with sshfs: two "computers";
# - two programs, sandboxed as the unprivileged user nobody (no new
#   privileges), each on its own mount and with its own pending file, end a
#   session at the same moment, 100 rounds, through the real results code
#   (build/tests/results/results_writer): no row may be lost, no log record
#   torn or interleaved;
# - the server is stopped while a pupil practises and the session ends: the
#   program must not crash
#   or wait longer than the lock's limit, and must keep the session pending;
#   once the server runs again, the next start writes it, once.
#
# Prints its figures ("share: ...") and exits non-zero when a check fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${NUMLAB_BUILD_DIR:-$root/build}"
rounds="${NUMLAB_SHARE_ROUNDS:-100}"
lock_limit_ms=8000   # FileLock::WaitMs

if [ "$(id -u)" -ne 0 ]; then
  echo "share-check: needs root (an SSH server and FUSE mounts); run it with sudo" >&2
  exit 2
fi
"$root/scripts/deps.sh" openssh-server sshfs
[ -x "$build/tests/results/results_writer" ] || {
  [ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target results_writer >/dev/null
}
writer="$build/tests/results/results_writer"

tmp="$(mktemp -d /tmp/numlab-share.XXXXXX)"
chmod 755 "$tmp"
sshd_pid=""
mounts=()

# Stops the SSH server with the connections it serves (its child processes),
# found by parent process id: nothing else is touched.
stop_server() {
  [ -n "$sshd_pid" ] || return 0
  local pids=("$sshd_pid") all=() p child
  while [ ${#pids[@]} -gt 0 ]; do
    p="${pids[0]}"; pids=("${pids[@]:1}")
    all+=("$p")
    while read -r child; do [ -n "$child" ] && pids+=("$child"); done < <(ps -o pid= --ppid "$p" 2>/dev/null | tr -d ' ')
  done
  kill "${all[@]}" 2>/dev/null || true
  wait "$sshd_pid" 2>/dev/null || true
  sshd_pid=""
}

cleanup() {
  for m in "${mounts[@]}"; do fusermount3 -uz "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true; done
  stop_server
  rm -rf "$tmp"
}
trap cleanup EXIT

# The server: a folder with the results files, as an installation has them.
mkdir -p "$tmp/share" "$tmp/ssh"
: > "$tmp/share/Vysledky.dat"
: > "$tmp/share/P01do20.res"
ssh-keygen -q -t ed25519 -N '' -f "$tmp/ssh/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$tmp/ssh/client_key"
cp "$tmp/ssh/client_key.pub" "$tmp/ssh/authorized_keys"
chmod 600 "$tmp/ssh/authorized_keys"
port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
cat > "$tmp/ssh/sshd_config" <<EOF
Port $port
ListenAddress 127.0.0.1
HostKey $tmp/ssh/host_key
PidFile $tmp/ssh/sshd.pid
AuthorizedKeysFile $tmp/ssh/authorized_keys
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
Subsystem sftp internal-sftp
EOF
mkdir -p /run/sshd

start_server() {
  /usr/sbin/sshd -D -f "$tmp/ssh/sshd_config" -E "$tmp/ssh/sshd.log" &
  sshd_pid=$!
  for _ in $(seq 50); do
    python3 -c "import socket,sys; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "share-check: the SSH server did not start" >&2
  cat "$tmp/ssh/sshd.log" >&2
  exit 1
}
start_server

# Two computers: two mounts of the share. No caching of attributes or
# directory entries, so each sees the other's writes at once (as a school's
# share must be mounted); reconnect when the server comes back.
for n in 1 2; do
  m="$tmp/computer$n"
  mkdir -p "$m"
  sshfs -p "$port" "root@127.0.0.1:$tmp/share" "$m" \
    -o IdentityFile="$tmp/ssh/client_key",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null \
    -o reconnect,ServerAliveInterval=1,ServerAliveCountMax=2,ConnectTimeout=2 \
    -o dir_cache=no,attr_timeout=0,entry_timeout=0,negative_timeout=0,direct_io \
    -o allow_other
  mounts+=("$m")
  mkdir -p "$tmp/state$n"
  chown nobody:nogroup "$tmp/state$n"
done

# A program of computer n, sandboxed: user nobody, no new privileges, its own
# pending file.
run_as_computer() {
  local n="$1"; shift
  env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 HOME="$tmp/state$n" XDG_STATE_HOME="$tmp/state$n" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups --no-new-privs "$writer" "$tmp/computer$n" "$@"
}

# --- two computers end sessions together --------------------------------------
# Each round both programs start at once and end one session each; a session
# that waited longer than the lock's limit would be kept pending and written
# by that computer's next session (counted, never lost).
start=$(date +%s%N)
pending=0
for i in $(seq 0 $((rounds - 1))); do
  run_as_computer 1 session "A-$i" > "$tmp/a.out" 2> "$tmp/a.err" & a=$!
  run_as_computer 2 session "B-$i" > "$tmp/b.out" 2> "$tmp/b.err" & b=$!
  status=0
  wait "$a" || status=1
  wait "$b" || status=1
  if [ "$status" -ne 0 ]; then
    echo "share-check: a program failed in round $i:" >&2
    cat "$tmp/a.err" "$tmp/b.err" >&2
    exit 1
  fi
  pending=$((pending + $(cat "$tmp/a.out" "$tmp/b.out" | grep -c '^pending' || true)))
done
# The next start of each computer writes what it kept.
run_as_computer 1 flush > /dev/null
run_as_computer 2 flush > /dev/null
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))

# Counted on the server's own folder.
python3 - "$tmp/share" "$rounds" > "$tmp/counts" <<'EOF'
import sys
share, rounds = sys.argv[1], int(sys.argv[2])
expected = {f"{w}-{i}" for w in "AB" for i in range(rounds)}
rows = [l.split(b"|")[0].decode("cp1250") for l in open(f"{share}/P01do20.res", "rb").read().split(b"\r\n") if l]
log = open(f"{share}/Vysledky.dat", "rb").read()
lines = log.split(b"\r\n")
torn = 0 if log.endswith(b"\r\n") or not log else 1
lines = lines[:-1] if log.endswith(b"\r\n") else lines
names = []
for i in range(0, len(lines) - len(lines) % 4, 4):
    l = [x.decode("cp1250") for x in lines[i:i + 4]]
    if not (l[0].startswith("Jméno: ") and l[1].startswith("Hra: ") and l[2].startswith("Počet příkladů:  ") and l[3] == "=" * 75):
        torn += 1
    else:
        names.append(l[0][7:42].strip())
torn += 1 if len(lines) % 4 else 0
rows_lost = len(expected - set(rows)) + (len(rows) - len(set(rows)))
records_lost = len(expected - set(names)) + (len(names) - len(set(names)))
print(f"{len(rows)} {rows_lost} {len(names)} {records_lost} {torn}")
EOF
read -r rows rows_lost records records_lost torn < "$tmp/counts"
echo "share: $rounds rounds of 2 programs ending a session together over sshfs in ${elapsed_ms} ms ($((elapsed_ms / rounds)) ms a round): $rows rows, $rows_lost lost; $records records, $records_lost lost, $torn torn or interleaved; $pending kept pending and written later"
fail=0
[ "$rows_lost" -eq 0 ] && [ "$records_lost" -eq 0 ] && [ "$torn" -eq 0 ] && [ "$rows" -eq $((2 * rounds)) ] || fail=1

# --- the server goes away in the middle of a session -------------------------
# The pupil is practising when the server stops; the session ends while it
# is gone.
rows_before=$rows
stop_server
outage_status=0
run_as_computer 1 session Outage > "$tmp/c.out" 2> "$tmp/c.err" || outage_status=$?
outcome="$(cat "$tmp/c.out")"
wait_ms="${outcome##* }"
echo "share: server stopped, a session ended: exit $outage_status, '$outcome' (lock limit ${lock_limit_ms} ms per file)"
if [ "$outage_status" -ne 0 ]; then
  cat "$tmp/c.err" >&2
  fail=1
fi
case "$outcome" in
  pending*)
    [ -f "$tmp/state1/numlab/pending-results" ] || { echo "share-check: no pending file" >&2; fail=1; }
    [ "${wait_ms:-999999}" -le $((2 * lock_limit_ms + 2000)) ] || { echo "share-check: waited ${wait_ms} ms" >&2; fail=1; }
    ;;
  *) fail=1 ;;
esac

start_server
# sshfs reconnects at the next request; give it a moment to see the server.
for _ in $(seq 50); do ls "$tmp/computer1" >/dev/null 2>&1 && break; sleep 0.2; done
flush="$(run_as_computer 1 flush 2>&1 || true)"
echo "share: server back, next start: $flush"
outage_rows=$(grep -c '^Outage|' "$tmp/share/P01do20.res" || true)
outage_records=$(grep -ac ': Outage ' "$tmp/share/Vysledky.dat" || true)
echo "share: the session after the outage: $outage_rows row(s), $outage_records record(s); pending file left: $([ -f "$tmp/state1/numlab/pending-results" ] && echo yes || echo no)"
[ "$outage_rows" -eq 1 ] && [ "$outage_records" -eq 1 ] && [ ! -f "$tmp/state1/numlab/pending-results" ] || fail=1
[ "$(grep -c . "$tmp/share/P01do20.res")" -eq $((rows_before + 1)) ] || fail=1

if [ "$fail" -ne 0 ]; then
  echo "share-check: FAILED" >&2
  exit 1
fi
echo "share-check: passed"
